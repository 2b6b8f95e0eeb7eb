#pragma once

namespace molan::equations {

// The equation window's window-level variables; they outlive its controls.
struct EquationsState {
    int problemNo = 0;
};

// The determinant order and its digit text; program-wide.
struct DeterminantSettings {
};

}  // namespace molan::equations
