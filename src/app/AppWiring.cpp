/*
 * Installs a factory for each of five window kinds, each building its window on the run-wide state
 * and the shared dialogs, plus the feed through which an already open explorer takes a new
 * function. The lambdas capture registry, state and dialogs by reference, so all three must
 * outlive every window the registry builds.
 */
#include "AppWiring.h"

#include "calculator/window/JsqWindow.h"
#include "equations/window/HlsWindow.h"
#include "explorer/window/ExplorerWindow.h"
#include "grapher/window/HstWindow.h"
#include "radix/window/ShsqWindow.h"

namespace molan {

void wireWindows(WindowRegistry& registry, ProgramState& state, Dialogs& dialogs)
{
    registry.setFactory(WindowKind::Calculator, [&registry, &state, &dialogs] {
        return new calculator::JsqWindow(state.calculator, state.dmsCycle, registry, dialogs);
    });
    registry.setFactory(WindowKind::Equations, [&state, &dialogs] {
        return new equations::HlsWindow(state.equations, state.determinant, dialogs);
    });
    registry.setFactory(WindowKind::Grapher, [&registry, &state, &dialogs] {
        return new grapher::HstWindow(state.grapher, registry, dialogs);
    });
    registry.setFactory(WindowKind::Explorer, [&registry, &dialogs] {
        // explorerFirstRow is read while the factory runs, and showExplorer sets it just before
        // showWindow and clears it just after.
        return new explorer::ExplorerWindow(dialogs, registry.explorerFirstRow());
    });
    registry.setExplorerFeed([](ToolWindow* explorer, const QString& function) {
        // The cast holds because the registry hands the feed only the window it keeps for
        // WindowKind::Explorer.
        static_cast<explorer::ExplorerWindow*>(explorer)->showFunction(function);
    });
    registry.setFactory(WindowKind::Converter,
                        [&state, &dialogs] { return new radix::ShsqWindow(state.converter, dialogs); });
}

}  // namespace molan
