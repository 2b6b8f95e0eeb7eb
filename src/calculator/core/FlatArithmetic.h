#pragma once
// The flat arithmetic of an expression without functions or brackets, as
// one algorithm: multiplication and division first, then addition and
// subtraction, each pass taking the leftmost operator of its pair, combining
// the numbers on either side of it and splicing the result back in as text,
// until none of its operators is left.
//
//   evalFlat("2 + 3 × 4 ")   ->  "  14 "   (not trimmed; the callers trim it)
//   mulDivPass("8 ÷ 2 ÷ 2 ") ->  " 2 "
//   addSubPass("8 - 2 - 2 ") ->  "  4 "    (a negative number such as "-8" is an operand)
//
// A zero divisor is the ZeroDivisor error, a result beyond the double range
// the Overflow error; either operation disappears with both its operands.

#include "Rewrite.h"

namespace molan::calculator {

Rewrite evalFlat(const QString& flat);

// The two passes of evalFlat, on their own.
Rewrite mulDivPass(const QString& flat);
Rewrite addSubPass(const QString& flat);

}  // namespace molan::calculator
