// The function graphs: straight line, parabola, reciprocal sum, sine, cosine.
#include "PlotFamilies.h"
#include "Sampling.h"

#include <algorithm>
#include <cmath>

namespace molan::grapher {
namespace {

constexpr Rgb kLinearColour{0, 0, 255};
constexpr Rgb kQuadraticColour{0, 0, 225};
constexpr Rgb kReciprocalColour{0, 255, 0};
constexpr Rgb kWaveColour{255, 0, 0};

// Distance from the pole the reciprocal sum keeps.
constexpr double kPoleGap = 0.1;

double largerMagnitude(double first, double second) { return std::max(std::abs(first), std::abs(second)); }

// Segments from (t, f(t)) to (t + step, f(t + step)) along the plot's range.
template <typename Curve>
void drawSampledCurve(PlotContext& context, Curve curve, Rgb colour)
{
    const double step = sampleStep(context.state);
    walkSamples(context.state.x_start, context.state.x_end, context.state, [&](double& t) {
        drawGraphSegment(context, t, curve(t), t + step, curve(t + step), colour);
        return true;
    });
}

// The ends of a function graph over the typed x_min..xmax, recorded, and the
// frame fitted to them when it is fresh (largestY sizes the y axis). The curve
// covers exactly the domain typed: starting at x_min rounded to a whole
// number drew outside it, or into the pole it excluded.
template <typename Curve, typename LargestY>
PlotOutcome settleFunction(PlotContext& context, Curve curve, LargestY largestY)
{
    if (!context.in.x_start_int) {
        return refused(PlotError::StartOutOfRange);
    }
    const double xStart = context.in.x_min;
    const PlotEnds ends{xStart, context.in.x_max, curve(xStart), curve(context.in.x_max)};
    if (!settleFrame(ends, largestY(ends), context)) {
        return refused(PlotError::Overflow);
    }
    return {};
}

// f(x) = a/x + b·x; undefined at the pole.
std::optional<double> reciprocalSum(double a, double b, double x)
{
    if (x == 0.0) {
        return std::nullopt;
    }
    return a / x + b * x;
}

}  // namespace

PlotOutcome plotLinear(PlotContext& context)
{
    const double a = context.in.a;
    const double b = context.in.b;
    const auto line = [a, b](double x) { return a * x + b; };
    const PlotOutcome outcome = settleFunction(context, line, [](const PlotEnds& ends) {
        return largerMagnitude(ends.y_start, ends.y_end);
    });
    if (outcome.error == PlotError::None) {
        // A straight line needs no sampling, whatever the frame.
        const GrapherState& state = context.state;
        drawGraphSegment(context, state.x_start, state.y_start, state.x_end, state.y_end, kLinearColour);
    }
    return outcome;
}

PlotOutcome plotQuadratic(PlotContext& context)
{
    const double a = context.in.a;
    const double b = context.in.b;
    const double c = context.in.c;
    const auto parabola = [a, b, c](double x) { return a * (x * x) + b * x + c; };
    const double vertex = (4.0 * a * c - b * b) / (4.0 * a);
    // The vertex sizes the y axis even when it lies outside the domain.
    const PlotOutcome outcome = settleFunction(context, parabola, [vertex](const PlotEnds& ends) {
        return std::max(std::abs(vertex), largerMagnitude(ends.y_start, ends.y_end));
    });
    if (outcome.error == PlotError::None) {
        drawSampledCurve(context, parabola, kQuadraticColour);
    }
    return outcome;
}

PlotOutcome plotWave(PlotContext& context, Wave kind)
{
    const double a = context.in.a;
    const double b = context.in.b;
    const bool cosine = kind == Wave::Cosine;
    const auto wave = [a, b, cosine](double x) { return cosine ? a * std::cos(b * x) : a * std::sin(b * x); };
    const PlotOutcome outcome = settleFunction(context, wave, [a](const PlotEnds&) { return std::abs(a); });
    if (outcome.error == PlotError::None) {
        drawSampledCurve(context, wave, kWaveColour);
    }
    return outcome;
}

PlotOutcome plotReciprocalSum(PlotContext& context)
{
    if (!context.in.x_start_int) {
        return refused(PlotError::StartOutOfRange);
    }
    const double a = context.in.a;
    const double b = context.in.b;
    const double xStart = std::abs(context.in.x_min) < kPoleGap ? kPoleGap : context.in.x_min;
    double xEnd = context.in.x_max;
    if (std::abs(xEnd) < kPoleGap) {
        xEnd = xEnd >= 0.0 ? kPoleGap : -kPoleGap;
    }
    // Neither end lies on the pole any more.
    const PlotEnds ends{xStart, xEnd, *reciprocalSum(a, b, xStart), *reciprocalSum(a, b, xEnd)};
    const bool spansPole = xStart < 0.0 && 0.0 < xEnd;
    const double largestY =
        spansPole ? std::abs(*reciprocalSum(a, b, kPoleGap)) : largerMagnitude(ends.y_start, ends.y_end);
    if (!settleFrame(ends, largestY, context)) {
        return refused(PlotError::Overflow);
    }
    const double step = sampleStep(context.state);
    walkSamples(xStart, xEnd, context.state, [&](double& t) {
        if (std::abs(t) < kPoleGap) {
            if (xEnd <= kPoleGap) {
                return false;
            }
            t = kPoleGap;
        }
        // The far end can land exactly on the pole; that segment is left out.
        if (const auto farY = reciprocalSum(a, b, t + step)) {
            drawGraphSegment(context, t, *reciprocalSum(a, b, t), t + step, *farY, kReciprocalColour);
        }
        return true;
    });
    return {};
}

}  // namespace molan::grapher
