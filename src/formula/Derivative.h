#pragma once
// The derivative of a read y = f(x), worked symbolically and written back in
// the syntax a row of the explorer reads, simplified as a student would:
// no 0·x, no 1·x, numbers folded.
//
//   x^3-2x     -> "3x^2-2"
//   sin(2x)    -> "2cos(2x)"
//   |x|        -> "x/|x|"             undefined at 0, as the derivative is
//   x^(1/3)    -> "(1/3)x^(-2/3)"     undefined at 0 (a vertical tangent)
//   ln x       -> "1/(√x)^2"          1/x, but only where ln x has a value
//
// The text is undefined wherever the derivative is (it may be undefined at a
// few more points, as |x|³ at 0). Letters other than x are constants.

#include "FormulaTree.h"

#include <QString>

#include <variant>

namespace molan::formula {

enum class DerivativeProblem {
    Jumps,       // floor or ceil: a derivative of 0 with holes at every jump, which no row can say
    Nowhere,     // a part without x has no value (ln(−1)), so f has none anywhere
    Unwritable,  // an exponent such as 2·(1/3) that the reader would take for a root when written out
};

using DerivativeResult = std::variant<QString, DerivativeProblem>;

DerivativeResult derivativeText(const FormulaNode& root);

}  // namespace molan::formula
