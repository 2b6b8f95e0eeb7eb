// sin, cos, tan and their inverses.

#include "TokenRules.h"

#include "base/NumericRules.h"

#include <cmath>

namespace molan::calculator {
namespace {

TokenValue outOfRange() { return {std::nullopt, CalculatorError::Overflow}; }

}  // namespace

TokenValue arcsinOf(double a, GuardValues& read)
{
    read.x = a;
    if (a < -1 || a > 1) {
        return outOfRange();
    }
    if (a == 1 || a == -1) {
        return {a * kShortPi / 2};
    }
    return {std::atan(a / std::sqrt(1 - a * a))};
}

TokenValue arccosOf(double a, GuardValues& read)
{
    read.x = a;
    if (a < -1 || a > 1) {
        return outOfRange();
    }
    if (a == 1) {
        return {0.0};
    }
    if (a == -1) {
        return {kShortPi};
    }
    return {std::atan(-a / std::sqrt(1 - a * a)) + 2 * std::atan(1.0)};
}

TokenValue arctanOf(double a, GuardValues& read)
{
    read.x = a;
    return {std::atan(a)};
}

// An angle too large for the degree conversion gives no value; the token pass
// refuses every value that is not finite.
TokenValue sineOf(double radians, GuardValues& read)
{
    read.x = radians;
    return {std::sin(radians)};
}

TokenValue cosineOf(double radians, GuardValues& read)
{
    read.x = radians;
    return {std::cos(radians)};
}

TokenValue tangentOf(double radians, GuardValues& read)
{
    read.x = radians;
    return {std::tan(radians)};
}

}  // namespace molan::calculator
