#pragma once
// Where an axis gets its ticks and what they say: steps of 1, 2 or 5 × 10ⁿ
// chosen so that neighbouring labels stay a readable distance apart, or, on
// request, multiples of π/2.
//
//   tickStep(20, 1000, 80)          -> 2       (20 units over 1000 px, labels ≥ 80 px apart)
//   axisTicks(-10, 10, 1000, 80)    -> −10, −8, …, 8, 10 labelled "−10" … "10"
//   piTicks(-7, 7, 1000, 80)        -> −2π, −3π/2, …, 2π (step π/2)

#include <QString>

#include <vector>

namespace molan::explorer {

struct AxisTick {
    double value = 0.0;
    QString label;
};

// The smallest 1, 2 or 5 × 10ⁿ at least span × minGapPixels / pixels; 0 when
// span or pixels make no sense.
double tickStep(double span, int pixels, double minGapPixels);

// At most pixels / minGapPixels + 2 ticks.
std::vector<AxisTick> axisTicks(double low, double high, int pixels, double minGapPixels);

// Multiples of π/2 (of π, 2π, 5π, 10π … when zoomed out); the decimal ticks when
// fewer than two multiples of π/2 are in view.
std::vector<AxisTick> piTicks(double low, double high, int pixels, double minGapPixels);

}  // namespace molan::explorer
