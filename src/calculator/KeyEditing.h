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

// ←: removes the last character of each, or clears both to a single blank when
// there is nothing sensible to remove.
void deleteLast(DisplayAndBuffer& texts);

// ↑: both become a single blank.
void clearAll(DisplayAndBuffer& texts);

// ↓: the display gets a new line; the buffer starts over as a single blank.
void newLine(DisplayAndBuffer& texts);

}  // namespace molan::calculator
