#include "CubicRootPolish.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace molan::equations {
namespace {

constexpr int kNewtonSteps = 8;

double valueAt(const CubicCoefficients& k, double x) { return ((k.a * x + k.b) * x + k.c) * x + k.d; }

double slopeAt(const CubicCoefficients& k, double x) { return (3 * k.a * x + 2 * k.b) * x + k.c; }

// The roots of a y² + p y + q with the one of larger magnitude taken without
// cancellation and the other from the product q/a. A discriminant that
// rounding made slightly negative stands for a double root.
std::pair<double, double> quadraticRoots(double a, double p, double q)
{
    const double discriminant = std::max(p * p - 4 * a * q, 0.0);
    const double half = -(p + std::copysign(std::sqrt(discriminant), p)) / 2;
    if (half == 0.0) {
        return {0.0, 0.0};
    }
    return {half / a, q / half};
}

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

double polishedRoot(const CubicCoefficients& k, double estimate)
{
    double x = estimate;
    double value = valueAt(k, x);
    for (int step = 0; step < kNewtonSteps && std::isfinite(value) && value != 0.0; ++step) {
        const double slope = slopeAt(k, x);
        if (slope == 0.0 || !std::isfinite(slope)) {
            break;
        }
        const double next = x - value / slope;
        const double nextValue = valueAt(k, next);
        if (!std::isfinite(next) || !(std::fabs(nextValue) < std::fabs(value))) {
            break;
        }
        x = next;
        value = nextValue;
    }
    return x;
}

std::array<double, 3> polishedThreeRoots(const CubicCoefficients& k, const std::array<double, 3>& estimates)
{
    std::array<double, 3> roots = estimates;
    const auto largest = static_cast<std::size_t>(
        std::max_element(estimates.begin(), estimates.end(),
                         [](double l, double r) { return std::fabs(l) < std::fabs(r); }) -
        estimates.begin());
    const double big = polishedRoot(k, estimates[largest]);
    roots[largest] = big;
    // The other two places, in the order of their estimates.
    std::size_t low = (largest + 1) % 3;
    std::size_t high = (largest + 2) % 3;
    if (estimates[high] < estimates[low]) {
        std::swap(low, high);
    }
    if (big != 0.0) {
        // a x³ + b x² + c x + d = (x − big)(a x² + p x + q), q = −d / big.
        const double p = k.b + k.a * big;
        const double q = -k.d / big;
        const auto [first, second] = quadraticRoots(k.a, p, q);
        if (allFinite({p, q, first, second})) {
            roots[low] = std::min(first, second);
            roots[high] = std::max(first, second);
        }
    }
    roots[low] = polishedRoot(k, roots[low]);
    roots[high] = polishedRoot(k, roots[high]);
    return roots;
}

ComplexPair deflatedComplexPair(const CubicCoefficients& k, double realRoot)
{
    // a x³ + b x² + c x + d = (x − r)(a x² + p x + q): b = p − a r, c = q − p r, d = −q r.
    double p = k.b;
    double q = k.c;
    if (realRoot != 0.0) {
        q = -k.d / realRoot;
        const double fromB = k.b + k.a * realRoot;
        const double fromC = (q - k.c) / realRoot;
        // Each way's rounding error grows with the larger of the terms it adds.
        const double errorFromB = std::max(std::fabs(k.b), std::fabs(k.a * realRoot));
        const double errorFromC = std::max(std::fabs(q), std::fabs(k.c)) / std::fabs(realRoot);
        p = errorFromC < errorFromB && std::isfinite(fromC) ? fromC : fromB;
    }
    const double spread = std::max(4 * k.a * q - p * p, 0.0);
    return {(-p / 2) / k.a, std::sqrt(spread) / (2 * std::fabs(k.a))};
}

}  // namespace molan::equations
