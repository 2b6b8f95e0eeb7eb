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
    for (QPushButton* key : findChildren<QPushButton*>()) {
        key->setFocusPolicy(Qt::TabFocus);
        // Keys typed while a keypad button has the focus reach the window.
        key->installEventFilter(this);
        // A key pressed by the mouse ends any name being typed.
        connect(key, &QPushButton::clicked, this, [this] { typing_.forgetPendingLetters(); });
    }
    setFocus();
}

void JsqWindow::pressKey(std::size_t index)
{
    const KeyRow& row = keyRows()[index];
    findChild<QPushButton*>(QString::fromUtf16(row.key.control))->click();
}

bool JsqWindow::pressNamedKey(QObject* focused, NamedKey named)
{
    auto* focusedKey = qobject_cast<QPushButton*>(focused);
    const bool keyHasFocus = focusedKey != nullptr && focusedKey->hasFocus();
    if (keyHasFocus && (named == NamedKey::Space || named == NamedKey::Enter)) {
        typing_.forgetPendingLetters();
        focusedKey->click();
        return true;
    }
    if (named == NamedKey::Backspace && !typing_.pendingLetters().isEmpty()) {
        typing_.dropLastPendingLetter();
        return true;
    }
    typing_.forgetPendingLetters();
    const auto index = typing_.keyForNamed(named);
    if (index) {
        pressKey(*index);
    }
    return index.has_value();
}

bool JsqWindow::typeCharacters(const QString& typed)
{
    bool pressed = false;
    for (const QChar character : typed) {
        // A typed mark is the mark it shows; only the 。,,, key cycles.
        if (const QString mark = typedAngleMark(character); !mark.isEmpty()) {
            typing_.forgetPendingLetters();
            append(mark, mark);
            pressed = true;
            continue;
        }
        if (const auto index = typing_.keyForCharacter(character, state_.Tempstr)) {
            pressKey(*index);
            pressed = true;
        }
    }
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
    const bool waiting = !typing_.pendingLetters().isEmpty();
    // A letter that presses nothing yet is still taken while a name is typed.
    return typeCharacters(typed) || waiting || !typing_.pendingLetters().isEmpty();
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
