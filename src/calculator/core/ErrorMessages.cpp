/*
 * Maps each error the evaluation reports to the Chinese text a front end shows.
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
    case CalculatorError::FactorialNotWhole:
        return QStringLiteral("阶乘只能用于整数！");
    case CalculatorError::MissingTimes:
        return QStringLiteral("乘号不能省略！");
    case CalculatorError::AngleMarkOutside:
        return QStringLiteral("度分秒只能用在三角函数之后！");
    case CalculatorError::UnreadableForm:
        return QStringLiteral("这种写法无法计算，请用括号和运算符写清楚！");
    }
    // Reached for any error value the switch does not list; the message is then empty.
    return {};
}

}  // namespace molan::calculator
