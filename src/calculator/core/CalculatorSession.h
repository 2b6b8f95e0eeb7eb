#pragma once
// One calculator at work, without a window: what each key writes into the
// display text and the buffer, what is carried from one key to the next, and
// how typed and pasted text reaches the keys. A front end maps its buttons
// and keyboard to press, pressNamed, type and paste, then shows display()
// and the messages it takes; the session itself shows nothing.

#include "CalculatorError.h"
#include "CalculatorKeys.h"
#include "CalculatorState.h"
#include "ExactResult.h"
#include "KeyEditing.h"
#include "KeyboardTyping.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace molan::calculator {

class CalculatorSession {
public:
    // The buffer and the 。,,, cycle are the program's: they outlive the
    // session, which lives as long as the window showing it.
    CalculatorSession(CalculatorState& state, DmsCycle& dms);

    // A key of the keypad, pressed.
    void press(Key key);
    // A key without text (Enter, Backspace …); false when it presses nothing.
    bool pressNamed(NamedKey named);
    // Characters typed on a keyboard; false when they press nothing and no
    // name is being spelled.
    bool type(const QString& typed);
    // A pasted text, typed through the keys' forms, or refused whole with a message.
    void paste(const QString& clipboard);
    // Ctrl+Z: what the last ← or ↑ took away comes back.
    void undo();
    // An exponent being typed ("1E-") is written out in plain digits.
    void settleExponent();

    const QString& display() const { return display_; }
    const QString& buffer() const { return state_.buffer; }
    // Grows each time the display is written, changed or not.
    unsigned displayWrites() const { return displayWrites_; }
    // The messages raised since they were last taken, in order.
    QStringList takeMessages();
    // The lines 计算 added ("\n=3 12") since they were last taken.
    QStringList takeResultLines();
    // 精确值 of the latest result while it is still shown.
    ExactAnswer exactAnswer() const { return exactResult_.answerFor(display_); }

private:
    void write(Key key);
    bool typeCharacters(const QString& typed);
    bool typeExponent(QChar typed);
    void setDisplay(const QString& display);
    void append(const QString& displayPart, const QString& bufferPart, KeyStart start = KeyStart::Other);
    void appendDigit(const QString& digit);
    void appendConstant(const QString& shown, double value);
    void setTexts(const DisplayAndBuffer& texts);
    void rememberForUndo();
    DisplayAndBuffer texts() const { return {display_, state_.buffer}; }
    void calculate();
    void closeBracket(const QString& closingCharacter);
    void raise(const CalculatorErrors& errors);

    CalculatorState& state_;
    DmsCycle& dms_;
    KeyboardTyping typing_;
    QString display_;  // D, exactly as built (line breaks are CR LF)
    unsigned displayWrites_ = 0;
    // The last key ended a value (∏, e, a closing bracket): a digit now would
    // glue a second number onto it.
    bool valueJustClosed_ = false;
    // An E typed after a number: the exponent stays as typed ("1E-") until a
    // key that is not part of it writes it out in plain digits ("0.1").
    bool typingExponent_ = false;
    // What ← and ↑ took away, latest last, while nothing has been written
    // since: Ctrl+Z brings it back.
    struct Undone {
        DisplayAndBuffer texts;
        bool valueJustClosed;
    };
    std::vector<Undone> undo_;
    QStringList messages_;
    QStringList resultLines_;
    LatestExactResult exactResult_;
};

}  // namespace molan::calculator
