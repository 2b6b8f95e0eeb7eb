/*
 * Supplies the step reduceOperators applies to each "×" or "÷" with its two operands; only a
 * division looks at its right operand, and a zero there becomes the ZeroDivisor error instead of a
 * value.
 */
#include "ChengF.h"

#include "FlatPass.h"

namespace molan::calculator {
namespace {

Operation multiplyOrDivide(QChar sign, double left, double right)
{
    if (sign == u'×') {
        return {left * right, std::nullopt};
    }
    if (right == 0.0) {
        return {std::nullopt, CalculatorError::ZeroDivisor};
    }
    return {left / right, std::nullopt};
}

}  // namespace

Rewrite mulDivPass(const QString& flat) { return reduceOperators(flat, {u'×', u'÷'}, &multiplyOrDivide); }

}  // namespace molan::calculator
