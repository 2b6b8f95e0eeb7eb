/*
 * Handlers for the keypad buttons that edit two texts side by side: the display, and the
 * expression buffer Tempstr that evaluation reads. Most keys go through append, which adds a shown
 * part and a buffer part, lets omittedTimesBefore add to the buffer from the key's start and
 * valueJustClosed_, and empties the undo history. ← and ↑ snapshot both texts and the flag first,
 * so undo can step back through them; the navigation keys hand over to navigation_.
 */
#include "calculator/core/HelpText.h"
#include "JsqWindow.h"

#include "base/NumberText.h"
#include "base/Navigation.h"

#include <numbers>

namespace molan::calculator {
namespace {

// Puts a space on each side, so "+" becomes " + " in both texts.
QString spaced(const QString& sign) { return u' ' + sign + u' '; }

// As many ← as a long line takes, and then some.
constexpr std::size_t kUndoSteps = 200;

}  // namespace

void JsqWindow::append(const QString& displayPart, const QString& bufferPart, KeyStart start)
{
    setDisplay(display_ + displayPart);
    // omittedTimesBefore must read valueJustClosed_ before the next line resets it, because the
    // flag still holds what the previous key set, such as a constant or a closing bracket.
    state_.Tempstr += omittedTimesBefore(state_.Tempstr, start, valueJustClosed_) + bufferPart;
    valueJustClosed_ = false;
    // Any new entry ends the undo history, so undo only restores snapshots taken since the last
    // appended entry.
    undo_.clear();
}

void JsqWindow::rememberForUndo()
{
    // At most kUndoSteps snapshots are kept: the oldest is dropped before a new one is pushed.
    if (undo_.size() == kUndoSteps) {
        undo_.erase(undo_.begin());
    }
    undo_.push_back({texts(), valueJustClosed_});
}

void JsqWindow::undo()
{
    if (undo_.empty()) {
        return;
    }
    const Undone last = undo_.back();
    undo_.pop_back();
    setTexts(last.texts);
    // Restored after setTexts, which clears the flag.
    valueJustClosed_ = last.valueJustClosed;
}

void JsqWindow::setTexts(const DisplayAndBuffer& texts)
{
    setDisplay(texts.display);
    state_.Tempstr = texts.buffer;
    valueJustClosed_ = false;
}

void JsqWindow::appendDigit(const QString& digit) { append(digit, digit, KeyStart::Digit); }

void JsqWindow::appendConstant(const QString& shown, double value)
{
    append(shown, formatNumber(value), KeyStart::Constant);
    // Set after append, which clears it. The buffer gets the value's digits from formatNumber
    // while the display shows the symbol.
    valueJustClosed_ = true;
}

void JsqWindow::Command36_Click() { append(QStringLiteral("-"), QStringLiteral("-")); }
void JsqWindow::Command1_Click() { appendDigit(QStringLiteral("0")); }
void JsqWindow::Command2_Click() { appendDigit(QStringLiteral(".")); }
void JsqWindow::Command10_Click() { appendDigit(QStringLiteral("1")); }
void JsqWindow::Command9_Click() { appendDigit(QStringLiteral("2")); }
void JsqWindow::Command8_Click() { appendDigit(QStringLiteral("3")); }
void JsqWindow::Command11_Click() { appendDigit(QStringLiteral("4")); }
void JsqWindow::Command12_Click() { appendDigit(QStringLiteral("5")); }
void JsqWindow::Command13_Click() { appendDigit(QStringLiteral("6")); }
void JsqWindow::Command16_Click() { appendDigit(QStringLiteral("7")); }
void JsqWindow::Command17_Click() { appendDigit(QStringLiteral("8")); }
void JsqWindow::Command18_Click() { appendDigit(QStringLiteral("9")); }

void JsqWindow::Command7_Click() { append(spaced(QStringLiteral("+")), spaced(QStringLiteral("+"))); }
void JsqWindow::Command6_Click() { append(spaced(QStringLiteral("-")), spaced(QStringLiteral("-"))); }
void JsqWindow::Command14_Click()
{
    append(spaced(QStringLiteral("×")), spaced(QStringLiteral("×")));
    // × also resets dms_, whose nextMark gives the mark that the 。,,, key writes.
    dms_.reset();
}
void JsqWindow::Command15_Click() { append(spaced(QStringLiteral("÷")), spaced(QStringLiteral("÷"))); }
void JsqWindow::Command21_Click() { append(QStringLiteral("^"), QStringLiteral("^")); }
void JsqWindow::Command46_Click() { append(QStringLiteral("√"), QStringLiteral("√")); }

// Every opening key writes "(" into the buffer: it knows one kind of bracket.
void JsqWindow::Command24_Click() { append(QStringLiteral("("), QStringLiteral("("), KeyStart::OpenBracket); }
void JsqWindow::Command44_Click() { append(QStringLiteral("["), QStringLiteral("("), KeyStart::OpenBracket); }
void JsqWindow::Command43_Click() { append(QStringLiteral("｛"), QStringLiteral("("), KeyStart::OpenBracket); }

void JsqWindow::Command28_Click() { append(QStringLiteral("sin"), QStringLiteral("sin")); }
void JsqWindow::Command29_Click() { append(QStringLiteral("cos"), QStringLiteral("cos")); }
void JsqWindow::Command30_Click() { append(QStringLiteral("tan"), QStringLiteral("tan")); }
void JsqWindow::Command33_Click() { append(QStringLiteral("arcsin"), QStringLiteral("arcsin")); }
void JsqWindow::Command34_Click() { append(QStringLiteral("arccos"), QStringLiteral("arccos")); }
void JsqWindow::Command35_Click() { append(QStringLiteral("arctan"), QStringLiteral("arctan")); }
void JsqWindow::Command26_Click() { appendConstant(QStringLiteral("∏"), std::numbers::pi); }
void JsqWindow::Command27_Click() { appendConstant(QStringLiteral("e"), std::numbers::e); }
void JsqWindow::Command22_Click() { append(QStringLiteral("ln"), QStringLiteral("ln")); }
void JsqWindow::Command3_Click() { append(QStringLiteral("log"), QStringLiteral("log")); }
// nCr writes C and nAr writes A, in both texts.
void JsqWindow::kongge_Click() { append(QStringLiteral("C"), QStringLiteral("C")); }
void JsqWindow::comands_Click() { append(QStringLiteral("A"), QStringLiteral("A")); }

void JsqWindow::Command32_Click()
{
    const QString mark = dms_.nextMark();
    append(mark, mark);
}
void JsqWindow::Command37_Click() { append(QStringLiteral("！"), QStringLiteral("！")); }
void JsqWindow::comand23_Click() { append(QStringLiteral(" "), QStringLiteral(" ")); }

void JsqWindow::Command45_Click()
{
    DisplayAndBuffer edited = texts();
    // The new line is made on a copy of both texts and written back with setTexts. It is not
    // remembered, and it empties the undo history.
    newLine(edited);
    setTexts(edited);
    undo_.clear();
}

void JsqWindow::Command19_Click()
{
    // The snapshot is taken before deleteLast edits, so undo restores the texts as they were.
    rememberForUndo();
    DisplayAndBuffer edited = texts();
    deleteLast(edited);
    setTexts(edited);
}

void JsqWindow::Command20_Click()
{
    rememberForUndo();
    DisplayAndBuffer edited = texts();
    clearAll(edited);
    setTexts(edited);
}

void JsqWindow::Command39_Click() { navigation_.endProgram(); }
void JsqWindow::Command38_Click() { navigation_.showWindow(WindowKind::Converter); }
void JsqWindow::Command31_Click() { navigation_.showWindow(WindowKind::Equations); }
void JsqWindow::Command4_Click() { navigation_.showWindow(WindowKind::Grapher); }

void JsqWindow::Command40_Click()
{
    // Only the display changes: the buffer keeps what was typed. Command5_Click, seeing a display
    // that starts with 墨, shows that buffer again instead of evaluating.
    setDisplay(helpText());
    undo_.clear();
}

}  // namespace molan::calculator
