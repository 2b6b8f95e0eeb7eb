/*
 * Exact arithmetic on sums of rational multiples of square roots, kept as a map from square-free
 * radicand to nonzero coefficient so that defaulted equality compares values. splitSquare takes
 * square factors out of whole numbers for squareRootOf, which also denests a rational part plus
 * one radical; multiplication keeps radicands square-free through gcds, and division rationalises
 * by a conjugate. sign and nearestDouble narrow rational enclosures from enclose, doubling the
 * bits from 64 up to 16384.
 */
#include "Surd.h"

#include <array>
#include <utility>

namespace molan::exact {
namespace {

// Trial division up to here; a rest below its cube is square-free or a square.
constexpr unsigned kTrialLimit = 1000;
// Enclosures double their bits up to this before giving up on certainty.
constexpr unsigned long kFirstBits = 64;
constexpr unsigned long kMostBits = 1UL << 14;

// Sieve of Eratosthenes run at compile time; entries 0 and 1 stay false and are never read.
constexpr std::array<bool, kTrialLimit + 1> compositeTable()
{
    std::array<bool, kTrialLimit + 1> composite{};
    for (unsigned p = 2; p * p <= kTrialLimit; ++p) {
        if (!composite[p]) {
            for (unsigned m = p * p; m <= kTrialLimit; m += p) {
                composite[m] = true;
            }
        }
    }
    return composite;
}

constexpr std::array<bool, kTrialLimit + 1> kComposite = compositeTable();

struct Enclosure {
    Rational low;
    Rational high;
};

// √radicand lies in [s / 2^bits, (s + 1) / 2^bits].
Enclosure enclose(const std::map<Integer, Rational>& terms, unsigned long bits)
{
    Enclosure sum;
    Rational unit(1);
    mpq_mul_2exp(unit.get_mpq_t(), unit.get_mpq_t(), bits);
    for (const auto& [radicand, coefficient] : terms) {
        if (radicand == 1) {
            sum.low += coefficient;
            sum.high += coefficient;
            continue;
        }
        Integer scaled;
        // root = ⌊√(r·4^bits)⌋, so √r lies between root/2^bits and (root+1)/2^bits; a negative
        // coefficient swaps which end goes where, and the total width is at most Σ|qᵢ|/2^bits.
        mpz_mul_2exp(scaled.get_mpz_t(), radicand.get_mpz_t(), 2 * bits);
        Integer root;
        mpz_sqrt(root.get_mpz_t(), scaled.get_mpz_t());
        const Rational below = Rational(root) / unit;
        const Rational above = Rational(root + 1) / unit;
        if (sgn(coefficient) > 0) {
            sum.low += coefficient * below;
            sum.high += coefficient * above;
        } else {
            sum.low += coefficient * above;
            sum.high += coefficient * below;
        }
    }
    return sum;
}

}  // namespace

SquareSplit splitSquare(const Integer& n)
{
    SquareSplit split{Integer(1), Integer(1)};
    // What is left once the small primes are divided out entirely.
    Integer cofactor = abs(n);
    // When the loop stops on p² passing the cofactor, a cofactor above 1 has no smaller factor and
    // is prime.
    for (unsigned p = 2; p <= kTrialLimit && Integer(p) * p <= cofactor; ++p) {
        if (kComposite[p]) {
            continue;
        }
        bool odd = false;
        // Worked for 72 = 2³·3²: three divisions by 2 put one 2 into square and leave 2 odd for
        // rest; two by 3 put 3 into square, giving 6²·2.
        while (mpz_divisible_ui_p(cofactor.get_mpz_t(), p)) {
            mpz_divexact_ui(cofactor.get_mpz_t(), cofactor.get_mpz_t(), p);
            if (odd) {
                split.square *= p;
            }
            odd = !odd;
        }
        if (odd) {
            split.rest *= p;
        }
    }
    // Without prime factors below the limit, a cofactor below its cube is 1, a
    // prime, a product of two primes or a prime's square.
    if (mpz_perfect_square_p(cofactor.get_mpz_t())) {
        Integer root;
        mpz_sqrt(root.get_mpz_t(), cofactor.get_mpz_t());
        split.square *= root;
    } else {
        split.rest *= cofactor;
    }
    return split;
}

Surd::Surd(const Rational& rational)
{
    add(Integer(1), rational);
}

void Surd::add(const Integer& radicand, const Rational& coefficient)
{
    // Zero coefficients are never stored and a term that cancels is erased, so equal values hold
    // equal maps.
    if (sgn(coefficient) == 0) {
        return;
    }
    auto [place, inserted] = terms_.try_emplace(radicand, coefficient);
    if (!inserted) {
        place->second += coefficient;
        if (sgn(place->second) == 0) {
            terms_.erase(place);
        }
    }
}

std::optional<Surd> Surd::squareRootOf(const Rational& value)
{
    if (sgn(value) < 0) {
        return std::nullopt;
    }
    if (sgn(value) == 0) {
        return Surd();
    }
    // √(n/d) = √(n·d)/d keeps the radical out of the denominator.
    const SquareSplit split = splitSquare(value.get_num() * value.get_den());
    Surd root;
    // Worked for 3/8: 3·8 = 24 = 2²·6, so the coefficient is built as 2/8 on √6 and canonicalize
    // below reduces it to 1/4.
    root.add(split.rest, Rational(split.square, value.get_den()));
    root.terms_.begin()->second.canonicalize();
    return root;
}

std::optional<Surd> Surd::squareRootOf(const Surd& value)
{
    if (value.isRational()) {
        return squareRootOf(value.rationalPart());
    }
    if (value.sign() < 0 || value.radicalCount() != 1) {
        return std::nullopt;
    }
    // √(a + b√r) = √x ± √y with x + y = a and 4xy = b²r, when a² − b²r is a rational square.
    const Rational a = value.rationalPart();
    // Key 1 is the smallest radicand, so with one radical the last map entry is that radical.
    const auto radical = value.terms_.rbegin();
    const Rational b = radical->second;
    const Rational rest = a * a - b * b * radical->first;
    const std::optional<Surd> c = squareRootOf(rest);
    if (!c || !c->isRational()) {
        return std::nullopt;
    }
    const std::optional<Surd> x = squareRootOf(Rational((a + c->rationalPart()) / 2));
    // Worked for 4+2√3: a² − b²r = 16 − 12 = 4, c = 2, x = 3, y = 1, giving √3 + 1; for (5−√5)/8,
    // a² − b²r = 5/16 has no rational root, so nothing.
    const std::optional<Surd> y = squareRootOf(Rational((a - c->rationalPart()) / 2));
    if (!x || !y) {
        return std::nullopt;
    }
    Surd root = sgn(b) > 0 ? *x + *y : *x - *y;
    if (root.sign() < 0) {
        root = -root;
    }
    // The non-negative root is returned only after its square is checked against the value.
    if (root * root != value) {
        return std::nullopt;
    }
    return root;
}

bool Surd::isRational() const { return terms_.empty() || (terms_.size() == 1 && terms_.begin()->first == 1); }

Rational Surd::rationalPart() const
{
    const auto found = terms_.find(Integer(1));
    return found == terms_.end() ? Rational(0) : found->second;
}

int Surd::radicalCount() const { return static_cast<int>(terms_.size()) - (terms_.count(Integer(1)) != 0 ? 1 : 0); }

int Surd::sign() const
{
    if (isRational()) {
        return sgn(rationalPart());
    }
    // Square roots of distinct square-free numbers are independent over the
    // rationals, so a surd that is not zero has an enclosure without 0.
    Enclosure around;
    for (unsigned long bits = kFirstBits; bits <= kMostBits; bits *= 2) {
        around = enclose(terms_, bits);
        if (sgn(around.low) > 0) {
            return 1;
        }
        if (sgn(around.high) < 0) {
            return -1;
        }
    }
    // After 16384 bits the sign of the midpoint is returned.
    return sgn(Rational(around.low + around.high));
}

double Surd::nearestDouble() const
{
    if (isRational()) {
        return exact::nearestDouble(rationalPart());
    }
    Enclosure around;
    for (unsigned long bits = kFirstBits; bits <= kMostBits; bits *= 2) {
        around = enclose(terms_, bits);
        const double low = exact::nearestDouble(around.low);
        // When both ends round to one double, every value between them, the true one included,
        // rounds to it, so the result is correctly rounded.
        if (low == exact::nearestDouble(around.high)) {
            return low;
        }
    }
    return exact::nearestDouble(Rational((around.low + around.high) / 2));
}

Surd Surd::operator-() const
{
    Surd negated = *this;
    for (auto& term : negated.terms_) {
        term.second = -term.second;
    }
    return negated;
}

Surd& Surd::operator+=(const Surd& other)
{
    for (const auto& [radicand, coefficient] : other.terms_) {
        add(radicand, coefficient);
    }
    return *this;
}

Surd& Surd::operator-=(const Surd& other) { return *this += -other; }

Surd& Surd::operator*=(const Surd& other)
{
    Surd product;
    for (const auto& [leftRadicand, leftCoefficient] : terms_) {
        for (const auto& [rightRadicand, rightCoefficient] : other.terms_) {
            // Square-free r and s: √r·√s = g·√((r/g)(s/g)) with g = gcd(r, s), still square-free.
            const Integer common = gcd(leftRadicand, rightRadicand);
            const Integer radicand = (leftRadicand / common) * (rightRadicand / common);
            product.add(radicand, leftCoefficient * rightCoefficient * common);
        }
    }
    *this = std::move(product);
    return *this;
}

Surd& Surd::operator/=(const Rational& divisor)
{
    for (auto& term : terms_) {
        term.second /= divisor;
    }
    return *this;
}

std::optional<Surd> Surd::dividedBy(const Surd& divisor) const
{
    if (divisor.isZero() || divisor.radicalCount() > 1) {
        return std::nullopt;
    }
    if (divisor.isRational()) {
        Surd quotient = *this;
        return quotient /= divisor.rationalPart();
    }
    // Times the conjugate a − b√r over a² − b²r, which is rational and not 0.
    const Rational a = divisor.rationalPart();
    const auto radical = divisor.terms_.rbegin();
    Surd conjugate(a);
    conjugate.add(radical->first, -radical->second);
    Surd quotient = *this * conjugate;
    return quotient /= Rational(a * a - radical->second * radical->second * radical->first);
}

// Each takes the left operand by value and reuses the compound operator on it.
Surd operator+(Surd left, const Surd& right) { return left += right; }
Surd operator-(Surd left, const Surd& right) { return left -= right; }
Surd operator*(Surd left, const Surd& right) { return left *= right; }

}  // namespace molan::exact
