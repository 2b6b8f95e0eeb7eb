#pragma once
// What the multiply/divide and add/subtract passes share: find the leftmost
// operator token of a pair, combine the numbers on either side of it, splice
// the result back in as text, and go on until no operator of the pair is left.
//
//   multiply/divide over "2 + 3 × 4 "  ->  " 2 + 12 "
//   add/subtract over    "2 + 12 "     ->  "  14 "

#include "Rewrite.h"

#include <QChar>

#include <optional>

namespace molan::calculator {

// One operation's outcome: its value, or no value and the error.
struct Operation {
    std::optional<double> value;
    std::optional<CalculatorError> error;
};

using CombineOperands = Operation (*)(QChar sign, double left, double right);

struct OperatorPair {
    QChar first;
    QChar second;
};

// A result beyond the double range is refused as an overflow and,
// like a division by zero, leaves nothing in place of the operation.
Rewrite reduceOperators(const QString& flat, OperatorPair signs, CombineOperands combine);

}  // namespace molan::calculator
