/*
 * Plots a compiled typed formula. It reads the domain, fits only the x unit on a fresh frame,
 * samples the part of the domain the canvas shows, and hands the ends and largest showable |y| to
 * settleFrame before tracing and drawing the polylines. Every earlier check works on a copy of the
 * state, so a refusal before settleFrame changes neither the state nor the surface.
 */
#include "FormulaPlot.h"

#include "CoordinateFrame.h"
#include "Sampling.h"

#include "formula/CurveTrace.h"

#include "base/BoxNumber.h"
#include "base/NumberText.h"

#include <algorithm>
#include <cmath>

namespace molan::grapher {
namespace {

using formula::CompiledFormula;
using formula::CompileResult;
using formula::CurvePoint;
using formula::CurvePolyline;
using formula::CurveView;

// The y range the canvas shows with the frame's y unit, and one pixel's worth.
CurveView canvasView(const GrapherState& state)
{
    // Gives the canvas bottom and top as y values, then the height of one pixel in y values, all
    // scaled by y_unit.
    return {(kOriginY - kCanvasHeightTwips) / kCellTwips * state.y_unit, kOriginY / kCellTwips * state.y_unit,
            state.y_unit * kCanvasTwipsPerPixel / kCellTwips};
}

// Ends where f is undefined reach settleFrame as 0.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

void drawPolyline(const CurvePolyline& line, const GrapherState& state, GraphSurface& surface)
{
    const auto draw = [&](const CurvePoint& from, const CurvePoint& to) {
        drawCanvasSegment(surface, to_canvas_x(from.x, state), to_canvas_y(from.y, state), to_canvas_x(to.x, state),
                          to_canvas_y(to.y, state), kFormulaColour);
    };
    // The loop below draws nothing for a single point, so it is drawn as a zero-length segment.
    if (line.size() == 1) {
        draw(line.front(), line.front());  // an isolated point marks itself
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        draw(line[i - 1], line[i]);
    }
}

// Domain and value problems carry PlotError::None, and the problem alone makes drawn() false.
FormulaPlotOutcome problem(FormulaError error) { return {FormulaProblem{error, 0, 1}, PlotError::None}; }

}  // namespace

FormulaPlotOutcome plotFormula(const QString& typed, const BoxTexts& boxes, GrapherState& state,
                               GraphSurface& surface)
{
    CompileResult compiled = formula::compileFormula(typed);
    if (const auto* fault = std::get_if<FormulaProblem>(&compiled)) {
        return {*fault, PlotError::None};
    }
    CompiledFormula& formula = std::get<CompiledFormula>(compiled);
    const double xMin = readBoxNumberOrLeading(boxes.x_min);
    const double xMax = readBoxNumberOrLeading(boxes.x_max);
    // Negated so that a NaN end also counts as an empty domain.
    if (!(xMin < xMax)) {
        return problem(FormulaError::EmptyDomain);
    }
    const double largestX = std::max(std::abs(xMin), std::abs(xMax));
    GrapherState frame = state;  // the frame this plot draws in, once it is settled
    // Only x is fitted here, because the y unit waits for the sampled largest |y|.
    if (!state.scale_set) {
        const std::optional<Units> xOnly = fitUnits(largestX, 0.0);
        if (!xOnly) {
            return {std::nullopt, PlotError::Overflow};
        }
        frame.x_unit = xOnly->x_unit;
    }
    const VisibleSpan span = visibleSpan(frame);
    const double first = std::max(xMin, span.first);
    const double last = std::min(xMax, span.last);
    if (!(first <= last)) {
        // This reports success, although nothing is drawn and the state is unchanged.
        return {};  // the domain lies beside the canvas: nothing to see
    }
    // Converts the shown width to pixel columns: x values to cells, cells to twips, twips to
    // pixels.
    const double columns = (last / frame.x_unit - first / frame.x_unit) * kCellTwips / kCanvasTwipsPerPixel;
    const std::vector<CurvePoint> samples = formula::sampleFormula(formula, first, last, formula::curveSampleCount(columns));
    const std::optional<double> largestY = formula::showableLargestY(samples);
    if (!largestY) {
        return problem(FormulaError::NoFiniteValue);
    }
    const PlotEnds ends{xMin, xMax, finiteOrZero(formula.valueAt(xMin)), finiteOrZero(formula.valueAt(xMax))};
    // This is the first step that writes to state; it gets the real state, not the copy.
    if (!settleFrame(ends, *largestY, state, surface)) {
        return {std::nullopt, PlotError::Overflow};
    }
    surface.setDrawWidth(2);
    for (const CurvePolyline& line : formula::traceCurve(formula, samples, canvasView(state))) {
        drawPolyline(line, state, surface);
    }
    return {};
}

}  // namespace molan::grapher
