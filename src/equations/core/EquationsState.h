#pragma once

namespace molan::equations {

// The equation window's window-level variables; they outlive its controls.
struct EquationsState {
    int problemNo = 0;
};

// The determinant order; program-wide, so it survives closing the equation
// window.
struct DeterminantSettings {
    double detOrder = 0.0;
};

}  // namespace molan::equations
