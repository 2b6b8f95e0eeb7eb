// The keyboard: typed characters and keys without text press keypad keys by
// the keyboard forms of the key table. A key that has the focus (reached by
// Tab) is pressed by Space or Enter like any button; elsewhere Space is → and
// Enter is 计算.

#include "JsqWindow.h"

#include <QKeyEvent>
#include <QPushButton>

namespace molan::calculator {

void JsqWindow::installKeyboard()
{
    // Keys take the focus from Tab only: a mouse click leaves it where it
    // was, so Enter after clicking 5 still means 计算.
    setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* key : keys_) {
        key->setFocusPolicy(Qt::TabFocus);
        // Keys typed while a keypad button has the focus reach the window.
        key->installEventFilter(this);
        // A key held down ends an exponent being typed, clicked or not.
        connect(key, &QPushButton::pressed, this, [this] {
            session_.settleExponent();
            showDisplay();
        });
    }
    setFocus();
}

bool JsqWindow::pressNamedKey(QObject* focused, NamedKey named)
{
    auto* focusedKey = qobject_cast<QPushButton*>(focused);
    if (focusedKey != nullptr && focusedKey->hasFocus() && (named == NamedKey::Space || named == NamedKey::Enter)) {
        focusedKey->click();
        return true;
    }
    const bool pressed = session_.pressNamed(named);
    showSession();
    return pressed;
}

bool JsqWindow::pressKeyFor(QObject* focused, const QKeyEvent& event)
{
    if (handleClipboardKey(event) || handleExactValueKey(event)) {
        return true;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    if (const NamedKey named = namedKeyFor(event.key()); named != NamedKey::None) {
        return pressNamedKey(focused, named);
    }
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.front().isPrint()) {
        return false;  // Tab and other keys that move the focus
    }
    const bool taken = session_.type(typed);
    showSession();
    return taken;
}

bool JsqWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && pressKeyFor(watched, static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void JsqWindow::keyPressEvent(QKeyEvent* event)
{
    if (!pressKeyFor(this, *event)) {
        ToolWindow::keyPressEvent(event);
    }
}

}  // namespace molan::calculator
