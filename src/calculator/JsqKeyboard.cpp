// The keyboard: typed characters and keys without text press keypad keys,
// by the keyboard forms of the key table.

#include "JsqWindow.h"

#include <QKeyEvent>
#include <QPushButton>

namespace molan::calculator {

void JsqWindow::installKeyboard()
{
    for (QPushButton* key : findChildren<QPushButton*>()) {
        // Keys reach the window even while a keypad button has the focus
        // (Space would otherwise press the focused button).
        key->installEventFilter(this);
    }
}

void JsqWindow::pressKey(std::size_t index)
{
    const KeyRow& row = keyRows()[index];
    findChild<QPushButton*>(QString::fromUtf16(row.key.control))->click();
}

bool JsqWindow::pressKeyFor(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    if (const NamedKey named = namedKeyFor(event.key()); named != NamedKey::None) {
        const auto index = typing_.keyForNamed(named);
        if (index) {
            pressKey(*index);
        }
        return index.has_value();
    }
    bool pressed = false;
    for (const QChar typed : event.text()) {
        if (const auto index = typing_.keyForCharacter(typed, state_.Tempstr)) {
            pressKey(*index);
            pressed = true;
        }
    }
    return pressed;
}

bool JsqWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && pressKeyFor(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void JsqWindow::keyPressEvent(QKeyEvent* event)
{
    if (!pressKeyFor(*event)) {
        ToolWindow::keyPressEvent(event);
    }
}

}  // namespace molan::calculator
