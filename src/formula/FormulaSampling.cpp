/*
 * Turns a plot's pixel width into a sample count, samples a compiled formula at evenly spaced x
 * across a domain, and picks the |y| the frame is fitted to. curveSampleCount gives the count that
 * sampleFormula takes, and showableLargestY reads the points that sampleFormula returns.
 */
#include "FormulaSampling.h"

#include <algorithm>
#include <cmath>

namespace molan::formula {

int curveSampleCount(double pixelColumns)
{
    // The negated test also catches NaN, so a zero, negative or NaN width yields the minimum of
    // two samples.
    if (!(pixelColumns > 0.0)) {
        return 2;
    }
    // Capping the width before doubling keeps the arithmetic small. For example, 300.2 columns
    // gives ceil 301, so 603 samples, while 2500 columns gives 5001, which is clamped to 4001.
    const double count = std::ceil(std::min(pixelColumns, double{kMaxCurveSamples})) * 2.0 + 1.0;
    return static_cast<int>(std::clamp(count, 2.0, double{kMaxCurveSamples}));
}

std::vector<CurvePoint> sampleFormula(CompiledFormula& formula, double first, double last, int count)
{
    count = std::clamp(count, 2, kMaxCurveSamples);
    // Each end weighted by its share, divided first: no sum or product leaves
    // the double range, even on the widest domains.
    const double firstShare = first / (count - 1);
    const double lastShare = last / (count - 1);
    const double low = std::min(first, last);
    const double high = std::max(first, last);
    std::vector<CurvePoint> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The last sample is set to last exactly, so rounding never loses the end of the domain.
        // The clamp keeps interior x inside the domain. For -5..5 with count 3, the shares are
        // -2.5 and 2.5, so i = 1 gives 0.
        const double x = i + 1 == count ? last : std::clamp(firstShare * (count - 1 - i) + lastShare * i, low, high);
        samples.push_back({x, formula.valueAt(x)});
    }
    return samples;
}

std::optional<double> showableLargestY(const std::vector<CurvePoint>& samples)
{
    std::vector<double> sizes;
    sizes.reserve(samples.size());
    for (const CurvePoint& sample : samples) {
        if (std::isfinite(sample.y)) {
            sizes.push_back(std::abs(sample.y));
        }
    }
    if (sizes.empty()) {
        return std::nullopt;
    }
    std::sort(sizes.begin(), sizes.end());
    // With 11 finite values, the index is 10*9/10 = 9, the second largest.
    const double percentile90 = sizes[(sizes.size() - 1) * 9 / 10];
    if (percentile90 == 0.0) {
        return sizes.back();
    }
    const double limit = 4.0 * percentile90;  // may be infinite: then every value counts
    // Because limit is at least percentile90, which is in sizes, upper_bound never returns begin,
    // so prev is valid. For sizes 1..10 and 1000, limit is 40 and the result is 10.
    return *std::prev(std::upper_bound(sizes.begin(), sizes.end(), limit));
}

}  // namespace molan::formula
