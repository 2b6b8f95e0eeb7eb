#pragma once
// The calculator's message texts, one for each error the evaluation reports.

#include "calculator/core/CalculatorError.h"

#include <QString>

namespace molan::calculator {

// Overflow -> "溢出！", ZeroDivisor -> "除数不能是0", Combinations ->
// "组合数输入错误或溢出！", Permutations -> "排列数输入错误或溢出！",
// FactorialNotWhole -> "阶乘只能用于整数！", MissingTimes -> "乘号不能省略！",
// AngleMarkOutside -> "度分秒只能用在三角函数之后！", UnreadableForm ->
// "这种写法无法计算，请用括号和运算符写清楚！".
QString messageText(CalculatorError error);

}  // namespace molan::calculator
