/*
 * Implements the BoxValue steps declared in IntervalArithmetic.h. Each step first returns the
 * Nowhere value if any input is Nowhere. It then bounds the result, either with Boost interval
 * operations under OutwardRounding or from library calls widened by kLibraryUlps doubles, and
 * passes the bounds through finish. finish turns NaN bounds into infinities and marks an infinite
 * bound as Partly defined. Definedness combines by taking the weaker of the inputs, and continuity
 * by taking the AND. sin, cos and tan use multiplesOfPi to tell whether an extremum or pole of the
 * wave falls inside the box.
 */
#include "IntervalArithmetic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace molan::explorer {
using namespace intervals;
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;
// glibc's sin, exp, log, pow… are within two ulps of the true value; four is a margin.
constexpr int kLibraryUlps = 4;
// Past this the box's ends say too little about where the periods fall.
constexpr double kLargestPeriodic = 1048576.0;

// Steps r `steps` doubles downward, one at a time; downBy(1.0, 4) gives 1 − 4·2⁻⁵³, because the
// spacing just below 1 is 2⁻⁵³.
double downBy(double r, int steps)
{
    for (int i = 0; i < steps; ++i) {
        r = OutwardRounding::down(r);
    }
    return r;
}

double upBy(double r, int steps)
{
    for (int i = 0; i < steps; ++i) {
        r = OutwardRounding::up(r);
    }
    return r;
}

double libraryDown(double r) { return downBy(r, kLibraryUlps); }
double libraryUp(double r) { return upBy(r, kLibraryUlps); }

// Relies on the enum order Nowhere < Partly < Everywhere, so min keeps the less defined of the
// two.
Defined weaker(Defined a, Defined b) { return std::min(a, b); }

// The [0, 0] range carries no meaning here; mayBeZero checks defined first, so it never reports a
// zero for this value.
BoxValue nowhere() { return BoxValue(Interval(0.0, 0.0), Defined::Nowhere, true); }

// A bound at an infinity means an overflow somewhere in the box, where the value is undefined.
BoxValue finish(double lo, double hi, Defined defined, bool continuous)
{
    // The bounds are ignored once nothing is defined, so callers may pass anything.
    if (defined == Defined::Nowhere) {
        return nowhere();
    }
    // A NaN bound, as from +∞ plus −∞ in a sum, widens to the infinity on its own side, so the
    // range still holds every value.
    if (std::isnan(lo)) {
        lo = -kInf;
    }
    if (std::isnan(hi)) {
        hi = kInf;
    }
    // An infinite bound means an overflow or pole somewhere in the box, so Everywhere drops to
    // Partly; Nowhere cannot reach this line.
    if (!(lo > -kInf) || !(hi < kInf)) {
        defined = weaker(defined, Defined::Partly);
    }
    return BoxValue(Interval(lo, hi, true), defined, continuous);
}

BoxValue finish(const Interval& r, Defined defined, bool continuous)
{
    return finish(r.lower(), r.upper(), defined, continuous);
}

bool containsZero(const Interval& r) { return r.lower() <= 0.0 && r.upper() >= 0.0; }
bool isZero(const Interval& r) { return r.lower() == 0.0 && r.upper() == 0.0; }

// Whether some whole k may have k·π + shift·π in [lo, hi], and which parities occur.
struct Multiples {
    bool even = false;
    bool odd = false;
};

// Scales the box to units of π, minus the shift, and tries each whole k in [a, b], widened by a
// relative slack so that rounding of lo/π cannot miss a k at an end. Extra k only widen the
// result. For sin on [0, 4] with shift 0.5: a = −0.5 and b ≈ 0.773, so only k = 0 is found, which
// is even.
Multiples multiplesOfPi(double lo, double hi, double shift)
{
    const double a = lo / kPi - shift;
    const double b = hi / kPi - shift;
    const double slack = 1e-12 * (1.0 + std::abs(a) + std::abs(b));
    Multiples found;
    for (double k = std::ceil(a - slack); k <= std::floor(b + slack); k += 1.0) {
        (std::fmod(k, 2.0) == 0.0 ? found.even : found.odd) = true;
    }
    return found;
}

// Callers fall back to the full range unless the box is narrower than one period and both ends
// stay below 2²⁰ in magnitude; this also keeps the loop in multiplesOfPi to a few steps.
bool periodResolved(double lo, double hi, double period)
{
    return hi - lo < period && std::abs(lo) < kLargestPeriodic && std::abs(hi) < kLargestPeriodic;
}

