/*
 * Turns one press of 作图 into a plot. The five box texts are parsed into numbers, and the family
 * number picks one plot routine. Each routine works through a PlotContext that holds those
 * numbers, the grapher state and the drawing surface. settleFrame records a plot's ends and fixes
 * the units the first time, and drawGraphSegment maps graph points onto the canvas through those
 * units.
 */
#include "Plotter.h"

#include "Catalogue.h"
#include "PlotFamilies.h"

#include "base/NumberText.h"

#include <algorithm>
#include <cmath>

namespace molan::grapher {

// Each box is read by its leading number. x_start_int also keeps x_min rounded to a 16-bit whole
// number, and the plot routines check it before they start from it.
PlotInputs readPlotInputs(const BoxTexts& boxes)
{
    PlotInputs inputs;
    inputs.xMinValue = parseLeadingNumber(boxes.xMin);
    inputs.x_start_int = roundToInteger(inputs.xMinValue, IntWidth::Int16);
    inputs.xmax = parseLeadingNumber(boxes.xMax);
    inputs.a = parseLeadingNumber(boxes.a);
    inputs.b = parseLeadingNumber(boxes.b);
    inputs.c = parseLeadingNumber(boxes.c);
    return inputs;
}

bool settleFrame(const PlotEnds& ends, double largestY, PlotContext& context)
{
    if (!std::isfinite(ends.x_start) || !std::isfinite(ends.x_end) || !std::isfinite(ends.y_start) ||
        !std::isfinite(ends.y_end) || !std::isfinite(largestY)) {
        return false;
    }
    std::optional<Units> fitted;
    // Units are fitted only while no plot has set them, so later plots reuse the frame. A failed
    // fit returns before anything in the state is written.
    if (context.state.scale_set == 0) {
        fitted = fitUnits(std::max(std::abs(ends.x_start), std::abs(ends.x_end)), largestY);
        if (!fitted) {
            return false;
        }
    }
    context.state.x_start = ends.x_start;
    context.state.x_end = ends.x_end;
    context.state.y_start = ends.y_start;
    context.state.y_end = ends.y_end;
    if (fitted) {
        applyFittedUnits(*fitted, context.state, context.surface);
    }
    return true;
}

// Graph coordinates are turned into canvas twips through the current units. drawCanvasSegment then
// draws them, even when an end lies far off the canvas.
void drawGraphSegment(PlotContext& context, double x1, double y1, double x2, double y2, Rgb colour)
{
    const GrapherState& state = context.state;
    drawCanvasSegment(context.surface, to_canvas_x(x1, state), to_canvas_y(y1, state), to_canvas_x(x2, state),
                      to_canvas_y(y2, state), colour);
}

PlotOutcome zuotu(int n, const BoxTexts& boxes, GrapherState& state, GraphSurface& surface)
{
    // Every curve is drawn with a pen of width 2.
    surface.setDrawWidth(2);
    const PlotInputs inputs = readPlotInputs(boxes);
    PlotContext context{inputs, state, surface};
    // Sine and Cosine share plotWave, and Circle and Point share plotCircle; within each pair only
    // the flag passed differs.
    switch (n) {
    case family::Linear:
        return plotLinear(context);
    case family::Quadratic:
        return plotQuadratic(context);
    case family::ReciprocalSum:
        return plotReciprocalSum(context);
    case family::Sine:
        return plotWave(context, false);
    case family::Cosine:
        return plotWave(context, true);
    case family::Circle:
        return plotCircle(context, true);
    case family::Point:
        return plotCircle(context, false);
    case family::Ellipse:
        return plotEllipse(context);
    case family::HyperbolaAxisY:
        return plotHyperbolaAxisY(context);
    case family::HyperbolaAxisX:
        return plotHyperbolaAxisX(context);
    case family::ParabolaRight:
        return plotParabolaRight(context);
    case family::ParabolaLeft:
        return plotParabolaLeft(context);
    case family::VerticalLine:
        return plotVerticalLine(context);
    // A number with no case here plots nothing and returns an empty outcome, which carries no
    // error.
    default:
        return {};
    }
}

}  // namespace molan::grapher
