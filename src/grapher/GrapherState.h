#pragma once

namespace molan::grapher {

// The grapher's window-level variables; they outlive its controls.
struct GrapherState {
    // Catalogue index of the chosen curve family.
    int curve_type = 0;

    // The frame: 1 once a plot has fixed the units since opening or clearing.
    int scale_set = 0;
    double x_unit = 1.0;  // x units per grid cell
    double y_unit = 1.0;  // y units per grid cell

    // Ends of the last plot (for the circle and the point: the centre).
    double x_start = 0.0;
    double y_start = 0.0;
    double x_end = 0.0;
    double y_end = 0.0;
};

}  // namespace molan::grapher
