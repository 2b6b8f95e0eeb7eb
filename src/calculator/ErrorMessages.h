#pragma once
// The calculator's message texts, one for each error the evaluation reports.

#include "CalculatorError.h"

#include <QString>

namespace molan::calculator {

// Overflow -> "溢出！", ZeroDivisor -> "除数不能是0", Combinations ->
// "组合数输入错误或溢出！", Permutations -> "排列数输入错误或溢出！".
QString messageText(CalculatorError error);

}  // namespace molan::calculator