// cos has its maxima at even multiples of π; sin has them at π/2 + even multiples.
Interval waveRange(double (*wave)(double), double lo, double hi, double shift)
{
    if (!periodResolved(lo, hi, 2.0 * kPi)) {
        return Interval(-1.0, 1.0);
    }
    const Multiples turns = multiplesOfPi(lo, hi, shift);
    const double a = wave(lo);
    const double b = wave(hi);
    // An odd k puts a minimum of the wave inside the box, and an even k a maximum. Otherwise the
    // extremes lie at the ends, widened by library ulps and clamped to [−1, 1]. For sin on [0, 4]
    // no odd k is found, so the low bound is just below sin 4 ≈ −0.757.
    const double low = turns.odd ? -1.0 : std::max(-1.0, libraryDown(std::min(a, b)));
    const double high = turns.even ? 1.0 : std::min(1.0, libraryUp(std::max(a, b)));
    return Interval(low, high, true);
}

// Valid only for a nondecreasing f: the bounds come from the two ends alone. An overflow such as
// exp(800) gives +∞, and finish then marks the result Partly.
BoxValue increasing(double (*f)(double), const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    return finish(libraryDown(f(a.range.lower())), libraryUp(f(a.range.upper())), a.defined, a.continuous);
}

// t^e for t ≥ 0 to a constant e: pow's own error, and the error of e itself
// when it stands for a fraction p/q, grow with |e·ln t|.
Interval powerOfNonNegative(double t1, double t2, double e)
{
    // A value of 0 or ±∞ gets no relative margin, since v·relative would be 0 or NaN; only the ulp
    // steps and the clamp at 0 apply.
    auto bounds = [e](double t, bool lower) {
        const double v = std::pow(t, e);
        if (!std::isfinite(v) || v == 0.0) {
            return lower ? std::max(0.0, libraryDown(v)) : libraryUp(v);
        }
        const double relative = (8.0 + 2.0 * std::abs(e * std::log(t))) * std::numeric_limits<double>::epsilon();
        return lower ? std::max(0.0, libraryDown(v - v * relative)) : libraryUp(v + v * relative);
    };
    // For a positive e, t^e rises with t; for a negative e it falls, so the ends swap, and t1 = 0
    // makes the upper bound +∞.
    if (e > 0.0) {
        return Interval(bounds(t1, true), bounds(t2, false), true);
    }
    return Interval(bounds(t2, true), t1 == 0.0 ? kInf : bounds(t1, false), true);
}

Interval hull(const Interval& a, const Interval& b)
{
    return Interval(std::min(a.lower(), b.lower()), std::max(a.upper(), b.upper()), true);
}

BoxValue powerReal(const BoxValue& base, double e)
{
    const double lo = base.range.lower();
    const double hi = base.range.upper();
    // A non-whole exponent has no real value at a negative base. A negative exponent at 0 has none
    // either, so a box of only 0 and negatives is Nowhere. For example, sqrt-like [−4, 9]^0.5
    // keeps [0, 9] and gives [0, 3], Partly.
    if (hi < 0.0 || (e < 0.0 && hi <= 0.0)) {
        return nowhere();
    }
    const bool whole = lo > 0.0 || (lo == 0.0 && e > 0.0);
    const Defined defined = whole ? base.defined : weaker(base.defined, Defined::Partly);
    return finish(powerOfNonNegative(std::max(lo, 0.0), hi, e), defined, base.continuous);
}

}  // namespace

namespace intervals {

bool BoxValue::mayBeZero() const { return defined != Defined::Nowhere && containsZero(range); }

BoxValue operator+(const BoxValue& a, const BoxValue& b)
{
    if (a.defined == Defined::Nowhere || b.defined == Defined::Nowhere) {
        return nowhere();
    }
    return finish(a.range + b.range, weaker(a.defined, b.defined), a.continuous && b.continuous);
}

BoxValue operator-(const BoxValue& a, const BoxValue& b)
{
    if (a.defined == Defined::Nowhere || b.defined == Defined::Nowhere) {
        return nowhere();
    }
    return finish(a.range - b.range, weaker(a.defined, b.defined), a.continuous && b.continuous);
}

BoxValue operator*(const BoxValue& a, const BoxValue& b)
{
    if (a.defined == Defined::Nowhere || b.defined == Defined::Nowhere) {
        return nowhere();
    }
    return finish(a.range * b.range, weaker(a.defined, b.defined), a.continuous && b.continuous);
}

BoxValue operator/(const BoxValue& a, const BoxValue& b)
{
    // A divisor of exactly [0, 0] divides by zero at every point. A divisor that only contains 0
    // makes some points undefined, and Boost's division then returns an unbounded range.
    if (a.defined == Defined::Nowhere || b.defined == Defined::Nowhere || isZero(b.range)) {
        return nowhere();
    }
    Defined defined = weaker(a.defined, b.defined);
    if (containsZero(b.range)) {
        defined = weaker(defined, Defined::Partly);
    }
    return finish(a.range / b.range, defined, a.continuous && b.continuous);
}

BoxValue operator-(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    // Negation is exact, so the bounds need no rounding step and no pass through finish.
    return BoxValue(-a.range, a.defined, a.continuous);
}

BoxValue square(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    return finish(boost::numeric::square(a.range), a.defined, a.continuous);
}

BoxValue powerWhole(const BoxValue& a, int n)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    // a^0 is 1 everywhere except at 0^0, so a box of only 0 is Nowhere and a box containing 0 is
    // Partly.
    if (n == 0) {
        if (isZero(a.range)) {
            return nowhere();
        }
        return BoxValue(Interval(1.0, 1.0), containsZero(a.range) ? weaker(a.defined, Defined::Partly) : a.defined,
                        a.continuous);
    }
    if (n < 0) {
        // −INT_MIN overflows an int, so a^INT_MIN is built as the square of a^(2³⁰). A negative
        // power is the reciprocal, so the division handles 0 in the box.
        const BoxValue positive = n == INT_MIN ? square(powerWhole(a, -(n / 2))) : powerWhole(a, -n);
        return BoxValue(1.0) / positive;
    }
    return finish(boost::numeric::pow(a.range, n), a.defined, a.continuous);
}

