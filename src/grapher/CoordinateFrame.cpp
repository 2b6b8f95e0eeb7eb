/*
 * Draws the grid and the two axes in twips, fills the tick labels from the units in GrapherState,
 * fits units to the largest values to be shown, and maps graph coordinates to canvas twips.
 * applyFittedUnits stores the units before calling zuobiao, so the labels match the scale that
 * to_canvas_x and to_canvas_y then use.
 */
#include "CoordinateFrame.h"

#include "app/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace molan::grapher {
namespace {

constexpr double kGridRight = 6500.0;
constexpr double kGridBottom = 5200.0;

void drawGridLine(GraphSurface& surface, double x1, double y1, double x2, double y2)
{
    surface.drawLine(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2), std::nullopt);
}

}  // namespace

void buxian(GraphSurface& surface)
{
    // The grid is drawn one pixel wide with no colour, and then the axes are drawn two pixels wide
    // in black over it.
    surface.setDrawWidth(1);
    // Never on the axes themselves: the lines stop short of y = 2500 and x = 3300.
    for (double y = 100.0; y <= 2100.0; y += kCellTwips) {
        drawGridLine(surface, 0.0, y, kGridRight, y);
    }
    for (double y = 2900.0; y <= 4900.0; y += kCellTwips) {
        drawGridLine(surface, 0.0, y, kGridRight, y);
    }
    for (double x = 100.0; x <= 2900.0; x += kCellTwips) {
        drawGridLine(surface, x, 0.0, x, kGridBottom);
    }
    for (double x = 3700.0; x <= 6100.0; x += kCellTwips) {
        drawGridLine(surface, x, 0.0, x, kGridBottom);
    }
    surface.setDrawWidth(2);
    const Rgb black{0, 0, 0};
    surface.drawLine(0.0F, toSingle(kOriginY), toSingle(kGridRight), toSingle(kOriginY), black);
    surface.drawLine(toSingle(kOriginX), 0.0F, toSingle(kOriginX), toSingle(kGridBottom), black);
}

void zuobiao(int quan, const GrapherState& state, GraphSurface& surface)
{
    TickLabels labels;
    // With quan 0 the labels stay a fresh TickLabels, so showing them still overwrites whatever
    // the widgets held.
    if (quan != 0) {
        const double xStep = floorToInteger(state.x_unit);
        const double yStep = floorToInteger(state.y_unit);
        for (int i = 1; i <= kLabelledCellsX; ++i) {
            labels.fx[i] = formatNumber(xStep * -i);
            labels.x[i] = formatNumber(xStep * i);
        }
        for (int i = 1; i <= kLabelledCellsY; ++i) {
            labels.fy[i] = formatNumber(yStep * -i);
            labels.y[i] = formatNumber(yStep * i);
        }
    }
    surface.showTickLabels(labels);
}

std::optional<Units> fitUnits(double largestX, double largestY)
{
    const Units units{floorToInteger(largestX / kLabelledCellsX) + 1.0,
                      floorToInteger(largestY / kLabelledCellsY) + 1.0};
    // Units whose outermost label would overflow to infinity are refused, so a caller gets nothing
    // instead of an axis of infinite labels.
    if (!labelsFinite(units)) {
        return std::nullopt;
    }
    return units;
}

bool labelsFinite(const Units& units)
{
    return std::isfinite(floorToInteger(units.x_unit) * kLabelledCellsX) &&
           std::isfinite(floorToInteger(units.y_unit) * kLabelledCellsY);
}

void applyFittedUnits(const Units& units, GrapherState& state, GraphSurface& surface)
{
    state.x_unit = units.x_unit;
    state.y_unit = units.y_unit;
    state.scale_set = 1;
    zuobiao(1, state, surface);
}

double to_canvas_x(double x, const GrapherState& state) { return kOriginX + kCellTwips * (x / state.x_unit); }

// y is negated because canvas y grows downward: y = 2·y_unit lands at kOriginY − 2·kCellTwips,
// above the origin.
double to_canvas_y(double y, const GrapherState& state) { return kOriginY + kCellTwips * (-(y / state.y_unit)); }

float toSingle(double twips)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Finite values are clamped into float range so the cast never turns a huge twip value into an
    // infinity; NaN and infinities pass through unchanged.
    if (std::isfinite(twips)) {
        twips = std::clamp(twips, -largest, largest);
    }
    return static_cast<float>(twips);
}

}  // namespace molan::grapher
