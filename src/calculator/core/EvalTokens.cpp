#include "EvalTokens.h"

#include "TokenGrammar.h"

#include <QStringList>

#include "base/NumberText.h"

#include <cmath>

namespace molan::calculator {
namespace {

constexpr double kMainGuardLimit = 1e101;
constexpr double kBracketGuardLimit = 1e201;

// After an argument too large, every later token of the call is dropped.
bool guardRefuses(const GuardValues& read, TokenMode mode)
{
    if (mode == TokenMode::mainMode) {
        return std::abs(read.x) > kMainGuardLimit || std::abs(read.y) > kMainGuardLimit;
    }
    return std::abs(read.x) > kBracketGuardLimit;
}

bool isOperator(const QString& token)
{
    return token == u"×" || token == u"÷" || token == u"+" || token == u"-";
}

// The flat arithmetic will read this token as a number.
bool isOperand(const QStringList& tokens, qsizetype index)
{
    return (index > 0 && isOperator(tokens[index - 1])) ||
           (index + 1 < tokens.size() && isOperator(tokens[index + 1]));
}

// Tokens that are already flat: numbers, operators, the empty token and a
// bracket left open.
bool isFlat(const QString& token)
{
    return token.isEmpty() || isOperator(token) || token.startsWith(u'(') || isPlainNumber(token);
}

// The token's replacement, or the token itself with the reason it is refused.
// A token without a function that cannot be read ("30°", "5.5.5") stays as
// typed; it is refused only where an operator would read it as a number.
QString evaluateToken(const QStringList& tokens, qsizetype index, GuardValues& read, CalculatorErrors& errors)
{
    const QString& token = tokens[index];
    if (isFlat(token)) {
        return token;
    }
    if (isAngleAlone(token)) {
        if (isOperand(tokens, index)) {
            errors.push_back(CalculatorError::AngleMarkOutside);
        }
        return token;
    }
    const TokenValue result = evaluateTokenText(token, read);
    if (result.value) {
        return formatNumber(*result.value);
    }
    const bool refused = carriesFunction(token) || result.error == CalculatorError::MissingTimes ||
                         isOperand(tokens, index);
    if (refused) {
        errors.push_back(result.error);
    }
    return token;
}

}  // namespace

Rewrite evalTokens(const QString& text, TokenMode mode)
{
    Rewrite rewrite;
    if (text.isEmpty()) {
        return rewrite;
    }
    GuardValues read;
    const QStringList tokens = text.split(u' ');
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        if (guardRefuses(read, mode)) {
            rewrite.errors.push_back(CalculatorError::Overflow);
            continue;
        }
        rewrite.text += evaluateToken(tokens, index, read, rewrite.errors) + u' ';
    }
    return rewrite;
}

}  // namespace molan::calculator
