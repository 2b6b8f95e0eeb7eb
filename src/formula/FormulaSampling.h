#pragma once
// Sampling a typed function across the part of the domain a plot shows, and
// the largest |y| the frame should be fitted to.
//
//   sampleFormula(f, -5, 5, 3)    -> f at -5, 0 and 5
//   showableLargestY(x³ − 2x on -5..5)     -> 115 (every value shows)
//   showableLargestY(1/(x − 1) on -5..5)   -> about 8 (the values next to the pole do not count)

#include "Formula.h"

#include <optional>
#include <vector>

namespace molan::formula {

struct CurvePoint {
    double x = 0.0;
    double y = 0.0;  // NaN or an infinity where f is undefined
};

// Two samples per pixel column and the end; at least 2, at most 4,001
// whatever the width, so a plot costs the same on any domain.
inline constexpr int kMaxCurveSamples = 4001;
int curveSampleCount(double pixelColumns);

// f at count evenly spaced x from first to last, both ends included (count >= 2).
std::vector<CurvePoint> sampleFormula(CompiledFormula& formula, double first, double last, int count);

// The largest finite |y| not above four times the 90th percentile of the
// finite |y|: smoothly growing values (x³, eˣ) all fit into the frame, while
// the few enormous values beside a pole are left to be clipped. When the
// 90th percentile is 0, the largest |y|. None when no value is finite.
std::optional<double> showableLargestY(const std::vector<CurvePoint>& samples);

}  // namespace molan::formula
