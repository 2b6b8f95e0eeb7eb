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

double ulpOf(double x) { return std::abs(x) * std::numeric_limits<double>::epsilon() + std::numeric_limits<double>::denorm_min(); }

bool signsDiffer(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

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

double slopeTurn(const RealFunction& f, double lo, double hi, double sense, double step)
{
    for (int k = 0; k < kMaxHalvings; ++k) {
        const double mid = lo + (hi - lo) / 2.0;
        if (!(mid > lo && mid < hi)) {
            break;
        }
        const double h = std::max(step, kProbeUlps * ulpOf(mid));
        const double rise = sense * (f(mid + h) - f(mid - h));
        if (rise > 0.0) {
            lo = mid;
        } else if (rise < 0.0) {
            hi = mid;
        } else {
            return mid;  // flat, or undefined beside mid: as close as the slope can tell
        }
    }
    return lo + (hi - lo) / 2.0;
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

}  // namespace molan::explorer
