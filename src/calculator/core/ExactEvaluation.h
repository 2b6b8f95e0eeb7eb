#pragma once
// The exact value of an expression line as the display shows it, read the way
// the calculator reads its buffer (TokenGrammar.h: a sign or function takes
// the number next to it, powers chain to the right; then × and ÷ before + and
// −; brackets of any kind, closed or left open), but with exact numbers: what
// was typed is taken as it stands (0.1 is 1/10), ∏ is π itself.
//
//   "√12" -> 2√3          "28 ÷ 3" -> 28/3          "sin15°" -> (√6−√2)/4
//   "cos(∏ ÷ 3)" -> 1/2   "arcsin0.5" -> π/6        "1 + 2 3 × 4" -> 3, 12
//   "ln2", "e", "sin20°", "2^0.5", "3.5！" -> nothing
//
// Only forms the calculator computes are read; anything it refuses, and
// anything without a known exact value, gives nothing.

#include "exact/NestedSurd.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace molan::calculator {

struct ExactValue {
    exact::NestedSurd number;
    bool timesPi = false;  // the value is number·π, and number is rational
};

struct ExactLine {
    std::vector<ExactValue> values;  // one per expression, in order
    // The line gives an angle with a degree, minute or second mark.
    bool inDegrees = false;
    // The largest magnitude met on the way: the calculator's rounding grows with it.
    double largestMagnitude = 0.0;
};

std::optional<ExactLine> exactLineOf(QStringView line);

// A value near to a few units in the last place of a double.
double approximate(const ExactValue& value);

}  // namespace molan::calculator
