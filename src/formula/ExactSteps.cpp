#include "ExactSteps.h"

#include <cmath>
#include <limits>

namespace molan::formula::steps {
namespace {

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

double checked(double result) { return std::isfinite(result) ? result : kUndefined; }
bool defined(double a) { return std::isfinite(a); }
bool whole(double a) { return std::floor(a) == a; }

// A result within a few units in the last place of its argument is rounding
// noise of that argument: sin(π), cos(π/2) and sin(3π) are 0, not 1e-16.
bool noiseOf(double result, double argument)
{
    const double ulp = std::nextafter(std::abs(argument), std::numeric_limits<double>::infinity()) - std::abs(argument);
    return std::abs(result) <= 4.0 * ulp;
}

// log(a)/log(base) lands next to a whole n when a is base^n: take n then.
double exactWhenWhole(double ratio, double a, double base)
{
    const double nearest = std::round(ratio);
    if (std::abs(ratio - nearest) < 1e-9 && std::pow(base, nearest) == a) {
        return nearest;
    }
    return ratio;
}

}  // namespace

double add(double a, double b) { return checked(a + b); }
double subtract(double a, double b) { return checked(a - b); }
double multiply(double a, double b) { return checked(a * b); }
double divide(double a, double b) { return b == 0.0 ? kUndefined : checked(a / b); }
double negate(double a) { return checked(-a); }

double power(double base, double exponent)
{
    if (!defined(base) || !defined(exponent)) {
        return kUndefined;
    }
    if (base == 0.0 && exponent <= 0.0) {
        return kUndefined;  // 0^0 and 0 to a negative power
    }
    if (base < 0.0 && !whole(exponent)) {
        return kUndefined;  // an even root of a negative number, or none at all
    }
    return checked(std::pow(base, exponent));
}

double rootPower(double base, double p, double q)
{
    if (!defined(base)) {
        return kUndefined;
    }
    if (base == 0.0 && p <= 0.0) {
        return kUndefined;
    }
    double root = q == 3.0 ? std::cbrt(std::abs(base)) : std::pow(std::abs(base), 1.0 / q);
    if (std::pow(std::round(root), q) == std::abs(base)) {
        root = std::round(root);  // a whole root, as 16384^(1/7) = 4
    }
    const double magnitude = std::pow(root, p);
    const bool oddPower = std::fmod(std::abs(p), 2.0) == 1.0;
    return checked(base < 0.0 && oddPower ? -magnitude : magnitude);
}

double logarithm(double a, double base)
{
    if (!defined(a) || !(a > 0.0) || !(base > 0.0) || base == 1.0) {
        return kUndefined;
    }
    if (base == 10.0) {
        return checked(std::log10(a));
    }
    if (base == 2.0) {
        return checked(std::log2(a));
    }
    return checked(exactWhenWhole(std::log(a) / std::log(base), a, base));
}

double sine(double a)
{
    const double value = std::sin(a);
    return noiseOf(value, a) ? 0.0 : checked(value);
}

double cosine(double a)
{
    const double value = std::cos(a);
    return noiseOf(value, a) ? 0.0 : checked(value);
}

// Undefined where the cosine is 0: tan(π/2) has no value, not 1.6e16.
double tangent(double a)
{
    if (noiseOf(std::cos(a), a)) {
        return kUndefined;
    }
    return noiseOf(std::sin(a), a) ? 0.0 : checked(std::tan(a));
}
double arcsine(double a) { return checked(std::asin(a)); }
double arccosine(double a) { return checked(std::acos(a)); }
double arctangent(double a) { return checked(std::atan(a)); }
double squareRoot(double a) { return a < 0.0 ? kUndefined : checked(std::sqrt(a)); }
double cubeRoot(double a) { return checked(std::cbrt(a)); }
double absolute(double a) { return checked(std::abs(a)); }
double exponential(double a) { return checked(std::exp(a)); }
double naturalLog(double a) { return a > 0.0 ? checked(std::log(a)) : kUndefined; }
double floorOf(double a) { return checked(std::floor(a)); }
double ceilingOf(double a) { return checked(std::floor(a) == a ? a : std::floor(a) + 1.0); }

}  // namespace molan::formula::steps
