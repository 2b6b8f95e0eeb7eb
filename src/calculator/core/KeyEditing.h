#pragma once
// Edits of the display text D and the buffer B that keys make, kept apart
// from the window so they can be checked directly.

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

// ←: removes the last character of each, or clears both to a single blank when
// there is nothing sensible to remove.
void deleteLast(DisplayAndBuffer& texts);

// ↑: both become a single blank.
void clearAll(DisplayAndBuffer& texts);

// ↓: the display gets a new line; the buffer starts over as a single blank.
void newLine(DisplayAndBuffer& texts);

}  // namespace molan::calculator
