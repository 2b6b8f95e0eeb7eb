/*
 * Turns the five box texts into numbers once and dispatches to the family's plot function. That
 * function shares the numbers, the state and the surface through a PlotContext, and
 * drawGraphSegment is the common way those functions map graph points onto the canvas.
 */
#include "Plotter.h"

#include "Catalogue.h"
#include "PlotFamilies.h"

#include "base/BoxNumber.h"
#include "base/NumberText.h"

namespace molan::grapher {

PlotInputs readPlotInputs(const BoxTexts& boxes)
{
    PlotInputs inputs;
    inputs.x_min = readBoxNumberOrLeading(boxes.x_min);
    // Empty when x_min does not round to a 16-bit integer.
    inputs.x_start_int = roundToInteger(inputs.x_min, IntWidth::Int16);
    inputs.x_max = readBoxNumberOrLeading(boxes.x_max);
    inputs.a = readBoxNumberOrLeading(boxes.a_num);
    inputs.b = readBoxNumberOrLeading(boxes.b_num);
    inputs.c = readBoxNumberOrLeading(boxes.c_num);
    return inputs;
}

void drawGraphSegment(PlotContext& context, double x1, double y1, double x2, double y2, Rgb colour)
{
    // Maps with the state's units as they stand at the call, so segments drawn before the frame is
    // settled use the old units.
    const GrapherState& state = context.state;
    drawCanvasSegment(context.surface, to_canvas_x(x1, state), to_canvas_y(y1, state), to_canvas_x(x2, state),
                      to_canvas_y(y2, state), colour);
}

PlotOutcome zuotu(CurveFamily n, const BoxTexts& boxes, GrapherState& state, GraphSurface& surface)
{
    // Set before dispatch, so every family, even one that draws nothing, leaves the pen two pixels
    // wide.
    surface.setDrawWidth(2);
    const PlotInputs inputs = readPlotInputs(boxes);
    // The context refers to the local inputs, so it is valid only during this call.
    PlotContext context{inputs, state, surface};
    switch (n) {
    case CurveFamily::Linear:
        return plotLinear(context);
    case CurveFamily::Quadratic:
        return plotQuadratic(context);
    case CurveFamily::ReciprocalSum:
        return plotReciprocalSum(context);
    case CurveFamily::Sine:
        return plotWave(context, Wave::Sine);
    case CurveFamily::Cosine:
        return plotWave(context, Wave::Cosine);
    case CurveFamily::Circle:
        return plotCircle(context, CircleExtent::Shown);
    case CurveFamily::Point:
        return plotCircle(context, CircleExtent::NotShown);
    case CurveFamily::Ellipse:
        return plotEllipse(context);
    case CurveFamily::HyperbolaAxisY:
        return plotHyperbolaAxisY(context);
    case CurveFamily::HyperbolaAxisX:
        return plotHyperbolaAxisX(context);
    case CurveFamily::ParabolaRight:
        return plotParabolaRight(context);
    case CurveFamily::ParabolaLeft:
        return plotParabolaLeft(context);
    case CurveFamily::VerticalLine:
        return plotVerticalLine(context);
    // Both fall out of the switch to the default outcome: no error and no domain texts.
    case CurveFamily::EqualScale:
    case CurveFamily::TypedFunction:
        break;
    }
    // The equal-scale entry draws nothing; a typed function has a text of
    // its own and is plotted by plotFormula.
    return {};
}

}  // namespace molan::grapher
