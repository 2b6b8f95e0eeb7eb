#include "JsqWindow.h"

#include "KeyboardShortcuts.h"

#include <QKeyEvent>
#include <QPushButton>

namespace molan::calculator {

void JsqWindow::installKeyboardShortcuts()
{
    for (QPushButton* key : findChildren<QPushButton*>()) {
        key->setToolTip(shortcutHint(key->objectName()));
        // Keys reach the window even while a keypad button has the focus
        // (Space would otherwise press the focused button).
        key->installEventFilter(this);
    }
}

bool JsqWindow::pressShortcutKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString control = keypadControlForKey(event.key(), event.text());
    auto* key = control.isEmpty() ? nullptr : findChild<QPushButton*>(control);
    if (key == nullptr) {
        return false;
    }
    key->click();
    return true;
}

bool JsqWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && pressShortcutKey(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void JsqWindow::keyPressEvent(QKeyEvent* event)
{
    if (!pressShortcutKey(*event)) {
        ToolWindow::keyPressEvent(event);
    }
}

}  // namespace molan::calculator
