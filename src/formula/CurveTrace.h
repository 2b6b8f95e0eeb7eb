#pragma once
// Turning the samples of a typed function into the polylines a plot draws:
// unbroken where f is continuous at the canvas's resolution, broken where f
// is undefined (√ of a negative, ln of a non-positive number) and across
// poles and jumps (tan x, 1/(x − 1), x/|x|), so that no line joins two
// branches.
//
// Neighbouring samples that differ by more than a pixel are bisected toward
// the larger change: for a continuous f the change shrinks below a pixel
// within a few halvings, across a pole or a jump it never does. At a break,
// and at the edge of an undefined stretch, each branch is continued with
// points closing in on the break until it leaves the visible band, so that
// 1/(x − 1) runs off the canvas on both sides of x = 1 and √(4 − x²) reaches
// the x axis at ±2.
//
// Every y handed out is finite and at most a thousand visible heights beyond
// the band; all loops are bounded by the number of samples.

#include "FormulaSampling.h"

#include <vector>

namespace molan::formula {

struct CurveView {
    double yLow = 0.0;       // lowest y the canvas shows
    double yHigh = 0.0;      // highest y the canvas shows
    double yPerPixel = 0.0;  // the y worth one pixel
};

using CurvePolyline = std::vector<CurvePoint>;

// samples: in increasing x, as sampleFormula gives them.
std::vector<CurvePolyline> traceCurve(CompiledFormula& formula, const std::vector<CurvePoint>& samples,
                                      const CurveView& view);

}  // namespace molan::formula
