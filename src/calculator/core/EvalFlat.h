#pragma once
// evalFlat: the flat arithmetic of an expression without functions or brackets.

#include "Rewrite.h"

namespace molan::calculator {

// Multiplication and division first, then addition and subtraction:
// "2 + 3 × 4 " -> "  14 ". Not trimmed; the callers trim it.
Rewrite evalFlat(const QString& flat);

}  // namespace molan::calculator
