#pragma once
// The function rules of the token pass, one per function. Each reads its
// arguments from the token, records them for the overflow guard and gives the
// token's value, or the error that leaves the token as typed.

#include "CalculatorError.h"

#include "base/NumericRules.h"

#include <QString>

#include <optional>

namespace molan::calculator {

// The last arguments read; the guard of the next token tests them.
struct GuardValues {
    double x = 0.0;
    double y = 0.0;
};

struct TokenValue {
    std::optional<double> value;
    CalculatorError error = CalculatorError::Overflow;  // why there is no value
};

using TokenRule = TokenValue (*)(const QString& token, GuardValues& read);

TokenValue arcsinRule(const QString& token, GuardValues& read);
TokenValue arccosRule(const QString& token, GuardValues& read);
TokenValue arctanRule(const QString& token, GuardValues& read);
TokenValue sineRule(const QString& token, GuardValues& read);
TokenValue cosineRule(const QString& token, GuardValues& read);
TokenValue tangentRule(const QString& token, GuardValues& read);

TokenValue powerRule(const QString& token, GuardValues& read);
TokenValue combinationsRule(const QString& token, GuardValues& read);
TokenValue permutationsRule(const QString& token, GuardValues& read);
TokenValue factorialRule(const QString& token, GuardValues& read);
TokenValue naturalLogRule(const QString& token, GuardValues& read);
TokenValue commonLogRule(const QString& token, GuardValues& read);
TokenValue squareRootRule(const QString& token, GuardValues& read);

// Where the rules find their arguments.
// The token from its k-th character on (1-based); empty when it is shorter.
QString fromCharacter(const QString& token, qsizetype k);
// The text after the first `mark`; the whole token when there is none.
QString afterFirst(const QString& token, QChar mark);
// The text before the first `mark`; the whole token when there is none.
QString beforeFirst(const QString& token, QChar mark);

}  // namespace molan::calculator
