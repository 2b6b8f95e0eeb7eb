/*
 * Draws and labels the fixed graph frame and converts graph values to canvas twips. buxian lays
 * the grid and the axes. zuobiao writes tick labels from the units. settleFrame fixes the units
 * once per fresh frame through fitUnits. Segments go through drawCanvasSegment, which clips
 * far-off ends before toSingle narrows them to single precision.
 */
#include "CoordinateFrame.h"

#include "base/NumberText.h"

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
    surface.setDrawWidth(1);
    // Never on the axes themselves: the lines stop short of y = 2500 and x = 3300.
    for (double y = 100.0; y <= 2100.0; y += kCellTwips) {
        // Each y loop draws six lines, 400 twips apart, on its side of the x axis. The x loops
        // draw eight lines left of the y axis and seven right of it.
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
    // The axes are drawn after the grid, so they lie on top of it, and the pen stays at width 2
    // afterwards.
    surface.setDrawWidth(2);
    const Rgb black{0, 0, 0};
    surface.drawLine(0.0F, toSingle(kOriginY), toSingle(kGridRight), toSingle(kOriginY), black);
    surface.drawLine(toSingle(kOriginX), 0.0F, toSingle(kOriginX), toSingle(kGridBottom), black);
}

void zuobiao(TickMode quan, const GrapherState& state, GraphSurface& surface)
{
    TickLabels labels;
    // Blank mode leaves the labels as constructed. Scaled labels use the whole part of each unit;
    // with x_unit 2.7, the x labels read 2 to 14 and -2 to -14.
    if (quan == TickMode::Scaled) {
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
    // Adding one after the floor puts the last label beyond the value. For example, largestX 14
    // gives 14/7 = 2, so x_unit is 3 and the labels reach 21.
    const Units units{floorToInteger(largestX / kLabelledCellsX) + 1.0,
                      floorToInteger(largestY / kLabelledCellsY) + 1.0};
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

bool settleFrame(const PlotEnds& ends, double largestY, GrapherState& state, GraphSurface& surface)
{
    if (!std::isfinite(ends.x_start) || !std::isfinite(ends.x_end) || !std::isfinite(ends.y_start) ||
        !std::isfinite(ends.y_end) || !std::isfinite(largestY)) {
        return false;
    }
    std::optional<Units> fitted;
    // Tick labels are written only here, when units are fitted.
    if (!state.scale_set) {
        fitted = fitUnits(std::max(std::abs(ends.x_start), std::abs(ends.x_end)), largestY);
        if (!fitted) {
            return false;
        }
    }
    state.x_start = ends.x_start;
    state.x_end = ends.x_end;
    state.y_start = ends.y_start;
    state.y_end = ends.y_end;
    if (fitted) {
        state.x_unit = fitted->x_unit;
        state.y_unit = fitted->y_unit;
        state.scale_set = true;
        zuobiao(TickMode::Scaled, state, surface);
    }
    return true;
}

// For example, x 2.5 with x_unit 1 lands at 3300 + 400·2.5 = 4300 twips.
double to_canvas_x(double x, const GrapherState& state) { return kOriginX + kCellTwips * (x / state.x_unit); }

// y is negated because canvas y grows downward; y 1 with y_unit 2 gives 2500 − 200 = 2300.
double to_canvas_y(double y, const GrapherState& state) { return kOriginY + kCellTwips * (-(y / state.y_unit)); }

namespace {

// Far beyond the canvas, yet singles there still step by 1/16 twip.
constexpr double kSegmentReach = 1e6;

bool withinReach(double twips) { return std::abs(twips) <= kSegmentReach; }

// Liang-Barsky: narrows [enter, leave] to where start + t·delta <= limit
// holds (with the signs folded into delta and limit); false when empty.
bool narrow(double delta, double limit, double& enter, double& leave)
{
    // A segment parallel to this edge is kept or dropped whole, depending on which side of the
    // edge its start lies.
    if (delta == 0.0) {
        return limit >= 0.0;
    }
    const double t = limit / delta;
    if (delta < 0.0) {
        enter = std::max(enter, t);
    } else {
        leave = std::min(leave, t);
    }
    return enter <= leave;
}

}  // namespace

void drawCanvasSegment(GraphSurface& surface, double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    const bool finite = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
    if (!finite || (withinReach(x1) && withinReach(y1) && withinReach(x2) && withinReach(y2))) {
        // The canvas skips a shape with a non-finite end.
        surface.drawLine(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2), colour);
        return;
    }
    // Halved, so no difference of two doubles can overflow.
    const double startX = x1 / 2.0;
    const double startY = y1 / 2.0;
    const double deltaX = x2 / 2.0 - startX;
    const double deltaY = y2 / 2.0 - startY;
    const double half = kSegmentReach / 2.0;
    double enter = 0.0;
    double leave = 1.0;
    // These are the four edges of the square |x|, |y| ≤ 1e6, in halved units. For example, (0,0)
    // to (4e6,0) halves to deltaX 2e6. The right edge sets leave to 0.25, and the drawn end
    // becomes 1e6.
    if (!(narrow(-deltaX, startX + half, enter, leave) && narrow(deltaX, half - startX, enter, leave) &&
          narrow(-deltaY, startY + half, enter, leave) && narrow(deltaY, half - startY, enter, leave))) {
        return;
    }
    // An end that needed no clipping is used exactly, without any halving or rescaling error.
    const double fromX = enter == 0.0 ? x1 : 2.0 * (startX + enter * deltaX);
    const double fromY = enter == 0.0 ? y1 : 2.0 * (startY + enter * deltaY);
    const double toX = leave == 1.0 ? x2 : 2.0 * (startX + leave * deltaX);
    const double toY = leave == 1.0 ? y2 : 2.0 * (startY + leave * deltaY);
    surface.drawLine(toSingle(fromX), toSingle(fromY), toSingle(toX), toSingle(toY), colour);
}

float toSingle(double twips)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isfinite(twips)) {
        // Finite values are clamped; for example, 1e39 becomes the largest single. Infinities and
        // NaN reach the cast unchanged.
        twips = std::clamp(twips, -largest, largest);
    }
    return static_cast<float>(twips);
}

}  // namespace molan::grapher
