#pragma once
// A real number Σ qᵢ·√rᵢ: rational coefficients, distinct square-free whole
// radicands, 1 standing for the rational part. Kept simplified as a textbook
// keeps it, so equal values compare equal.
//
//   Surd::squareRootOf(12)      -> 2√3
//   Surd::squareRootOf(1/2)     -> (1/2)√2
//   (2 + √8) / 2                -> 1 + √2
//   (1 + √2) · (1 − √2)         -> −1

#include "Rational.h"

#include <map>
#include <optional>

namespace molan::exact {

class Surd {
public:
    Surd() = default;
    Surd(const Rational& rational);  // NOLINT: a rational is a surd
    Surd(long whole) : Surd(Rational(whole)) {}  // NOLINT

    // √value simplified; nothing for a negative value.
    static std::optional<Surd> squareRootOf(const Rational& value);
    // √value when the surd is the square of a surd of at most two terms
    // (√(2+√3) = (√6+√2)/2); nothing otherwise.
    static std::optional<Surd> squareRootOf(const Surd& value);

    // Radicand → coefficient; radicand 1 is the rational part. No zero coefficients.
    const std::map<Integer, Rational>& terms() const { return terms_; }
    bool isZero() const { return terms_.empty(); }
    bool isRational() const;
    // The rational part (0 when there is none).
    Rational rationalPart() const;
    int radicalCount() const;

    // Exact sign, found by narrowing an enclosure until it leaves 0 out.
    int sign() const;
    // Correctly rounded to the nearest double.
    double nearestDouble() const;

    Surd operator-() const;
    Surd& operator+=(const Surd& other);
    Surd& operator-=(const Surd& other);
    Surd& operator*=(const Surd& other);
    Surd& operator/=(const Rational& divisor);  // the divisor must not be 0
    // Division rationalises the denominator; nothing when the divisor is 0 or
    // has more than one radical.
    std::optional<Surd> dividedBy(const Surd& divisor) const;

    friend bool operator==(const Surd&, const Surd&) = default;

private:
    void add(const Integer& radicand, const Rational& coefficient);

    std::map<Integer, Rational> terms_;
};

Surd operator+(Surd left, const Surd& right);
Surd operator-(Surd left, const Surd& right);
Surd operator*(Surd left, const Surd& right);

// The square factor taken out of a whole number: n = square² · rest, with
// rest square-free as far as trial division by the primes below 1000 and a
// square test tell; complete whenever n has at most two prime factors above
// 1000 (so for every n below 10⁹).
struct SquareSplit {
    Integer square;
    Integer rest;
};
SquareSplit splitSquare(const Integer& n);

}  // namespace molan::exact
