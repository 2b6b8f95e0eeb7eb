/*
 * Holds references to the equation state, the determinant settings and the dialogs, so each must
 * be owned elsewhere and outlive the window.
 */
#pragma once
// The equation solver window.

#include "EquationsState.h"
#include "ui/ToolWindow.h"

namespace molan {
class Dialogs;
}

namespace molan::equations {

class HlsWindow final : public ToolWindow {
    Q_OBJECT
public:
    HlsWindow(EquationsState& state, DeterminantSettings& determinant, Dialogs& dialogs);

private:
    void Form_Load();

    EquationsState& state_;
    DeterminantSettings& determinant_;
    Dialogs& dialogs_;
};

}  // namespace molan::equations