BoxValue rootPower(const BoxValue& base, int p, int q)
{
    // An even or unit denominator has no real root of negatives, so the general power path
    // applies.
    if (q <= 1 || q % 2 == 0) {
        return power(base, BoxValue(static_cast<double>(p) / q));
    }
    if (base.defined == Defined::Nowhere || (p <= 0 && isZero(base.range))) {
        return nowhere();
    }
    const double e = static_cast<double>(p) / q;
    const double lo = base.range.lower();
    const double hi = base.range.upper();
    const bool oddPower = p % 2 != 0;
    std::optional<Interval> result;
    // The box is split at 0. The non-negative part is taken directly, and the negative part as
    // |t|^e, negated when p is odd. For [−8, 1]^(2/3): [0, 1] and [0, 4] hull to [0, 4]. Since lo
    // ≤ hi, at least one branch sets result.
    if (hi >= 0.0) {
        result = p == 0 ? Interval(1.0, 1.0) : powerOfNonNegative(std::max(lo, 0.0), hi, e);
    }
    if (lo < 0.0) {
        Interval negative = p == 0 ? Interval(1.0, 1.0) : powerOfNonNegative(-std::min(hi, 0.0), -lo, e);
        if (oddPower) {
            negative = -negative;
        }
        result = result ? hull(*result, negative) : negative;
    }
    const Defined defined = p <= 0 && containsZero(base.range) ? weaker(base.defined, Defined::Partly) : base.defined;
    return finish(*result, defined, base.continuous);
}

BoxValue power(const BoxValue& base, const BoxValue& exponent)
{
    if (base.defined == Defined::Nowhere || exponent.defined == Defined::Nowhere) {
        return nowhere();
    }
    const double e = exponent.range.lower();
    if (e == exponent.range.upper()) {
        // A constant exponent goes to powerWhole when it is whole and fits an int (|e| ≤ 2³⁰), and
        // to powerReal otherwise. The exponent's own definedness then weakens the result.
        BoxValue value = std::floor(e) == e && std::abs(e) <= 1073741824.0 ? powerWhole(base, static_cast<int>(e))
                                                                             : powerReal(base, e);
        if (value.defined != Defined::Nowhere) {
            value.defined = weaker(value.defined, exponent.defined);
        }
        return value;
    }
    // With a positive base, base^e equals exp(e·ln base), so the bounds of those two steps apply.
    if (base.range.lower() > 0.0) {
        return exp(exponent * ln(base));
    }
    // Negative bases to whole exponents only: no useful bound.
    return finish(-kInf, kInf, Defined::Partly, false);
}

BoxValue sqrt(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere || a.range.upper() < 0.0) {
        return nowhere();
    }
    const Defined defined = a.range.lower() < 0.0 ? weaker(a.defined, Defined::Partly) : a.defined;
    // Boost's sqrt goes through sqrt_down and sqrt_up, which send negative ends to 0, so the range
    // holds only the defined values.
    return finish(boost::numeric::sqrt(a.range), defined, a.continuous);
}

BoxValue cbrt(const BoxValue& a) { return increasing([](double v) { return std::cbrt(v); }, a); }
BoxValue atan(const BoxValue& a) { return increasing([](double v) { return std::atan(v); }, a); }

