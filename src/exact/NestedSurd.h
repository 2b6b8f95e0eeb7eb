#pragma once
// A real number f·√a, a surd f times the square root of a positive surd a:
// the values a table of sines needs beyond plain surds (sin 36°, tan 18°).
// A plain surd has a = 1; any other value keeps f rational and a with whole
// coefficients whose common factor is square-free, as a textbook writes it.
//
//   NestedSurd::squareRootOf((5 − √5)/8)    -> √(10−2√5)/4
//   NestedSurd::squareRootOf(4 + 2√3)       -> 1 + √3 (denested: a plain surd)
//   √(10−2√5)/4 ÷ ((1+√5)/4)                -> √(5−2√5)

#include "ExactText.h"
#include "Surd.h"

#include <QString>

#include <optional>

namespace molan::exact {

class NestedSurd {
public:
    NestedSurd() = default;
    NestedSurd(const Surd& plain) : factor_(plain) {}  // NOLINT: a surd is one

    // √radicand, denested when the radicand is the square of a surd; nothing
    // for a negative radicand.
    static std::optional<NestedSurd> squareRootOf(const Surd& radicand);

    bool isPlain() const { return radicand_ == Surd(1); }
    bool isZero() const { return factor_.isZero(); }
    // The whole value when plain; otherwise the rational factor before the radical.
    const Surd& factor() const { return factor_; }
    // 1 when plain.
    const Surd& radicand() const { return radicand_; }

    int sign() const { return factor_.sign(); }
    // f²·a, a plain surd for every value.
    Surd square() const { return factor_ * factor_ * radicand_; }
    // Near the value to a few units in the last place of a double.
    double approximate() const;

    NestedSurd operator-() const;
    // Nothing when the result has no form f·√a (a plain surd plus a nested
    // one, two radicals whose ratio is not a square) or would pass
    // kMostQuotientTerms terms.
    std::optional<NestedSurd> plus(const NestedSurd& other) const;
    std::optional<NestedSurd> times(const NestedSurd& other) const;
    // Also nothing for a divisor of 0.
    std::optional<NestedSurd> dividedBy(const NestedSurd& divisor) const;

    // Equal signs and equal squares: one value, however it was written.
    friend bool operator==(const NestedSurd& left, const NestedSurd& right)
    {
        return left.sign() == right.sign() && left.square() == right.square();
    }

private:
    NestedSurd(Surd factor, Surd radicand) : factor_(std::move(factor)), radicand_(std::move(radicand)) {}
    // factor·√radicand brought to the form above; radicand ≥ 0.
    static std::optional<NestedSurd> make(Surd factor, Surd radicand);

    Surd factor_;
    Surd radicand_ = Surd(1);
};

// The textbook form, "√(10−2√5)/4", or the ASCII one, "sqrt(10-2*sqrt(5))/4";
// a plain surd as surdText writes it.
QString nestedSurdText(const NestedSurd& value, Notation notation);

}  // namespace molan::exact
