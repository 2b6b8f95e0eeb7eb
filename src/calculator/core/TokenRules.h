#pragma once
// The functions of the token pass, one per function, on arguments already
// read from the token. Each records its arguments for the overflow guard and
// gives the value, or the error that leaves the token as typed.

#include "CalculatorError.h"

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

TokenValue arcsinOf(double a, GuardValues& read);
TokenValue arccosOf(double a, GuardValues& read);
TokenValue arctanOf(double a, GuardValues& read);
TokenValue sineOf(double radians, GuardValues& read);
TokenValue cosineOf(double radians, GuardValues& read);
TokenValue tangentOf(double radians, GuardValues& read);
TokenValue sineOfDegrees(double degrees, GuardValues& read);
TokenValue cosineOfDegrees(double degrees, GuardValues& read);
TokenValue tangentOfDegrees(double degrees, GuardValues& read);

TokenValue powerOf(double base, double exponent, GuardValues& read);
TokenValue combinationsOf(double n, double r, GuardValues& read);
TokenValue permutationsOf(double n, double r, GuardValues& read);
TokenValue factorialOf(double a, GuardValues& read);
TokenValue naturalLogOf(double a, GuardValues& read);
TokenValue commonLogOf(double a, GuardValues& read);
TokenValue squareRootOf(double a, GuardValues& read);

}  // namespace molan::calculator
