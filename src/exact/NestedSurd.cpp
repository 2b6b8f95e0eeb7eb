/*
 * Exact arithmetic on values f·√a in which every result passes through make: it denests a radicand
 * that is a square surd, moves an irrational factor under the radical, and pulls the radicand's
 * rational content out front. plus, times and dividedBy work through Surd arithmetic and the
 * quotient and reciprocal helpers, and give nothing once a result leaves that form or outgrows
 * kMostQuotientTerms. nestedSurdText writes the kept form back as text.
 */
#include "NestedSurd.h"

#include "SurdQuotient.h"

#include <cmath>
#include <utility>

namespace molan::exact {
namespace {

bool tooManyTerms(const Surd& value) { return value.terms().size() > kMostQuotientTerms; }

}  // namespace

std::optional<NestedSurd> NestedSurd::make(Surd factor, Surd radicand)
{
    // A zero on either side gives the zero value: plain, with radicand 1.
    if (factor.isZero() || radicand.isZero()) {
        return NestedSurd();
    }
    if (tooManyTerms(factor) || tooManyTerms(radicand) || radicand.sign() < 0) {
        return std::nullopt;
    }
    // A rational radicand always has a surd root, so only irrational radicands that do not denest
    // go on past here.
    if (const std::optional<Surd> root = Surd::squareRootOf(radicand)) {
        return NestedSurd(factor * *root);
    }
    // An irrational factor goes under the radical: f·√a = ±√(f²·a).
    if (!factor.isRational()) {
        // f² loses the sign of f, so the sign is read first and stays behind as the factor ±1.
        const long sign = factor.sign();
        radicand *= factor * factor;
        factor = Surd(sign);
        if (tooManyTerms(radicand)) {
            return std::nullopt;
        }
        if (const std::optional<Surd> root = Surd::squareRootOf(radicand)) {
            return NestedSurd(factor * *root);
        }
    }
    // a = (n/d)·p with p's coefficients whole and without a common factor;
    // √(n/d) = √(n·d)/d = (m/d)·√t with n·d = m²·t.
    Integer numerators(0);
    Integer denominators(1);
    for (const auto& term : radicand.terms()) {
        numerators = gcd(numerators, term.second.get_num());
        denominators = lcm(denominators, term.second.get_den());
    }
    // Worked for (5−√5)/8: the numerators give gcd 1 and the denominators lcm 8, so content is 1/8
    // and the radicand becomes 5−√5; then 1·8 splits as 2²·2, the radicand turns into 10−2√5 and
    // the factor gains 2/8 = 1/4.
    const Rational content(numerators, denominators);
    radicand /= content;
    const SquareSplit split = splitSquare(numerators * denominators);
    radicand *= Surd(Rational(split.rest));
    Rational outside(split.square, denominators);
    outside.canonicalize();
    return NestedSurd(factor * Surd(outside), std::move(radicand));
}

std::optional<NestedSurd> NestedSurd::squareRootOf(const Surd& radicand)
{
    if (radicand.sign() < 0) {
        return std::nullopt;
    }
    return make(Surd(1), radicand);
}

double NestedSurd::approximate() const
{
    if (isPlain()) {
        return factor_.nearestDouble();
    }
    // Rounded more than once, so only near the value, unlike Surd::nearestDouble.
    return factor_.nearestDouble() * std::sqrt(radicand_.nearestDouble());
}

NestedSurd NestedSurd::operator-() const { return NestedSurd(-factor_, radicand_); }

std::optional<NestedSurd> NestedSurd::plus(const NestedSurd& other) const
{
    if (isZero()) {
        return other;
    }
    if (other.isZero()) {
        return *this;
    }
    if (isPlain() && other.isPlain()) {
        const Surd sum = factor_ + other.factor_;
        return tooManyTerms(sum) ? std::nullopt : std::optional<NestedSurd>(NestedSurd(sum));
    }
    if (isPlain() || other.isPlain()) {
        return std::nullopt;
    }
    // f·√a + g·√b = (f·√(a/b) + g)·√b when a/b is a square.
    const std::optional<Surd> ratio = quotientOf(radicand_, other.radicand_);
    // Nothing when quotientOf cannot rationalise b, or when a/b has no square-root surd.
    const std::optional<Surd> root = ratio ? Surd::squareRootOf(*ratio) : std::nullopt;
    if (!root) {
        return std::nullopt;
    }
    return make(factor_ * *root + other.factor_, other.radicand_);
}

std::optional<NestedSurd> NestedSurd::times(const NestedSurd& other) const
{
    if (radicand_ == other.radicand_) {
        // √a·√a = a, even where a has more radicals than a square root can undo.
        return make(factor_ * other.factor_ * (isPlain() ? Surd(1) : radicand_), Surd(1));
    }
    return make(factor_ * other.factor_, radicand_ * other.radicand_);
}

std::optional<NestedSurd> NestedSurd::dividedBy(const NestedSurd& divisor) const
{
    // 1/(g·√b) = √b/(g·b)
    const std::optional<Surd> reciprocal = reciprocalOf(divisor.factor_ * divisor.radicand_);
    if (!reciprocal) {
        return std::nullopt;
    }
    const std::optional<NestedSurd> inverse = make(*reciprocal, divisor.radicand_);
    return inverse ? times(*inverse) : std::nullopt;
}

QString nestedSurdText(const NestedSurd& value, Notation notation)
{
    if (value.isPlain()) {
        return surdText(value.factor(), notation);
    }
    const bool textbook = notation == Notation::Textbook;
    const Rational factor = value.factor().rationalPart();
    QString text = sgn(factor) < 0 ? (textbook ? QStringLiteral("\u2212") : QStringLiteral("-")) : QString();
    const Integer numerator = abs(factor.get_num());
    if (numerator != 1) {
        // A numerator of 1 is left out, so a factor 1/4 prints as √(…)/4.
        text += QString::fromStdString(numerator.get_str()) + (textbook ? QString() : QStringLiteral("*"));
    }
    text += (textbook ? QStringLiteral("√(") : QStringLiteral("sqrt(")) + surdText(value.radicand(), notation) + u')';
    if (factor.get_den() != 1) {
        text += u'/' + QString::fromStdString(factor.get_den().get_str());
    }
    return text;
}

}  // namespace molan::exact
