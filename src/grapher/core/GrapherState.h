#pragma once
// The grapher's window-level variables; they outlive its controls.

#include "Catalogue.h"

namespace molan::grapher {

struct GrapherState {
    // The chosen curve family.
    CurveFamily curve_type = CurveFamily::Linear;

    // The frame: set once a plot has fixed the units since opening or clearing.
    bool scale_set = false;
    double x_unit = 1.0;  // x units per grid cell
    double y_unit = 1.0;  // y units per grid cell

    // Ends of the last plot (for the circle and the point: the centre).
    double x_start = 0.0;
    double y_start = 0.0;
    double x_end = 0.0;
    double y_end = 0.0;
};

}  // namespace molan::grapher
