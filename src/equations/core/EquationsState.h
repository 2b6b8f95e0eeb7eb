#pragma once

#include <QString>

namespace molan::equations {

// The equation window's window-level variables; they outlive its controls.
struct EquationsState {
    int problemNo = 0;
};

// The determinant order and its digit text ("123" for order 3); program-wide,
// so they survive closing the equation window.
struct DeterminantSettings {
    double detOrder = 0.0;
    QString detDigits;
};

}  // namespace molan::equations
