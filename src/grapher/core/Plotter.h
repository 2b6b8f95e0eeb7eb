#pragma once
// zuotu (作图, "draw the graph"): plots one curve family from the texts of
// the five input boxes into the current frame, with a pen two pixels wide. On
// a fresh frame the plot fixes the units (settleFrame); later plots share them
// until the picture is cleared. The circle and the point are the exception:
// they need equal units and, on a fresh frame or one whose units differ,
// clear the picture and redraw the frame with equal ones. The equal-scale entry draws nothing here,
// and the typed function is plotted by plotFormula (FormulaPlot.h).
//
// A plot that cannot be carried out (a start outside the 16-bit range, values
// that leave the double range, a hyperbola without positive semi-axes) is
// refused before it draws anything or changes the state.

#include "GraphSurface.h"
#include "Catalogue.h"
#include "GrapherState.h"
#include "PlotChecks.h"

#include <QString>

#include <optional>

namespace molan::grapher {

// Why a plot was refused.
enum class PlotError {
    None,
    StartOutOfRange,  // x_min does not round to a 16-bit integer
    Overflow,         // the arithmetic leaves the double range
    AxesNotPositive,  // the x-axis hyperbola needs a > 0 and b > 0
};

struct PlotOutcome {
    PlotError error = PlotError::None;
    // The circle shows its horizontal extent in the domain boxes.
    std::optional<QString> xMinText;
    std::optional<QString> xMaxText;
};

PlotOutcome zuotu(CurveFamily n, const BoxTexts& boxes, GrapherState& state, GraphSurface& surface);

}  // namespace molan::grapher
