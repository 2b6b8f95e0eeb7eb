/*
 * The operation that mulDivPass hands to reduceOperators. "×" multiplies, and the only other sign
 * passed, "÷", divides unless the right operand is 0.
 */
#include "ChengF.h"

#include "CalculatorMessages.h"
#include "FlatPass.h"

namespace molan::calculator {
namespace {

Operation multiplyOrDivide(QChar sign, double left, double right)
{
    if (sign == u'×') {
        return {left * right, {}};
    }
    if (right == 0.0) {
        return {std::nullopt, kZeroDivisorMessage};
    }
    return {left / right, {}};
}

}  // namespace

Rewrite mulDivPass(const QString& flat) { return reduceOperators(flat, {u'×', u'÷'}, &multiplyOrDivide); }

}  // namespace molan::calculator
