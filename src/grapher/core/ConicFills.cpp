// The regions between the two halves of a conic, filled with one vertical
// stroke per sampling step, and the vertical line drawn as a steep hyperbola.
#include "PlotFamilies.h"
#include "Sampling.h"

#include "base/NumberText.h"

#include <algorithm>
#include <cmath>

namespace molan::grapher {
namespace {

constexpr Rgb kFillColour{255, 255, 0};
constexpr Rgb kVerticalLineColour{0, 0, 255};
// The vertical line is the hyperbola y²/a² − x²/b² = 1 with both of these.
constexpr double kVerticalLineAxis = 1000000.0;

// factor·√radicand, the upper half-height of a sample; none where the
// radicand is negative and the conic has no point (the stroke is left out).
std::optional<double> halfHeight(double factor, double radicand)
{
    if (radicand < 0.0) {
        return std::nullopt;
    }
    return factor * std::sqrt(radicand);
}

// An end without a real ordinate does not size the y axis.
double endOrdinate(std::optional<double> height) { return height.value_or(0.0); }

PlotEnds endsOf(double xStart, double xEnd, const auto& half)
{
    return {xStart, xEnd, endOrdinate(half(xStart)), endOrdinate(half(xEnd))};
}

bool settleFill(const PlotEnds& ends, PlotContext& context)
{
    return settleFrame(ends, std::max(std::abs(ends.y_start), std::abs(ends.y_end)), context);
}

// From the upper point at xTop down to the lower point at xBottom, then along
// the lower branch to xBottom (a single point when the two x are equal).
void drawStroke(PlotContext& context, double xTop, double xBottom, double height, Rgb colour)
{
    const GrapherState& state = context.state;
    const double top = to_canvas_x(xTop, state);
    const double bottom = to_canvas_x(xBottom, state);
    const double upper = to_canvas_y(height, state);
    const double lower = to_canvas_y(-height, state);
    drawCanvasSegment(context.surface, top, upper, bottom, lower, colour);
    drawCanvasSegment(context.surface, top, lower, bottom, lower, colour);
}

// Upright strokes at every sample from start to end.
void fillUpright(PlotContext& context, double start, double end, const auto& half)
{
    walkSamples(start, end, context.state, [&](double& t) {
        if (const auto height = half(t)) {
            drawStroke(context, t, t, *height, kFillColour);
        }
        return true;
    });
}

// y²/a² − x²/b² = 1: strokes slanted by one step, the height taken one step on.
PlotOutcome fillHyperbolaAxisY(PlotContext& context, double a, double b, double xStart, double xEnd, Rgb colour)
{
    const auto half = [a, b](double x) { return halfHeight(a, 1.0 + x * x / (b * b)); };
    if (!settleFill(endsOf(xStart, xEnd, half), context)) {
        return refused(PlotError::Overflow);
    }
    const double step = sampleStep(context.state);
    walkSamples(xStart, xEnd, context.state, [&](double& t) {
        const double next = t + step;
        if (const auto height = half(next)) {
            drawStroke(context, t, next, *height, colour);
        }
        return true;
    });
    return {};
}

}  // namespace

PlotOutcome plotEllipse(PlotContext& context)
{
    if (!context.in.x_start_int) {
        return refused(PlotError::StartOutOfRange);
    }
    const double a = context.in.a;
    const double b = context.in.b;
    const auto half = [a, b](double x) { return halfHeight(b, 1.0 - x * x / (a * a)); };
    const PlotEnds ends = endsOf(*context.in.x_start_int, context.in.x_max, half);
    if (!settleFill(ends, context)) {
        return refused(PlotError::Overflow);
    }
    fillUpright(context, ends.x_start, ends.x_end, half);
    return {};
}

PlotOutcome plotHyperbolaAxisY(PlotContext& context)
{
    if (!context.in.x_start_int) {
        return refused(PlotError::StartOutOfRange);
    }
    return fillHyperbolaAxisY(context, context.in.a, context.in.b, *context.in.x_start_int, context.in.x_max,
                              kFillColour);
}

PlotOutcome plotVerticalLine(PlotContext& context)
{
    return fillHyperbolaAxisY(context, kVerticalLineAxis, kVerticalLineAxis, context.in.x_min, context.in.x_max,
                              kVerticalLineColour);
}

PlotOutcome plotHyperbolaAxisX(PlotContext& context)
{
    if (!context.in.x_start_int) {
        return refused(PlotError::StartOutOfRange);
    }
    const double a = context.in.a;
    const double b = context.in.b;
    // Checked first: a vertex too far out to round would otherwise hide this reason.
    if (a <= 0.0 || b <= 0.0) {
        return refused(PlotError::AxesNotPositive);
    }
    // A domain end between the branches is pushed out to the nearer vertex.
    double xStart = *context.in.x_start_int;
    if (-a < xStart && xStart < a) {
        const auto vertex = roundToInteger(a, IntWidth::Int16);
        if (!vertex) {
            return refused(PlotError::Overflow);
        }
        xStart = *vertex;
    }
    double xEnd = context.in.x_max;
    if (-a < xEnd && xEnd < a) {
        xEnd = a;
    }
    const auto half = [a, b](double x) { return halfHeight(b, x * x / (a * a) - 1.0); };
    const PlotEnds ends = endsOf(xStart, xEnd, half);
    if (!settleFill(ends, context)) {
        return refused(PlotError::Overflow);
    }
    // The left branch always ends at −a and the right one always starts at a.
    fillUpright(context, ends.x_start, -a, half);
    fillUpright(context, a, ends.x_end, half);
    return {};
}

PlotOutcome plotParabolaRight(PlotContext& context)
{
    const double a = context.in.a;
    const auto half = [a](double x) { return halfHeight(1.0, 2.0 * a * x); };
    const PlotEnds ends{0.0, context.in.x_max, 0.0, endOrdinate(half(context.in.x_max))};
    if (!settleFill(ends, context)) {
        return refused(PlotError::Overflow);
    }
    fillUpright(context, 0.0, ends.x_end, half);
    return {};
}

PlotOutcome plotParabolaLeft(PlotContext& context)
{
    if (!context.in.x_start_int) {
        return refused(PlotError::StartOutOfRange);
    }
    const double a = context.in.a;
    const auto half = [a](double x) { return halfHeight(1.0, -2.0 * a * x); };
    const double xStart = *context.in.x_start_int;
    const PlotEnds ends{xStart, 0.0, endOrdinate(half(xStart)), 0.0};
    if (!settleFill(ends, context)) {
        return refused(PlotError::Overflow);
    }
    // The strokes start at the typed value itself, not the rounded one.
    fillUpright(context, context.in.x_min, 0.0, half);
    return {};
}

}  // namespace molan::grapher
