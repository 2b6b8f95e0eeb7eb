/*
 * Turns key presses, typed characters and pastes into edits of the display and the shared buffer,
 * which lives in CalculatorState. A key press first writes out any exponent being typed, then
 * writes the key, then drops any letters pending for a name. The buffer is evaluated at 计算 and
 * when a bracket closes. Error messages and result lines pile up until the window takes them.
 * Deletions can be undone until the next written key, and every display change goes through
 * setDisplay, which counts it.
 */
#include "CalculatorSession.h"

#include "BufferEvaluation.h"
#include "ClipboardText.h"
#include "ErrorMessages.h"
#include "HelpText.h"

#include "base/FullWidth.h"
#include "base/NumberText.h"

#include <numbers>
#include <utility>

namespace molan::calculator {
namespace {

QString spaced(const QString& sign) { return u' ' + sign + u' '; }

// As many ← as a long line takes, and then some.
constexpr std::size_t kUndoSteps = 200;

QString tooLongMessage()
{
    return QStringLiteral("粘贴的文字超过 %1 个字符，没有粘贴。请分几次粘贴。").arg(kLongestPaste);
}

QString tooManyDigitsMessage()
{
    return QStringLiteral("粘贴的数写成数字后超过 %1 个字符，没有粘贴。请分几次粘贴。").arg(kLongestTyping);
}

// The character is named twice: as it looks, and by its code, for one that
// cannot be seen (a tab-like blank, a control character).
QString refusedMessage(QChar refused)
{
    // The code is upper-case hexadecimal padded to four digits: a tab shows as 0009.
    return QStringLiteral("粘贴的文字中有计算器不能输入的字符“%1”（U+%2），没有粘贴。")
        .arg(QString(refused), QString::number(refused.unicode(), 16).toUpper().rightJustified(4, u'0'));
}

// The forms array is indexed by Key, so a form's index is its key.
Key keyAt(std::size_t index) { return static_cast<Key>(index); }

}  // namespace

// state and dms are held by reference and must outlive the session.
CalculatorSession::CalculatorSession(CalculatorState& state, DmsCycle& dms)
    : state_(state), dms_(dms), typing_(keyboardForms())
{
}

// std::exchange hands the list over and leaves it empty, so each message is taken once.
QStringList CalculatorSession::takeMessages() { return std::exchange(messages_, {}); }

QStringList CalculatorSession::takeResultLines() { return std::exchange(resultLines_, {}); }

void CalculatorSession::raise(const CalculatorErrors& errors)
{
    for (const CalculatorError error : errors) {
        messages_ << messageText(error);
    }
}

void CalculatorSession::setDisplay(const QString& display)
{
    display_ = display;
    // Counted even when the text is unchanged; paste ends with such a write.
    ++displayWrites_;
}

// Any key that is not part of an exponent ends it before it writes, and ends
// any name being typed after it writes.
void CalculatorSession::press(Key key)
{
    // The exponent is written out before the key adds its own text; pending letters are dropped
    // only after the key has used them.
    settleExponent();
    write(key);
    typing_.forgetPendingLetters();
}

void CalculatorSession::append(const QString& displayPart, const QString& bufferPart, KeyStart start)
{
    setDisplay(display_ + displayPart);
    // The result of omittedTimesBefore, judged from the buffer's end, the kind of key and whether
    // a value was just closed, goes before the new part; the flag is then cleared, so only the key
    // right after a closed value sees it.
    state_.buffer += omittedTimesBefore(state_.buffer, start, valueJustClosed_) + bufferPart;
    valueJustClosed_ = false;
    // Writing a key ends the undo history, so undo steps back only through the ← and ↑ presses
    // since then.
    undo_.clear();
}

void CalculatorSession::rememberForUndo()
{
    // When the history is full the oldest entry is dropped: the 201st ← in a row makes the first
    // one impossible to undo.
    if (undo_.size() == kUndoSteps) {
        undo_.erase(undo_.begin());
    }
    undo_.push_back({texts(), valueJustClosed_});
}

void CalculatorSession::undo()
{
    if (undo_.empty()) {
        return;
    }
    // Copied before pop_back destroys the entry.
    const Undone last = undo_.back();
    undo_.pop_back();
    setTexts(last.texts);
    // Restored after setTexts, which clears the flag.
    valueJustClosed_ = last.valueJustClosed;
}

void CalculatorSession::setTexts(const DisplayAndBuffer& texts)
{
    setDisplay(texts.display);
    state_.buffer = texts.buffer;
    valueJustClosed_ = false;
}

void CalculatorSession::appendDigit(const QString& digit) { append(digit, digit, KeyStart::Digit); }

void CalculatorSession::appendConstant(const QString& shown, double value)
{
    // The display shows the symbol; the buffer gets the number as formatNumber writes it, and the
    // flag then marks it as a closed value.
    append(shown, formatNumber(value), KeyStart::Constant);
    valueJustClosed_ = true;
}

void CalculatorSession::write(Key key)
{
    switch (key) {
    case Key::Negative:
        return append(QStringLiteral("-"), QStringLiteral("-"));
    case Key::Digit0:
        return appendDigit(QStringLiteral("0"));
    case Key::Point:
        return appendDigit(QStringLiteral("."));
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
        // Digit3: 3 − 1 + 1 = 3. Digit7 below: 3 + 4 = 7.
        return appendDigit(QString::number(static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1));
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
    case Key::Digit7:
    case Key::Digit8:
    case Key::Digit9:
        return appendDigit(QString::number(static_cast<int>(key) - static_cast<int>(Key::Digit4) + 4));
    case Key::Plus:
        return append(spaced(QStringLiteral("+")), spaced(QStringLiteral("+")));
    case Key::Minus:
        return append(spaced(QStringLiteral("-")), spaced(QStringLiteral("-")));
    case Key::Times:
        append(spaced(QStringLiteral("×")), spaced(QStringLiteral("×")));
        // After ×, the next angle-mark press starts the cycle again at its first mark.
        dms_.reset();
        return;
    case Key::Divide:
        return append(spaced(QStringLiteral("÷")), spaced(QStringLiteral("÷")));
    case Key::Power:
        return append(QStringLiteral("^"), QStringLiteral("^"));
    case Key::Root:
        return append(QStringLiteral("√"), QStringLiteral("√"));
    // Every opening key writes "(" into the buffer: it knows one kind of bracket.
    case Key::OpenRound:
        return append(QStringLiteral("("), QStringLiteral("("), KeyStart::OpenBracket);
    case Key::OpenSquare:
        return append(QStringLiteral("["), QStringLiteral("("), KeyStart::OpenBracket);
    case Key::OpenCurly:
        return append(QStringLiteral("｛"), QStringLiteral("("), KeyStart::OpenBracket);
    case Key::CloseRound:
        // A closing key evaluates the innermost bracket instead of appending.
        return closeBracket(QStringLiteral(")"));
    case Key::CloseSquare:
        return closeBracket(QStringLiteral("]"));
    case Key::CloseCurly:
        return closeBracket(QStringLiteral("}"));
    case Key::Sine:
        return append(QStringLiteral("sin"), QStringLiteral("sin"));
    case Key::Cosine:
        return append(QStringLiteral("cos"), QStringLiteral("cos"));
    case Key::Tangent:
        return append(QStringLiteral("tan"), QStringLiteral("tan"));
    case Key::Arcsine:
        return append(QStringLiteral("arcsin"), QStringLiteral("arcsin"));
    case Key::Arccosine:
        return append(QStringLiteral("arccos"), QStringLiteral("arccos"));
    case Key::Arctangent:
        return append(QStringLiteral("arctan"), QStringLiteral("arctan"));
    case Key::Pi:
        return appendConstant(QStringLiteral("∏"), std::numbers::pi);
    case Key::E:
        return appendConstant(QStringLiteral("e"), std::numbers::e);
    case Key::NaturalLog:
        return append(QStringLiteral("ln"), QStringLiteral("ln"));
    case Key::CommonLog:
        return append(QStringLiteral("log"), QStringLiteral("log"));
    case Key::Combinations:
        return append(QStringLiteral("C"), QStringLiteral("C"));
    case Key::Permutations:
        return append(QStringLiteral("A"), QStringLiteral("A"));
    case Key::AngleMark: {
        // Each press moves the cycle on, so pressing the key again writes the next mark.
        const QString mark = dms_.nextMark();
        return append(mark, mark);
    }
    case Key::Factorial:
        return append(QStringLiteral("！"), QStringLiteral("！"));
    case Key::Separator:
        return append(QStringLiteral(" "), QStringLiteral(" "));
    case Key::NewLine: {
        DisplayAndBuffer edited = texts();
        // A new line cannot be undone and ends the undo history.
        newLine(edited);
        setTexts(edited);
        undo_.clear();
        return;
    }
    case Key::DeleteLast: {
        // The texts before the edit are saved, so undo brings them back.
        rememberForUndo();
        DisplayAndBuffer edited = texts();
        deleteLast(edited);
        return setTexts(edited);
    }
    case Key::ClearAll: {
        rememberForUndo();
        DisplayAndBuffer edited = texts();
        clearAll(edited);
        return setTexts(edited);
    }
    case Key::Help:
        // Only the display changes; keys pressed while the help shows still write into the buffer.
        setDisplay(helpText());
        undo_.clear();
        return;
    case Key::Calculate:
        return calculate();
    case Key::Quit:
    case Key::Converter:
    case Key::Equations:
    case Key::Grapher:
        // These keys write nothing; press has already written out any exponent.
        return;
    }
}

void CalculatorSession::calculate()
{
    // The help text begins with "墨": this press only clears it away, and
    // shows what the keys pressed meanwhile left in the buffer, so that the
    // next result follows from what is on the screen.
    if (display_.startsWith(u'墨')) {
        // An empty buffer shows as one blank, as after ↑.
        setDisplay(state_.buffer.isEmpty() ? kOneBlank : state_.buffer);
        return;
    }
    const Rewrite result = evaluateBuffer(state_.buffer);
    raise(result.errors);
    // The display takes the result after "\r\n=", the result lines after "\n=".
    setDisplay(display_ + QStringLiteral("\r\n=") + result.text);
    resultLines_ << QStringLiteral("\n=") + result.text;
    exactResult_.resultShown(display_, result.errors.empty());
    // The result becomes the buffer, so the next keys go on from it: "1 + 2" leaves "3".
    state_.buffer = result.text;
    valueJustClosed_ = false;
    undo_.clear();
}

void CalculatorSession::closeBracket(const QString& closingCharacter)
{
    const BracketReduction reduced = closeInnermostBracket(state_.buffer);
    state_.bracketInner = reduced.inner;
    raise(reduced.errors);
    state_.buffer = reduced.buffer;
    // The display shows the closing character typed, while the buffer holds the bracket's value.
    setDisplay(display_ + closingCharacter);
    valueJustClosed_ = true;
    undo_.clear();
}

bool CalculatorSession::pressNamed(NamedKey named)
{
    if (named == NamedKey::Backspace && typingExponent_) {
        // Deleting the E itself ends exponent typing: "2E-" becomes "2E" and typing goes on; "2E"
        // becomes "2" and it ends.
        typingExponent_ = !display_.endsWith(u'E');
        QString shown = display_;
        shown.chop(1);
        setDisplay(shown);
        state_.buffer.chop(1);
        return true;
    }
    // With letters pending, Backspace removes only the last pending letter and leaves both texts
    // alone.
    if (named == NamedKey::Backspace && !typing_.pendingLetters().isEmpty()) {
        typing_.dropLastPendingLetter();
        return true;
    }
    typing_.forgetPendingLetters();
    const auto index = typing_.keyForNamed(named);
    if (index) {
        press(keyAt(*index));
    }
    // False when the named key reaches no keypad key.
    return index.has_value();
}

// An E after a number, and the sign and digits of its exponent, are written
// as typed; whatever comes next writes the number out as a paste would.
bool CalculatorSession::typeExponent(QChar typed)
{
    const QChar character = asciiTwin(typed);
    const bool digit = character >= u'0' && character <= u'9';
    // A sign counts only right after the E: in "2E-5" the "-" is part of the exponent; after "2E5"
    // it is not.
    const bool sign = (character == u'+' || character == u'-') && display_.endsWith(u'E');
    if (typingExponent_ && (digit || sign)) {
        append(QString(character), QString(character));
        return true;
    }
    settleExponent();
    // E starts an exponent only when no letters are pending and canTakeExponent accepts the
    // current texts.
    if (character == u'E' && typing_.pendingLetters().isEmpty() && canTakeExponent(texts())) {
        append(QStringLiteral("E"), QStringLiteral("E"));
        typingExponent_ = true;
        return true;
    }
    // False lets typeCharacters try the other readings of the character.
    return false;
}

void CalculatorSession::settleExponent()
{
    if (!typingExponent_) {
        return;
    }
    // Cleared first, so the exponent is written out only once.
    typingExponent_ = false;
    DisplayAndBuffer written = texts();
    writeOutExponent(written);
    setTexts(written);
}

bool CalculatorSession::typeCharacters(const QString& typed)
{
    bool pressed = false;
    for (const QChar character : typed) {
        // Read as an exponent first, so a digit after E is not pressed as a digit key.
        if (typeExponent(character)) {
            pressed = true;
            continue;
        }
        // A typed mark is the mark it shows; only the 。,,, key cycles.
        if (const QString mark = typedAngleMark(character); !mark.isEmpty()) {
            // Written as the mark it is, without moving the angle-mark cycle on.
            typing_.forgetPendingLetters();
            append(mark, mark);
            pressed = true;
            continue;
        }
        // The buffer is passed along, since some forms count only where a number starts.
        if (const auto index = typing_.keyForCharacter(character, state_.buffer)) {
            press(keyAt(*index));
            pressed = true;
        }
    }
    return pressed;
}

bool CalculatorSession::type(const QString& typed)
{
    // Read before typing, so a letter that ends a pending name still counts as taken.
    const bool waiting = !typing_.pendingLetters().isEmpty();
    // A letter that presses nothing yet is still taken while a name is typed.
    return typeCharacters(typed) || waiting || !typing_.pendingLetters().isEmpty();
}

void CalculatorSession::paste(const QString& clipboard)
{
    // Three checks in turn; the first that fails adds one message, and nothing is pasted.
    const PasteReading reading = readPaste(clipboard, keyboardForms());
    if (reading.tooLong) {
        messages_ << tooLongMessage();
        return;
    }
    if (!reading.refused.isNull()) {
        messages_ << refusedMessage(reading.refused);
        return;
    }
    if (reading.tooManyDigits) {
        messages_ << tooManyDigitsMessage();
        return;
    }
    settleExponent();
    typing_.forgetPendingLetters();
    for (const QChar character : reading.typed) {
        // A line break, blank or tab separates expressions, as → does.
        if (character == u'\n' || character == u' ' || character == u'\t') {
            typing_.forgetPendingLetters();
            press(Key::Separator);
            continue;
        }
        // One character at a time, as if each were typed.
        typeCharacters(QString(character));
    }
    // A name left unfinished at the end of the paste does not carry over to the next key.
    typing_.forgetPendingLetters();
    // Writes the display unchanged so the write counter still records the paste.
    setDisplay(display_);
}

}  // namespace molan::calculator
