#pragma once
// zuotu (作图, "draw the graph"): plots the family of the given catalogue index from the texts of the
// five input boxes into the current frame. On a fresh frame the plot fixes
// the units; later plots share them until the picture is cleared.
//
// A plot that cannot be carried out (a start outside the 16-bit range, values
// that leave the double range, a hyperbola without positive semi-axes) is
// refused before it changes anything: nothing drawn, the state as it was.

#include "GraphSurface.h"
#include "Catalogue.h"
#include "GrapherState.h"
#include "PlotChecks.h"

#include <QString>

#include <optional>

namespace molan::grapher {

enum class PlotRefusal {
    None,
    StartOutOfRange,  // x_min does not round to a 16-bit integer
    Overflow,         // the arithmetic leaves the double range
    AxesNotPositive,  // the x-axis hyperbola needs a > 0 and b > 0
};

struct PlotOutcome {
    PlotRefusal refusal = PlotRefusal::None;
    // The circle shows its horizontal extent in the domain boxes.
    std::optional<QString> xMinText;
    std::optional<QString> xMaxText;
};

PlotOutcome zuotu(CurveFamily n, const BoxTexts& boxes, GrapherState& state, GraphSurface& surface);

}  // namespace molan::grapher
