// The keyboard: typed characters and keys without text press keypad keys by
// the keyboard forms of the key table. A key that has the focus (reached by
// Tab) is pressed by Space or Enter like any button; elsewhere Space is → and
// Enter is 计算.

#include "JsqWindow.h"

#include "base/FullWidth.h"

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
        // A key pressed by the mouse ends any name being typed; any key that
        // is not part of an exponent ends it before it writes.
        connect(key, &QPushButton::clicked, this, [this] { typing_.forgetPendingLetters(); });
        connect(key, &QPushButton::pressed, this, &JsqWindow::settleExponent);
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
    if (named == NamedKey::Backspace && typingExponent_) {
        typingExponent_ = !display_.endsWith(u'E');
        display_.chop(1);
        state_.Tempstr.chop(1);
        setDisplay(display_);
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

// An E after a number, and the sign and digits of its exponent, are written
// as typed; whatever comes next writes the number out as a paste would.
bool JsqWindow::typeExponent(QChar typed)
{
    const QChar character = asciiTwin(typed);
    const bool digit = character >= u'0' && character <= u'9';
    const bool sign = (character == u'+' || character == u'-') && display_.endsWith(u'E');
    if (typingExponent_ && (digit || sign)) {
        append(QString(character), QString(character));
        return true;
    }
    settleExponent();
    if (character == u'E' && typing_.pendingLetters().isEmpty() && canTakeExponent(texts())) {
        append(QStringLiteral("E"), QStringLiteral("E"));
        typingExponent_ = true;
        return true;
    }
    return false;
}

void JsqWindow::settleExponent()
{
    if (!typingExponent_) {
        return;
    }
    typingExponent_ = false;
    DisplayAndBuffer written = texts();
    writeOutExponent(written);
    setTexts(written);
}

bool JsqWindow::typeCharacters(const QString& typed)
{
    bool pressed = false;
    for (const QChar character : typed) {
        if (typeExponent(character)) {
            pressed = true;
            continue;
        }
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
