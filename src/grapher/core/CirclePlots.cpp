// The circle and the point: both insist on a frame whose x and y cells are
// worth the same and convert the frame (clearing the picture) when it is not.
#include "PlotFamilies.h"

#include "base/NumberText.h"
#include "base/NumericRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace molan::grapher {
namespace {

constexpr Rgb kCircleColour{0, 0, 0};

// One unit for both axes; 6 cells (the y axis's count) cover the circle both ways.
double equalUnit(double a, double b, double c)
{
    const double fa = floorToInteger(a);
    const double fb = floorToInteger(b);
    const double fc = floorToInteger(c);
    const double extent =
        std::max({std::abs(fc + fa), std::abs(fa - fc), std::abs(fc + fb), std::abs(fb - fc)});
    return floorToInteger(extent / kLabelledCellsY) + 1.0;
}

}  // namespace

PlotOutcome plotCircle(PlotContext& context, CircleExtent extent)
{
    const bool showExtent = extent == CircleExtent::Shown;
    const double a = context.in.a;
    const double b = context.in.b;
    const double c = context.in.c;
    GrapherState& state = context.state;
    const double left = a - c;
    const double right = a + c;
    if (showExtent && (!std::isfinite(left) || !std::isfinite(right))) {
        return refused(PlotError::Overflow);
    }
    const bool needsEqualFrame = !state.scale_set || state.x_unit != state.y_unit;
    const double unit = needsEqualFrame ? equalUnit(a, b, c) : state.x_unit;
    if (!labelsFinite({unit, unit})) {
        return refused(PlotError::Overflow);
    }
    GrapherState equalFrame;
    equalFrame.x_unit = unit;
    equalFrame.y_unit = unit;
    const double centreX = to_canvas_x(a, equalFrame);
    const double centreY = to_canvas_y(b, equalFrame);
    const double radius = kCellTwips * (c / unit);
    // The canvas takes single precision; a circle beyond it cannot be placed.
    if (!fitsSingle(centreX) || !fitsSingle(centreY) || !fitsSingle(radius)) {
        return refused(PlotError::Overflow);
    }

    state.x_start = a;
    state.y_start = b;
    if (needsEqualFrame) {
        context.surface.clearCanvas();
        buxian(context.surface);
        state.x_unit = unit;
        state.y_unit = unit;
        state.scale_set = true;
    }
    zuobiao(TickMode::Scaled, state, context.surface);
    context.surface.drawCircle(static_cast<float>(centreX), static_cast<float>(centreY), static_cast<float>(radius),
                               kCircleColour);
    if (!showExtent) {
        return {};
    }
    return {PlotError::None, formatNumberLed(left), formatNumberLed(right)};
}

}  // namespace molan::grapher
