#pragma once
// The fixed frame every graph is drawn on (buxian draws it, zuobiao labels
// it): on the 6600 × 5265-twip canvas, a grid of 400-twip cells about the
// origin at canvas (3300, 2500), 7 labelled cells right and left of the y axis
// and 6 above and below the x axis. Only the value of a cell (the units)
// changes.
//
//   fitUnits(5, 9)  -> x_unit 1, y_unit 2   (labels 1..7 and 2..12)
//   fitUnits(7, 0)  -> x_unit 2, y_unit 1

#include "GrapherState.h"
#include "GraphSurface.h"

#include <optional>

namespace molan::grapher {

// The canvas Picture1, and the twips one of its pixels covers.
inline constexpr int kCanvasWidthTwips = 6600;
inline constexpr int kCanvasHeightTwips = 5265;
inline constexpr double kCanvasTwipsPerPixel = 15.0;

inline constexpr double kOriginX = 3300.0;
inline constexpr double kOriginY = 2500.0;
inline constexpr double kCellTwips = 400.0;
inline constexpr int kLabelledCellsX = 7;
inline constexpr int kLabelledCellsY = 6;

struct Units {
    double x_unit = 1.0;
    double y_unit = 1.0;
};

// buxian (布线, "lay the lines"): the thin grid, then the two thick axes;
// leaves the pen at width 2.
void buxian(GraphSurface& surface);

// Which texts zuobiao writes: blank tick labels, or the multiples of the
// whole parts of the current units.
enum class TickMode { Blank, Scaled };

// zuobiao (坐标, "coordinates"): writes the tick labels beside the grid.
void zuobiao(TickMode quan, const GrapherState& state, GraphSurface& surface);

// Units that show at least X and Y inside the labelled cells; none when a
// unit or a label value would leave the double range.
std::optional<Units> fitUnits(double largestX, double largestY);
// Units whose labels can all be written as finite numbers.
bool labelsFinite(const Units& units);

// Where a plot's curve starts and ends; the state keeps them for later plots.
struct PlotEnds {
    double x_start = 0.0;
    double x_end = 0.0;
    double y_start = 0.0;
    double y_end = 0.0;
};

// Every plot's one way to the units. Records the ends and, when no plot has
// fixed the units yet, fits them (fitUnits) to the larger |x| of the ends and
// largestY, sets scale_set and labels the ticks. False, with nothing changed,
// when a value has left the double range.
bool settleFrame(const PlotEnds& ends, double largestY, GrapherState& state, GraphSurface& surface);

double to_canvas_x(double x, const GrapherState& state);
double to_canvas_y(double y, const GrapherState& state);

// A canvas position in the single precision the canvas takes; finite values
// beyond its range become the largest single.
float toSingle(double twips);

// Draws the segment between two canvas positions given in double precision.
// An end beyond a million twips is first moved along the segment to that
// distance, so the single-precision ends keep the segment's course; a segment
// that passes nowhere near the canvas is left out.
void drawCanvasSegment(GraphSurface& surface, double x1, double y1, double x2, double y2, std::optional<Rgb> colour);

}  // namespace molan::grapher
