// Powers, counting, factorial, logarithms and the square root.

#include "base/JCF.h"
#include "TokenRules.h"

#include <cmath>

namespace molan::calculator {
namespace {

// |exponent| × ln|base| above this is refused before the power is taken.
constexpr double kLargestPowerLog = 300;
// Combinations, permutations and factorials take no argument above this.
constexpr double kLargestCountingArgument = 150;

TokenValue refused(CalculatorError error) { return {std::nullopt, error}; }

bool isWhole(double value) { return std::floor(value) == value; }

// JCF stops its product at the first factor below 2, which is only the
// factorial for whole numbers: 3.5 would give 3.5 × 2.5.
bool isValidChoice(double n, double r)
{
    return r >= 0 && r <= n && n <= kLargestCountingArgument && isWhole(n) && isWhole(r);
}

}  // namespace

TokenValue powerOf(double base, double exponent, GuardValues& read)
{
    read = {base, exponent};
    // ln 0 has no value: 0 to a positive power is 0, 0^0 is 1, and a negative
    // power of 0 is infinite, which the token pass refuses.
    if (base != 0 && std::abs(exponent) * std::log(std::abs(base)) > kLargestPowerLog) {
        return refused(CalculatorError::Overflow);
    }
    return {std::pow(base, exponent)};
}

TokenValue combinationsOf(double n, double r, GuardValues& read)
{
    read = {n, r};
    if (!isValidChoice(n, r)) {
        return refused(CalculatorError::Combinations);
    }
    return {factorial(n) / factorial(r) / factorial(n - r)};
}

TokenValue permutationsOf(double n, double r, GuardValues& read)
{
    read = {n, r};
    if (!isValidChoice(n, r)) {
        return refused(CalculatorError::Permutations);
    }
    return {factorial(n) / factorial(n - r)};
}

TokenValue factorialOf(double a, GuardValues& read)
{
    read.x = a;
    if (a < 0 || a > kLargestCountingArgument) {
        return refused(CalculatorError::Overflow);
    }
    if (!isWhole(a)) {
        return refused(CalculatorError::FactorialNotWhole);
    }
    return {factorial(a)};
}

// Both logarithms also read a second argument after "|"; no key writes one,
// so it is always 0.
TokenValue naturalLogOf(double a, GuardValues& read)
{
    read = {a, 0.0};
    if (a <= 0) {
        return refused(CalculatorError::Overflow);
    }
    return {std::log(a)};
}

TokenValue commonLogOf(double a, GuardValues& read)
{
    read = {a, 0.0};
    if (a <= 0) {
        return refused(CalculatorError::Overflow);
    }
    return {std::log(a) / std::log(10.0)};
}

TokenValue squareRootOf(double a, GuardValues& read)
{
    read = {a, a};
    if (a < 0) {
        return refused(CalculatorError::Overflow);
    }
    return {std::sqrt(a)};
}

}  // namespace molan::calculator
