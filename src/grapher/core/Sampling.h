#pragma once
// The sampling walk of every sampled plot: t = start, then the previous t plus
// the step (the additions accumulate) while t <= end. The walk only covers
// the x range the canvas can show with the current unit, plus a margin, so a
// domain of any width costs at most a few thousand samples and draws the same
// picture.

#include "CoordinateFrame.h"

#include <algorithm>
#include <cmath>

namespace molan::grapher {

// One step is a hundredth of a cell: 4 canvas twips.
inline double sampleStep(const GrapherState& state) { return state.x_unit / 100.0; }

struct VisibleSpan {
    double first;  // smallest x worth sampling
    double last;   // largest x worth sampling
};

// The x range that maps to canvas x from 200 twips left of the canvas to 200
// right of it; slanted strokes reach one step right of their sample.
inline VisibleSpan visibleSpan(const GrapherState& state)
{
    constexpr double marginTwips = 200.0;
    return {(-marginTwips - kOriginX) / kCellTwips * state.x_unit,
            (kCanvasWidthTwips + marginTwips - kOriginX) / kCellTwips * state.x_unit};
}

// visit(t) draws the sample at t; it may move t on (and the walk continues
// from there) and returns false to end the walk.
template <typename Visit>
void walkSamples(double start, double end, const GrapherState& state, Visit&& visit)
{
    // The span holds fewer than 1,800 steps; the cap only guards against rounding.
    constexpr int maxSamples = 4000;
    const double step = sampleStep(state);
    const VisibleSpan span = visibleSpan(state);
    double t = start;
    if (t < span.first) {
        // Skip the hidden samples left of the canvas, staying on the walk's
        // grid as far as precision allows.
        t = start + std::ceil((span.first - start) / step) * step - step;
        if (!(std::abs(t - span.first) <= 2.0 * step)) {
            t = span.first;
        }
    }
    const double last = std::min(end, span.last);
    for (int count = 0; t <= last && count < maxSamples; ++count) {
        if (!visit(t)) {
            return;
        }
        t += step;
    }
}

}  // namespace molan::grapher
