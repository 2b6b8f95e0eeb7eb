#pragma once

namespace molan::grapher {

// The grapher's window-level variables; they outlive its controls.
struct GrapherState {
    int curve_type = 0;
};

}  // namespace molan::grapher
