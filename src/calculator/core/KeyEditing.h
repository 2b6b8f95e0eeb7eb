#pragma once
// What the editing keys do to the display text D and the buffer B
// (CalculatorState::buffer), and the omitted-× mark a key may put before what it writes:
// plain text rules the window applies, with no window in them.

#include "Blanks.h"

#include <QString>

namespace molan::calculator {

struct DisplayAndBuffer {
    QString display;  // D
    QString buffer;   // B
};

// What a key writes first, for telling a value written right after another.
enum class KeyStart {
    Digit,        // 0–9 and the point: they extend a number, but not ∏, e or a closed bracket
    Constant,     // ∏ and e
    OpenBracket,  // (, [ and {
    Other,
};

// The mark (kOmittedTimes) that goes into the buffer before what the key
// writes when the key starts a value right after another one ("2(", "∏∏",
// "(1 + 2)5"), so that the evaluation refuses the product left unwritten;
// otherwise empty. `valueJustClosed`: the last key was ∏, e or a closing bracket.
QString omittedTimesBefore(const QString& buffer, KeyStart start, bool valueJustClosed);

// ←: each text loses its last character other than a blank, with the blanks
// after it; the display also loses the blanks before it, the buffer keeps
// them (an operator's leading blank stays), and an omitted-× mark left
// standing before nothing goes too. When either text is blank, or the display
// ends in ), ], }, ∏ or e (for which the buffer holds a computed number, not
// one character), both are cleared as by ↑.
void deleteLast(DisplayAndBuffer& texts);

// A typed E begins an exponent only right after a number that both texts end
// with alike ("2.5" after "1 + ", not after ∏ or a closed bracket), so that
// the exponent can be written out in both.
bool canTakeExponent(const DisplayAndBuffer& texts);

// The number in exponent form both texts end with, written in plain digits as
// a paste writes it: "1 + 2.5E-3" -> "1 + 0.0025". An exponent left unfinished
// ("2E", "2E-") or out of range stays as typed, for the evaluation to refuse.
void writeOutExponent(DisplayAndBuffer& texts);

// ↑: both become a single blank.
void clearAll(DisplayAndBuffer& texts);

// ↓: the display gets "↓" and a line break; the buffer starts over as a single blank.
void newLine(DisplayAndBuffer& texts);

}  // namespace molan::calculator
