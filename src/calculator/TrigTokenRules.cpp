// sin, cos, tan and their inverses.

#include "TokenRules.h"

#include "base/NumberText.h"

#include <cmath>

namespace molan::calculator {
namespace {

constexpr qsizetype kInverseArgumentStart = 7;  // after "arcsin"
constexpr qsizetype kAngleStart = 4;            // after "sin"

TokenValue outOfRange() { return {std::nullopt, CalculatorError::Overflow}; }

double inverseArgument(const QString& token, GuardValues& read)
{
    read.x = parseLeadingNumber(fromCharacter(token, kInverseArgumentStart));
    return read.x;
}

// Degrees, minutes and seconds when the token has a degree mark, else radians.
// Minutes and seconds are added even to a negative number of degrees.
double angleInRadians(const QString& token)
{
    const QString argument = fromCharacter(token, kAngleStart);
    if (!token.contains(u'°')) {
        return parseLeadingNumber(argument);
    }
    const double degrees = parseLeadingNumber(argument);
    const double minutes = parseLeadingNumber(afterFirst(token, u'°'));
    const double seconds = parseLeadingNumber(afterFirst(token, u'＇'));
    return ((minutes / 60 + degrees) + seconds / 3600) * kShortPi / 180;
}

double readAngle(const QString& token, GuardValues& read)
{
    read.x = angleInRadians(token);
    return read.x;
}

}  // namespace

TokenValue arcsinRule(const QString& token, GuardValues& read)
{
    const double a = inverseArgument(token, read);
    if (a < -1 || a > 1) {
        return outOfRange();
    }
    if (a == 1 || a == -1) {
        return {a * kShortPi / 2};
    }
    return {std::atan(a / std::sqrt(1 - a * a))};
}

TokenValue arccosRule(const QString& token, GuardValues& read)
{
    const double a = inverseArgument(token, read);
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

TokenValue arctanRule(const QString& token, GuardValues& read)
{
    return {std::atan(inverseArgument(token, read))};
}

// An angle too large for the degree conversion gives no value; the token pass
// refuses every value that is not finite.
TokenValue sineRule(const QString& token, GuardValues& read) { return {std::sin(readAngle(token, read))}; }
TokenValue cosineRule(const QString& token, GuardValues& read) { return {std::cos(readAngle(token, read))}; }
TokenValue tangentRule(const QString& token, GuardValues& read) { return {std::tan(readAngle(token, read))}; }

}  // namespace molan::calculator
