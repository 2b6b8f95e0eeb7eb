#include "SurdQuotient.h"

namespace molan::exact {
namespace {

constexpr unsigned long kTrialLimit = 1000;

// The smallest prime factor of a square-free radicand, or the radicand itself
// when trial division finds none (a prime, or two primes past the limit).
Integer firstFactor(const Integer& radicand)
{
    for (unsigned long p = 2; p <= kTrialLimit && Integer(p) * p <= radicand; ++p) {
        if (mpz_divisible_ui_p(radicand.get_mpz_t(), p)) {
            return Integer(p);
        }
    }
    return radicand;
}

Surd term(const Integer& radicand, const Rational& coefficient)
{
    // A square-free radicand comes back as √radicand itself.
    return *Surd::squareRootOf(Rational(radicand)) * Surd(coefficient);
}

}  // namespace

std::optional<Surd> reciprocalOf(const Surd& value)
{
    if (value.isZero()) {
        return std::nullopt;
    }
    Surd numerator(1);
    Surd denominator = value;
    while (!denominator.isRational()) {
        const Integer factor = firstFactor(denominator.terms().rbegin()->first);
        // denominator = rest + withFactor·√factor, neither part holding √factor.
        Surd rest;
        Surd withFactor;
        for (const auto& [radicand, coefficient] : denominator.terms()) {
            const Integer common = gcd(radicand, factor);
            if (common == 1) {
                rest += term(radicand, coefficient);
            } else if (common == factor) {
                withFactor += term(radicand / factor, coefficient);
            } else {
                return std::nullopt;  // two large primes that the radicands do not keep together
            }
        }
        const Surd conjugate = rest - withFactor * term(factor, Rational(1));
        numerator *= conjugate;
        denominator *= conjugate;
        if (numerator.terms().size() > kMostQuotientTerms || denominator.terms().size() > kMostQuotientTerms) {
            return std::nullopt;
        }
    }
    return numerator /= denominator.rationalPart();
}

std::optional<Surd> quotientOf(const Surd& numerator, const Surd& denominator)
{
    const std::optional<Surd> reciprocal = reciprocalOf(denominator);
    if (!reciprocal) {
        return std::nullopt;
    }
    return numerator * *reciprocal;
}

}  // namespace molan::exact
