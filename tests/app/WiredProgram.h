#pragma once
// The program's windows wired as main wires them, against a screen whose
// free area the test chooses (and may change before opening a window).

#include "app/AppWiring.h"
#include "app/ProgramState.h"
#include "app/WindowRegistry.h"
#include "support/ScriptedDialogs.h"
#include "ui/ToolWindow.h"

#include <QRect>
#include <QWidget>

namespace molan::test {

struct WiredProgram {
    explicit WiredProgram(QSize screenRoom) : room(screenRoom), registry([] {})
    {
        registry.setScreenRoom([this] { return QRect(roomOrigin, room); });
        wireWindows(registry, state, dialogs);
    }

    QWidget* open(WindowKind kind)
    {
        registry.showWindow(kind);
        return registry.window(kind);
    }

    QSize room;
    QPoint roomOrigin;  // where the free area starts: below a top panel, say
    ScriptedDialogs dialogs;
    ProgramState state;
    WindowRegistry registry;
};

}  // namespace molan::test
