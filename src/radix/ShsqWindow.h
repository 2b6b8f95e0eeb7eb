#pragma once
// The base converter window.

#include "ConverterState.h"
#include "ui/ToolWindow.h"

namespace molan {
class Dialogs;
}

namespace molan::radix {

class ShsqWindow final : public ToolWindow {
    Q_OBJECT
public:
    ShsqWindow(ConverterState& state, Dialogs& dialogs);

private:
    void Form_Load();

    ConverterState& state_;
    Dialogs& dialogs_;
};

}  // namespace molan::radix
