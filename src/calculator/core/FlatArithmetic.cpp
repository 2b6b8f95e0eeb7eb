#include "FlatArithmetic.h"

#include "Blanks.h"

#include "base/NumberText.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace molan::calculator {
namespace {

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

// An operator first in the text has no blank before it and does not count.
bool hasOperatorAfterBlank(const QString& text, OperatorPair signs)
{
    const QString rest = withoutLeadingBlanks(text);
    return rest.contains(QString(u' ') + signs.first) || rest.contains(QString(u' ') + signs.second);
}

qsizetype leftmostOperator(const QStringList& tokens, OperatorPair signs)
{
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        if (token.size() == 1 && (token[0] == signs.first || token[0] == signs.second)) {
            return i;
        }
    }
    return -1;
}

// A missing neighbour reads as 0, as an empty token does.
double operandAt(const QStringList& tokens, qsizetype index)
{
    return index >= 0 && index < tokens.size() ? parseLeadingNumber(tokens[index]) : 0.0;
}

// The tokens with the operator and both its neighbours replaced by the result,
// or simply removed when there is none; every token is preceded by a blank.
QString splice(const QStringList& tokens, qsizetype operatorIndex, const std::optional<double>& result)
{
    QString text;
    for (qsizetype k = 0; k + 1 < operatorIndex; ++k) {
        text += u' ' + tokens[k];
    }
    if (result) {
        text += u' ' + formatNumber(*result);
    }
    for (qsizetype k = operatorIndex + 2; k < tokens.size(); ++k) {
        text += u' ' + tokens[k];
    }
    return text;
}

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

Operation addOrSubtract(QChar sign, double left, double right)
{
    return {sign == u'+' ? left + right : left - right, std::nullopt};
}

// A result beyond the double range is refused as an overflow and,
// like a division by zero, leaves nothing in place of the operation.
Rewrite reduceOperators(const QString& flat, OperatorPair signs, CombineOperands combine)
{
    Rewrite rewrite{flat, {}};
    // Every round removes at least one token, so the loop ends.
    while (hasOperatorAfterBlank(rewrite.text, signs)) {
        const QStringList tokens = rewrite.text.split(u' ');
        const qsizetype operatorIndex = leftmostOperator(tokens, signs);
        if (operatorIndex < 0) {
            break;
        }
        Operation done = combine(tokens[operatorIndex][0], operandAt(tokens, operatorIndex - 1),
                                 operandAt(tokens, operatorIndex + 1));
        if (done.value && !std::isfinite(*done.value)) {
            done = {std::nullopt, CalculatorError::Overflow};
        }
        if (done.error) {
            rewrite.errors.push_back(*done.error);
        }
        rewrite.text = splice(tokens, operatorIndex, done.value);
    }
    return rewrite;
}

}  // namespace

Rewrite mulDivPass(const QString& flat) { return reduceOperators(flat, {u'×', u'÷'}, &multiplyOrDivide); }

Rewrite addSubPass(const QString& flat) { return reduceOperators(flat, {u'+', u'-'}, &addOrSubtract); }

Rewrite evalFlat(const QString& flat)
{
    Rewrite products = mulDivPass(flat);
    const Rewrite sums = addSubPass(products.text);
    products.errors.insert(products.errors.end(), sums.errors.begin(), sums.errors.end());
    return {sums.text, products.errors};
}

}  // namespace molan::calculator
