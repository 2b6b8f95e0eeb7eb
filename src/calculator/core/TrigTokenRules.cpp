// sin, cos, tan and their inverses.

#include "TokenRules.h"

#include "base/NumericRules.h"

#include <cmath>
#include <numbers>

namespace molan::calculator {
namespace {

TokenValue outOfRange() { return {std::nullopt, CalculatorError::Overflow}; }

// A number the calculator wrote holds 15 significant digits, and its π is
// short by 3e-15: a radian angle that close to an odd multiple of π/2 was
// meant as one, and its tangent has no value.
constexpr double kAngleRounding = 1e-14;

bool oddMultipleOfRightAngle(double radians)
{
    const double offPole = std::numbers::pi / 2 - std::abs(std::remainder(radians, std::numbers::pi));
    return offPole <= kAngleRounding * std::abs(radians);
}

double radiansOf(double degrees) { return degrees * kShortPi / 180; }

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
    if (oddMultipleOfRightAngle(radians)) {
        return outOfRange();
    }
    return {std::tan(radians)};
}

TokenValue sineOfDegrees(double degrees, GuardValues& read) { return sineOf(radiansOf(degrees), read); }

TokenValue cosineOfDegrees(double degrees, GuardValues& read) { return cosineOf(radiansOf(degrees), read); }

// In degrees the pole is exact: 90° has no tangent, 90.000000001° has one.
TokenValue tangentOfDegrees(double degrees, GuardValues& read)
{
    const double radians = radiansOf(degrees);
    read.x = radians;
    if (std::fmod(std::abs(degrees), 180.0) == 90.0) {
        return outOfRange();
    }
    return {std::tan(radians)};
}

}  // namespace molan::calculator
