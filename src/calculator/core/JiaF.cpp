/*
 * Hands reduceOperators the plus and minus signs with a rule that adds or subtracts two operands.
 */
#include "JiaF.h"

#include "FlatPass.h"

namespace molan::calculator {
namespace {

Operation addOrSubtract(QChar sign, double left, double right)
{
    return {sign == u'+' ? left + right : left - right, std::nullopt};
}

}  // namespace

Rewrite addSubPass(const QString& flat) { return reduceOperators(flat, {u'+', u'-'}, &addOrSubtract); }

}  // namespace molan::calculator
