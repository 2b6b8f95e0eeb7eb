#pragma once
// JiaF (加法): the add/subtract pass of the flat arithmetic.

#include "Rewrite.h"

namespace molan::calculator {

// Reduces every "+" and "-" of a flat text, left to right:
// "8 - 2 - 2 " -> "  4 ". A negative number such as "-8" is an operand.
Rewrite addSubPass(const QString& flat);

}  // namespace molan::calculator
