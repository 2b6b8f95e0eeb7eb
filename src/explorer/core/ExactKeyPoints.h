#pragma once
// Key points of a row that is a polynomial, or a quotient of polynomials, in
// x with exact coefficients: where a zero or an extremum is rational, or a
// root of a quadratic factor left once the rational roots are divided out,
// the point takes its exact place and carries its textbook form.
//
//   x^2-2        zeros (−√2, 0) and (√2, 0), minimum (0, −2)
//   x^3-3x^2+3x-1   the triple zero exactly at (1, 0)
//   x^3-3x       maximum (−1, 2), minimum (1, −2)
//   1/x-1000     zero (1/1000, 0)

#include "KeyPoint.h"
#include "exact/RationalRoots.h"
#include "exact/Surd.h"
#include "formula/FormulaTree.h"

#include <optional>
#include <vector>

namespace molan::explorer {

// Numerator over denominator, coefficients from the highest power down.
struct ExactRationalFunction {
    exact::Polynomial numerator;
    exact::Polynomial denominator;
};

// Nothing for a formula with anything but exact numbers, x, + − · / and whole powers.
std::optional<ExactRationalFunction> exactRationalFunctionOf(const formula::FormulaNode& root);

// p(x) exactly, and p′ (coefficients from the highest power down, as p's).
exact::Surd valueOfPolynomial(const exact::Polynomial& p, const exact::Surd& x);
exact::Polynomial derivative(const exact::Polynomial& p);

// The real roots of a polynomial that can be written exactly: every rational
// one, and both of a quadratic factor left. Empty when the coefficients are
// too large to search.
std::vector<exact::Surd> exactRealRoots(const exact::Polynomial& polynomial);

// The exact places of a row's zeros, extrema and y-intercept, found once per text.
class ExactPlaces {
public:
    explicit ExactPlaces(ExactRationalFunction function);

    // The row's points that have an exact place move onto it and get their
    // textbook forms in places (kept beside points, index for index).
    void apply(std::vector<KeyPoint>& points, std::vector<ExactPlace>& places, int row) const;

private:
    std::optional<exact::Surd> valueAt(const exact::Surd& x) const;

    ExactRationalFunction function_;
    std::vector<exact::Surd> zeros_;
    std::vector<exact::Surd> turningPoints_;
};

}  // namespace molan::explorer
