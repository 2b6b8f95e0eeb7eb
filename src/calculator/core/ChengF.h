#pragma once
// ChengF (乘法): the multiply/divide pass of the flat arithmetic.

#include "Rewrite.h"

namespace molan::calculator {

// Reduces every "×" and "÷" of a flat text, left to right:
// "8 ÷ 2 ÷ 2 " -> " 2 ". A zero divisor is the ZeroDivisor error and the
// division disappears with both its operands.
Rewrite mulDivPass(const QString& flat);

}  // namespace molan::calculator
