#pragma once
// What went wrong in one step of an evaluation. The mathematics only names the
// fault; the window turns each code into the text of its message box.

#include <vector>

namespace molan::calculator {

enum class CalculatorError {
    Overflow,      // an argument out of range, or a result beyond the double range
    ZeroDivisor,   // a division by 0
    Combinations,  // nCr with r < 0, r > n or n > 150
    Permutations,  // nAr with r < 0, r > n or n > 150
};

// In the order the evaluation met them: one message box each.
using CalculatorErrors = std::vector<CalculatorError>;

}  // namespace molan::calculator
