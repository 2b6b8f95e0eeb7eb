/*
 * The window keeps references to the shared grapher state, the window registry and the dialogs, so
 * all three must outlive it.
 */
#pragma once
// The function grapher window.

#include "GrapherState.h"
#include "ui/ToolWindow.h"

namespace molan {
class Dialogs;
class WindowRegistry;
}  // namespace molan

namespace molan::grapher {

class HstWindow final : public ToolWindow {
    Q_OBJECT
public:
    HstWindow(GrapherState& state, WindowRegistry& registry, Dialogs& dialogs);

    void sisuanqi_Click();

private:
    void Form_Load();

    GrapherState& state_;
    WindowRegistry& registry_;
    Dialogs& dialogs_;
};

}  // namespace molan::grapher
