#pragma once

#include "Rewrite.h"

namespace molan::calculator {

// Reduces every "×" and "÷" of a flat text, left to right:
// "8 ÷ 2 ÷ 2 " -> " 2 ". A zero divisor raises "除数不能是0" and the
// division disappears with both its operands.
Rewrite mulDivPass(const QString& flat);

}  // namespace molan::calculator
