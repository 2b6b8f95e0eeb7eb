#include "Refinement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace molan::explorer {
namespace {

constexpr int kMaxHalvings = 1100;  // enough to reach neighbouring doubles from any bracket
constexpr int kMaxGoldenSteps = 1600;
constexpr double kGolden = 0.6180339887498949;
constexpr int kProbeDecades = 16;
constexpr int kFewestProbes = 6;
constexpr double kProbeUlps = 64.0;
constexpr int kMaxWidenings = 12;
// A zero is told from rounding noise on points down to this part of its scale:
// a well computed f is far above the noise there, while near a hole such as
// (x² − 1)/(x − 1) − 2's at 1 noise swamps it.
constexpr double kResolution = 1e-12;
// f must have shown this many values beside a zero before it may vanish.
constexpr int kFewestResolved = 3;
// Powers of ten up to this are whole doubles, so n / 10^k rounds once.
constexpr double kExactPowerOfTen = 1e22;
// Turns this part of their scale apart are one.
constexpr double kSameTurn = 1e-11;
constexpr int kMaxFalsePositionSteps = 60;
constexpr double kSettledSlope = 1e-10;
constexpr double kNoTurn = std::numeric_limits<double>::quiet_NaN();

double ulpOf(double x) { return std::abs(x) * std::numeric_limits<double>::epsilon() + std::numeric_limits<double>::denorm_min(); }

bool signsDiffer(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

// f' at x from seven points step apart, exact for polynomials up to degree 6.
double slopeAt(const RealFunction& f, double x, double step)
{
    const double one = f(x + step) - f(x - step);
    const double two = f(x + 2.0 * step) - f(x - 2.0 * step);
    const double three = f(x + 3.0 * step) - f(x - 3.0 * step);
    return (45.0 * one - 9.0 * two + three) / (60.0 * step);
}

}  // namespace

Bracket bisectSignChange(const RealFunction& f, Bracket b)
{
    for (int step = 0; step < kMaxHalvings; ++step) {
        const double mid = b.lo + (b.hi - b.lo) / 2.0;
        if (!(mid > b.lo && mid < b.hi)) {
            break;
        }
        const double y = f(mid);
        if (y == 0.0 || !isDefined(y)) {
            return {mid, mid, y, y};
        }
        if (signsDiffer(y, b.yLo)) {
            b.hi = mid;
            b.yHi = y;
        } else {
            b.lo = mid;
            b.yLo = y;
        }
    }
    return b;
}

double definedEdge(const RealFunction& f, double definedX, double undefinedX)
{
    for (int step = 0; step < kMaxHalvings; ++step) {
        const double mid = definedX + (undefinedX - definedX) / 2.0;
        if (mid == definedX || mid == undefinedX) {
            break;
        }
        if (isDefined(f(mid))) {
            definedX = mid;
        } else {
            undefinedX = mid;
        }
    }
    return definedX;
}

double goldenPeak(const RealFunction& f, double lo, double hi, double sense)
{
    auto height = [&](double x) {
        const double y = f(x);
        return isDefined(y) ? sense * y : std::numeric_limits<double>::infinity();
    };
    double c = hi - kGolden * (hi - lo);
    double d = lo + kGolden * (hi - lo);
    double hc = height(c);
    double hd = height(d);
    for (int step = 0; step < kMaxGoldenSteps && c < d; ++step) {
        if (hc >= hd) {
            hi = d;
            d = c;
            hd = hc;
            c = hi - kGolden * (hi - lo);
            hc = height(c);
        } else {
            lo = c;
            c = d;
            hc = hd;
            d = lo + kGolden * (hi - lo);
            hd = height(d);
        }
    }
    return hc >= hd ? c : d;
}

namespace {

// The zero of the seven-point slope with points step apart, next to near.
double zeroOfSlopeAt(const RealFunction& f, double lo, double hi, double near, double step)
{
    // The brackets around near widen until the slope differs in sign at their ends.
    double a = near;
    double b = near;
    double slopeA = 0.0;
    double slopeB = 0.0;
    double reach = step;
    for (int widening = 0;; ++widening, reach *= 4.0) {
        a = std::max(lo, near - reach);
        b = std::min(hi, near + reach);
        slopeA = slopeAt(f, a, step);
        slopeB = slopeAt(f, b, step);
        if (!isDefined(slopeA) || !isDefined(slopeB)) {
            return kNoTurn;
        }
        if (slopeA == 0.0 || slopeB == 0.0 || signsDiffer(slopeA, slopeB)) {
            break;
        }
        if (widening == kMaxWidenings || (a == lo && b == hi)) {
            return kNoTurn;
        }
    }
    if (slopeA == 0.0) {
        return a;
    }
    if (slopeB == 0.0) {
        return b;
    }
    // False position with the Illinois halving: the slope is nearly straight
    // this close to a smooth turn, so a few steps reach rounding level. It
    // stops once the next point is one of the ends, or its slope is a tiny
    // part of the first ones.
    const double settled = kSettledSlope * std::max(std::abs(slopeA), std::abs(slopeB));
    int lastMoved = 0;
    for (int k = 0; k < kMaxFalsePositionSteps; ++k) {
        const double x = a + (b - a) * (slopeA / (slopeA - slopeB));
        if (!(x > a && x < b)) {
            break;
        }
        const double slope = slopeAt(f, x, step);
        if (!isDefined(slope)) {
            return kNoTurn;
        }
        if (std::abs(slope) <= settled) {
            return x;
        }
        if (signsDiffer(slope, slopeA)) {
            b = x;
            slopeB = slope;
            if (lastMoved < 0) {
                slopeA /= 2.0;
            }
            lastMoved = -1;
        } else {
            a = x;
            slopeA = slope;
            if (lastMoved > 0) {
                slopeB /= 2.0;
            }
            lastMoved = 1;
        }
    }
    return std::abs(slopeA) <= std::abs(slopeB) ? a : b;
}

}  // namespace

double slopeZero(const RealFunction& f, double lo, double hi, double near, double step)
{
    // The difference's own error grows as step⁶, rounding's as 1/step: where
    // a quarter of the step moves the zero, a sixteenth tells which error
    // that was, as it moves the zero far less (step⁶) or more (rounding).
    const double wide = zeroOfSlopeAt(f, lo, hi, near, step);
    if (!isDefined(wide)) {
        return wide;
    }
    const double closer = zeroOfSlopeAt(f, lo, hi, wide, step / 4.0);
    const double moved = std::abs(closer - wide);
    if (!isDefined(closer) || moved <= kSameTurn * (std::abs(wide) + step)) {
        return wide;
    }
    const double closest = zeroOfSlopeAt(f, lo, hi, closer, step / 16.0);
    return isDefined(closest) && std::abs(closest - closer) < moved / 8.0 ? closest : wide;
}

bool growsWithoutBound(const RealFunction& f, double x, double dir, double reach)
{
    std::vector<double> sizes;
    const double nearest = kProbeUlps * ulpOf(x);
    double distance = std::abs(reach);
    for (int decade = 0; decade <= kProbeDecades && distance >= nearest; ++decade, distance /= 10.0) {
        const double y = f(x + dir * distance);
        if (!isDefined(y)) {
            return false;
        }
        const double size = std::abs(y);
        if (!sizes.empty() && !(size > sizes.back())) {
            return false;
        }
        sizes.push_back(size);
    }
    if (static_cast<int>(sizes.size()) < kFewestProbes) {
        return false;
    }
    // A finite limit's rises shrink by about the decade each time; a pole's
    // (or a logarithm's) hold or grow.
    const double firstRise = sizes[1] - sizes[0];
    const double lastRise = sizes.back() - sizes[sizes.size() - 2];
    return lastRise >= 0.5 * firstRise;
}

namespace {

// How f behaves approaching x from the side dir, through points a tenth
// nearer each time from reach away down to kResolution of x's scale (noise
// near a hole spans little more than a decade, so no coarser steps).
struct Approach {
    bool falls = true;      // |f| shrinks at every point and keeps one sign
    double sign = 0.0;      // f's sign on that side
    bool flat = false;      // f is 0 already within kFewestResolved points
    double roundsTo0 = 0.0; // how far from x f rounds to 0 for good (0: nowhere seen)
};

Approach approach(const RealFunction& f, double x, double dir, double reach)
{
    Approach a;
    const double nearest = std::max(kResolution * std::max(std::abs(x), std::abs(reach)), kProbeUlps * ulpOf(x));
    double previous = HUGE_VAL;
    int seen = 0;
    for (double distance = std::abs(reach) / 10.0; distance >= nearest; distance /= 10.0, ++seen) {
        const double y = f(x + dir * distance);
        if (y == 0.0) {
            // f rounds to 0 here for good (sin x − tan x near 0, once the
            // two round alike) or is 0 on a stretch; rounding noise that
            // happens to give 0 is not 0 a step nearer.
            a.flat = seen < kFewestResolved;
            a.falls = a.falls && f(x + dir * distance / 10.0) == 0.0;
            a.roundsTo0 = distance * 10.0;
            return a;
        }
        if (!isDefined(y) || !(std::abs(y) < previous) || a.sign * y < 0.0) {
            a.falls = false;
        }
        previous = std::abs(y);
        a.sign = y;
    }
    return a;
}

// The number with the fewest decimals in [lo, hi] (lo < hi), as the double a
// typed text of it gives.
double fewestDecimals(double lo, double hi)
{
    for (double step = std::pow(10.0, std::ceil(std::log10(hi - lo))); step > 0.0; step /= 10.0) {
        const double perUnit = std::round(1.0 / step);  // 10^k for a step of 10^−k
        if (step < 1.0 && perUnit > kExactPowerOfTen) {
            break;
        }
        const double candidate = step >= 1.0 ? std::ceil(lo / step) * step : std::ceil(lo * perUnit) / perUnit;
        if (candidate >= lo && candidate <= hi) {
            return candidate;
        }
    }
    return lo + (hi - lo) / 2.0;
}

// Where f rounds to 0 on both sides of x, the zero lies somewhere on that
// stretch; when f has no value at the stretch's simplest number, it is a
// hole there ((x² − 1)/(x − 1) − 2 rounds to 0 around 1), not a zero.
bool holeWhereRoundedTo0(const RealFunction& f, double x, const Approach& left, const Approach& right)
{
    if (left.roundsTo0 == 0.0 && right.roundsTo0 == 0.0) {
        return false;
    }
    return !isDefined(f(fewestDecimals(x - left.roundsTo0, x + right.roundsTo0)));
}

}  // namespace

bool isolatedZero(const RealFunction& f, double x, double reach)
{
    const Approach left = approach(f, x, -1.0, reach);
    const Approach right = approach(f, x, 1.0, reach);
    return !left.flat && !right.flat && (left.falls || right.falls) && !holeWhereRoundedTo0(f, x, left, right);
}

bool crossesZero(const RealFunction& f, const Bracket& around, double x, double reach)
{
    const Approach left = approach(f, x, -1.0, std::min(reach, x - around.lo));
    const Approach right = approach(f, x, 1.0, std::min(reach, around.hi - x));
    return left.falls && right.falls && !left.flat && !right.flat && !signsDiffer(left.sign, around.yLo) &&
           !signsDiffer(right.sign, around.yHi) && !holeWhereRoundedTo0(f, x, left, right);
}

}  // namespace molan::explorer
