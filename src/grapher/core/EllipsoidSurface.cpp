// The ellipsoid's surface: up to 4,121 × 4,121 samples in one click. The sum
// keeps its order (row by row, each row left to right) so the result does not
// depend on how it is computed; what does not change along a row or a column
// is computed once.
#include "EllipseCalculations.h"

#include "base/NumberText.h"

#include <cmath>
#include <vector>

namespace molan::grapher {
namespace {

double square(double value) { return value * value; }

// cos φ, cos² φ and the weight of each sample of a row.
struct RowSamples {
    std::vector<double> cosine;
    std::vector<double> cosineSquared;
    std::vector<double> weight;
};

RowSamples rowSamples(int n, double h)
{
    RowSamples samples;
    samples.cosine.resize(n + 1);
    samples.cosineSquared.resize(n + 1);
    samples.weight.resize(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double cosine = std::cos(h * i);
        samples.cosine[i] = cosine;
        samples.cosineSquared[i] = cosine * cosine;
        samples.weight[i] = booleWeight(i, n);
    }
    return samples;
}

// The Boole sum over the (n + 1)² grid, in the order j outer, i inner. The
// square roots of a row do not wait for the sum, so they overlap with its
// chain of additions.
double weightedSum(int n, double h, double c2OverA2, double c2OverB2)
{
    const RowSamples row = rowSamples(n, h);
    double sum = 0.0;
    for (int j = 0; j <= n; ++j) {
        const double f = square(std::cos(h * j));
        const double kMinusOne = (c2OverA2 * f + c2OverB2 * (1.0 - f)) - 1.0;
        const double weightJ = row.weight[j];
        for (int i = 0; i <= n; ++i) {
            const double integrand = row.cosine[i] * std::sqrt(1.0 + kMinusOne * row.cosineSquared[i]);
            sum = sum + (integrand * weightJ) * row.weight[i];
        }
    }
    return sum;
}

}  // namespace

std::optional<int> ellipsoidStepCount(double a, double b, double c)
{
    const double spread = (square(a - b) + square(b - c) + square(c - a)) / (square(a + b) + square(b + c) + square(c + a));
    const auto m = roundToInteger(500.0 * spread, IntWidth::Int32);
    if (!m || *m < 0 || *m > 500) {
        return std::nullopt;
    }
    return 8 * *m + 120;
}

std::optional<double> ellipsoidSurface(double a, double b, double c)
{
    if (a <= 0.0 || b <= 0.0 || c < 0.0) {
        return std::nullopt;
    }
    if (c == 0.0) {
        const double faces = (kTwoPi * a) * b;
        return std::isfinite(faces) ? std::optional<double>(faces) : std::nullopt;
    }
    const double c2 = square(c);
    const double a2 = square(a);
    const double b2 = square(b);
    const auto n = ellipsoidStepCount(a, b, c);
    if (!n || !std::isfinite(c2) || !std::isfinite(a2) || !std::isfinite(b2) || a2 == 0.0 || b2 == 0.0) {
        return std::nullopt;
    }
    const double h = (kShortPi / 2.0) / *n;
    const double sum = weightedSum(*n, h, c2 / a2, c2 / b2);
    const double scale = 45.0 * *n;
    const double area = (((sum * (kShortPi * kShortPi)) / (scale * scale)) * 8.0) * a * b;
    return std::isfinite(area) ? std::optional<double>(area) : std::nullopt;
}

}  // namespace molan::grapher
