#pragma once
// What went wrong in one step of an evaluation. The mathematics only names the
// fault; the window turns each code into the text of its message box.

#include <vector>

namespace molan::calculator {

enum class CalculatorError {
    Overflow,           // an argument out of range, or a result beyond the double range
    ZeroDivisor,        // a division by 0
    Combinations,       // nCr with r < 0, r > n, n > 150 or n, r not whole
    Permutations,       // nAr with r < 0, r > n, n > 150 or n, r not whole
    FactorialNotWhole,  // 3.5！
    MissingTimes,       // a value right after another: 2(3 + 4), 2√4, 2∏
    AngleMarkOutside,   // a degree, minute or second mark not after sin, cos or tan
    UnreadableForm,     // a token with more than its reading takes: 5.5.5, 5-3, tan5C2
};

// In the order the evaluation met them: one message box each.
using CalculatorErrors = std::vector<CalculatorError>;

}  // namespace molan::calculator
