/*
 * Evaluates polynomials exactly by Horner's rule, walks a double estimate's continued fraction
 * testing each convergent as an exact root, and divides a found root out synthetically.
 */
#include "RationalRoots.h"

#include <cmath>

namespace molan::exact {
namespace {

// Convergents past this denominator are not a root a student typed.
constexpr int kMostConvergents = 64;
const Integer kLargestDenominator("1000000000000000000");

}  // namespace

Rational valueAt(const Polynomial& polynomial, const Rational& x)
{
    Rational value(0);
    for (const Rational& coefficient : polynomial) {
        value = value * x + coefficient;
    }
    return value;
}

std::optional<Rational> rationalRootNear(const Polynomial& polynomial, double estimate)
{
    if (!std::isfinite(estimate)) {
        return std::nullopt;
    }
    // The estimate's own value is a rational; its convergents h/k approach it.
    Rational rest(estimate);
    // h₋₂/k₋₂ = 0/1 and h₋₁/k₋₁ = 1/0 start the recurrence.
    Integer previousH(0), previousK(1);
    Integer h(1), k(0);
    for (int step = 0; step < kMostConvergents; ++step) {
        Integer whole;
        // mpz_fdiv_q floors, so each later rest lies in [0, 1) after whole is subtracted.
        mpz_fdiv_q(whole.get_mpz_t(), rest.get_num_mpz_t(), rest.get_den_mpz_t());
        const Integer nextH = whole * h + previousH;
        const Integer nextK = whole * k + previousK;
        previousH = h;
        previousK = k;
        h = nextH;
        k = nextK;
        if (k > kLargestDenominator) {
            return std::nullopt;
        }
        Rational candidate(h, k);
        candidate.canonicalize();
        // Worked for 1.0999994 on x³ − 3.3x² + 3.63x − 1.331: whole 1 gives 1/1, where the cubic
        // is −0.001; the rest inverts to about 10.00006, whole 10, giving 11/10, an exact root.
        if (sgn(valueAt(polynomial, candidate)) == 0) {
            return candidate;
        }
        rest -= whole;
        // A double's expansion ends, its value being a binary fraction; the estimate itself was
        // then the last candidate.
        if (sgn(rest) == 0) {
            return std::nullopt;
        }
        rest = 1 / rest;
    }
    return std::nullopt;
}

Polynomial withoutRoot(const Polynomial& polynomial, const Rational& root)
{
    Polynomial quotient;
    Rational carried(0);
    for (std::size_t i = 0; i + 1 < polynomial.size(); ++i) {
        // Synthetic division; the final carried value, the remainder, is not kept.
        carried = carried * root + polynomial[i];
        quotient.push_back(carried);
    }
    return quotient;
}

}  // namespace molan::exact
