#pragma once
// The plotting of each family, shared by the files that implement them.

#include "CoordinateFrame.h"
#include "Plotter.h"

#include <optional>

namespace molan::grapher {

// The box values a plot reads, each named after the box it comes from.
struct PlotInputs {
    std::optional<int> x_start_int;  // x_min to the nearest 16-bit integer
    double x_min = 0.0;              // x_min itself
    double x_max = 0.0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

PlotInputs readPlotInputs(const BoxTexts& boxes);

struct PlotContext {
    const PlotInputs& in;
    GrapherState& state;
    GraphSurface& surface;
};

// settleFrame on the context's state and surface.
inline bool settleFrame(const PlotEnds& ends, double largestY, PlotContext& context)
{
    return settleFrame(ends, largestY, context.state, context.surface);
}

// A segment between two (x, y) points of the graph, mapped to the canvas.
void drawGraphSegment(PlotContext& context, double x1, double y1, double x2, double y2, Rgb colour);

PlotOutcome plotLinear(PlotContext& context);
PlotOutcome plotQuadratic(PlotContext& context);
PlotOutcome plotReciprocalSum(PlotContext& context);
enum class Wave { Sine, Cosine };
PlotOutcome plotWave(PlotContext& context, Wave wave);
// The circle writes its horizontal extent into the domain boxes; the point does not.
enum class CircleExtent { Shown, NotShown };
PlotOutcome plotCircle(PlotContext& context, CircleExtent extent);
PlotOutcome plotEllipse(PlotContext& context);
PlotOutcome plotHyperbolaAxisY(PlotContext& context);
PlotOutcome plotHyperbolaAxisX(PlotContext& context);
PlotOutcome plotParabolaRight(PlotContext& context);
PlotOutcome plotParabolaLeft(PlotContext& context);
PlotOutcome plotVerticalLine(PlotContext& context);

inline PlotOutcome refused(PlotError why) { return {why, std::nullopt, std::nullopt}; }

}  // namespace molan::grapher
