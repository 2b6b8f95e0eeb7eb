/*
 * Computes ellipse area and perimeter. The perimeter uses composite Boole integration over a
 * quarter of the arc, and booleWeight is shared with the ellipsoid surface. Every result passes
 * through finiteOrNone, so overflow or NaN gives an empty optional.
 */
#include "EllipseCalculations.h"

#include <cmath>

namespace molan::grapher {
namespace {

constexpr int kPerimeterIntervals = 20000;

std::optional<double> finiteOrNone(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool squaresFinite(double a, double b) { return std::isfinite(a * a) && std::isfinite(b * b); }

}  // namespace

// Weights run 7, 32, 12, 32, 7 per block of four intervals, and neighbouring blocks share their 7s
// as 14, so the weights total 22.5·n.
double booleWeight(int i, int n)
{
    if (i == 0 || i == n) {
        return 7.0;
    }
    switch (i % 4) {
    case 0:
        return 14.0;
    case 2:
        return 12.0;
    default:
        return 32.0;
    }
}

std::optional<double> ellipseArea(double a, double b)
{
    if (a <= 0.0 || b < 0.0) {
        return std::nullopt;
    }
    return finiteOrNone((kShortPi * a) * b);
}

std::optional<double> ellipsePerimeter(double a, double b)
{
    if (a <= 0.0 || b < 0.0) {
        return std::nullopt;
    }
    if (b == 0.0) {
        // Collapsed to a segment of length 2a, run round both ways.
        return finiteOrNone(4.0 * a);
    }
    if (!squaresFinite(a, b)) {
        return std::nullopt;
    }
    const double e2 = (a * a - b * b) / (a * a);
    // h must equal (π/2)/kPerimeterIntervals, since 40000 is twice 20000. For a = b = 1, e2 is 0,
    // each f is 4, the sum is 90·20000, and the result is 2π.
    const double h = kShortPi / 40000.0;
    double sum = 0.0;
    for (int i = 0; i <= kPerimeterIntervals; ++i) {
        const double cosine = std::cos(h * i);
        const double f = (4.0 * a) * std::sqrt(1.0 - e2 * (cosine * cosine));
        sum = sum + f * booleWeight(i, kPerimeterIntervals);
    }
    return finiteOrNone(((sum * kShortPi) / 45.0) / kPerimeterIntervals);
}

}  // namespace molan::grapher
