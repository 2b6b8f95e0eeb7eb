#pragma once
// The calculator's 48 keys by what they do, in the keypad's reading order,
// each with the keyboard form that reaches it. Where a key sits and how it
// looks is the window's business; what it writes is the session's.

#include "KeyboardForm.h"

#include <cstddef>
#include <span>

namespace molan::calculator {

enum class Key {
    Negative, Digit0, Point, Digit1, Digit2, Digit3,
    Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Plus, Minus, Times, Divide, Power, Root,
    OpenRound, CloseRound, OpenSquare, CloseSquare, OpenCurly, CloseCurly,
    Sine, Cosine, Tangent, Arcsine, Arccosine, Arctangent,
    Pi, E, NaturalLog, CommonLog, Combinations, Permutations,
    AngleMark, Factorial, NewLine, Separator, DeleteLast, ClearAll,
    Quit, Converter, Equations, Grapher, Help, Calculate,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Calculate) + 1;

// The keyboard forms, indexed by Key.
std::span<const KeyboardForm> keyboardForms();

inline const KeyboardForm& keyboardForm(Key key) { return keyboardForms()[static_cast<std::size_t>(key)]; }

// The keys that show another window or end the program: the session only
// settles what was being typed; the front end does the rest.
bool opensOrQuits(Key key);

}  // namespace molan::calculator