BoxValue exp(const BoxValue& a)
{
    BoxValue value = increasing([](double v) { return std::exp(v); }, a);
    if (value.defined != Defined::Nowhere) {
        value.range = Interval(std::max(0.0, value.range.lower()), value.range.upper(), true);
    }
    return value;
}

BoxValue ln(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere || a.range.upper() <= 0.0) {
        return nowhere();
    }
    // log is exactly 0 at 1 only, so a bound of 0 needs no margin.
    auto bound = [](double v, bool lower) {
        const double r = std::log(v);
        return r == 0.0 ? 0.0 : lower ? libraryDown(r) : libraryUp(r);
    };
    // A box reaching 0 or below gives ln no lower bound, so −∞ is used and the result is Partly.
    const bool partly = a.range.lower() <= 0.0;
    const double low = partly ? -kInf : bound(a.range.lower(), true);
    return finish(low, bound(a.range.upper(), false), partly ? weaker(a.defined, Defined::Partly) : a.defined,
                  a.continuous);
}

// When base's range contains 1, ln(base) contains 0, and the division makes the result Partly or
// unbounded.
BoxValue logBase(const BoxValue& a, const BoxValue& base) { return ln(a) / ln(base); }

BoxValue sin(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    // sin reaches its maxima at (k + 0.5)π for even k, hence the shift of 0.5.
    return finish(waveRange([](double v) { return std::sin(v); }, a.range.lower(), a.range.upper(), 0.5), a.defined,
                  a.continuous);
}

BoxValue cos(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    return finish(waveRange([](double v) { return std::cos(v); }, a.range.lower(), a.range.upper(), 0.0), a.defined,
                  a.continuous);
}

BoxValue tan(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    const double lo = a.range.lower();
    const double hi = a.range.upper();
    if (!periodResolved(lo, hi, kPi)) {
        return finish(-kInf, kInf, Defined::Partly, a.continuous);
    }
    // tan has a pole at (k + 0.5)π for every k, of either parity. A box without one lies on a
    // single branch, where tan rises, so the ends bound it.
    const Multiples poles = multiplesOfPi(lo, hi, 0.5);
    if (poles.even || poles.odd) {
        return finish(-kInf, kInf, Defined::Partly, a.continuous);
    }
    return finish(libraryDown(std::tan(lo)), libraryUp(std::tan(hi)), a.defined, a.continuous);
}

namespace {

// asin and acos: the part of the box's values in [−1, 1].
BoxValue onUnitRange(const BoxValue& a, double (*f)(double), bool rising)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    // Values outside [−1, 1] are cut off. An empty intersection is Nowhere, and the test is
    // written so that it also fails on NaN ends.
    const double lo = std::max(a.range.lower(), -1.0);
    const double hi = std::min(a.range.upper(), 1.0);
    if (!(lo <= hi)) {
        return nowhere();
    }
    const bool clipped = lo != a.range.lower() || hi != a.range.upper();
    const Defined defined = clipped ? weaker(a.defined, Defined::Partly) : a.defined;
    // acos falls, so its lower bound comes from the top end: acos([0.5, 2]) is clipped to [0.5,
    // 1], is Partly, and lies between acos 1 = 0 and acos 0.5.
    const double first = f(rising ? lo : hi);
    const double last = f(rising ? hi : lo);
    return finish(libraryDown(first), libraryUp(last), defined, a.continuous);
}

}  // namespace

BoxValue asin(const BoxValue& a) { return onUnitRange(a, [](double v) { return std::asin(v); }, true); }
BoxValue acos(const BoxValue& a) { return onUnitRange(a, [](double v) { return std::acos(v); }, false); }

BoxValue abs(const BoxValue& a)
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    // Boost's abs only reorders and negates bounds, so no rounding step is needed.
    return BoxValue(boost::numeric::abs(a.range), a.defined, a.continuous);
}

namespace {

// floor and ceil rise with their argument, and jump where it crosses a whole number.
BoxValue wholeSteps(const BoxValue& a, double (*round)(double))
{
    if (a.defined == Defined::Nowhere) {
        return nowhere();
    }
    const double lo = round(a.range.lower());
    const double hi = round(a.range.upper());
    // The step cannot jump inside the box when both ends round to the same whole number:
    // ceil([0.2, 0.9]) gives [1, 1] and stays continuous.
    return finish(lo, hi, a.defined, a.continuous && lo == hi);
}

}  // namespace

BoxValue floor(const BoxValue& a) { return wholeSteps(a, [](double v) { return std::floor(v); }); }
BoxValue ceil(const BoxValue& a) { return wholeSteps(a, [](double v) { return std::ceil(v); }); }

}  // namespace intervals
}  // namespace molan::explorer
