/*
 * Maps each CalculatorError to the text of its message box. The empty text after the switch is
 * reached only by a value outside the four enumerators.
 */
#include "ErrorMessages.h"

namespace molan::calculator {

QString messageText(CalculatorError error)
{
    switch (error) {
    case CalculatorError::Overflow:
        return QStringLiteral("溢出！");
    case CalculatorError::ZeroDivisor:
        return QStringLiteral("除数不能是0");
    case CalculatorError::Combinations:
        return QStringLiteral("组合数输入错误或溢出！");
    case CalculatorError::Permutations:
        return QStringLiteral("排列数输入错误或溢出！");
    }
    return {};
}

}  // namespace molan::calculator
