// Powers, counting, factorial, logarithms and the square root.

#include "base/JCF.h"
#include "TokenRules.h"

#include "base/NumberText.h"

#include <cmath>

namespace molan::calculator {
namespace {

// |exponent| × ln|base| above this is refused before the power is taken.
constexpr double kLargestPowerLog = 300;
// Combinations, permutations and factorials take no argument above this.
constexpr double kLargestCountingArgument = 150;

TokenValue refused(CalculatorError error) { return {std::nullopt, error}; }

// n and r of "nCr" or "nAr".
struct Choice {
    double n;
    double r;
};

Choice readChoice(const QString& token, QChar mark, GuardValues& read)
{
    const Choice choice{parseLeadingNumber(beforeFirst(token, mark)), parseLeadingNumber(afterFirst(token, mark))};
    read = {choice.n, choice.r};
    return choice;
}

bool isValidChoice(const Choice& choice)
{
    return choice.r >= 0 && choice.r <= choice.n && choice.n <= kLargestCountingArgument;
}

// Both logarithms also read a second argument after "|"; no key writes one, so it is 0.
double readLogArgument(const QString& token, QChar nameEnd, GuardValues& read)
{
    read = {parseLeadingNumber(afterFirst(token, nameEnd)), parseLeadingNumber(afterFirst(token, u'|'))};
    return read.x;
}

}  // namespace

TokenValue powerRule(const QString& token, GuardValues& read)
{
    const double base = parseLeadingNumber(beforeFirst(token, u'^'));
    const double exponent = parseLeadingNumber(afterFirst(token, u'^'));
    read = {base, exponent};
    // ln 0 has no value: 0 to a positive power is 0, 0^0 is 1, and a negative
    // power of 0 is infinite, which the token pass refuses.
    if (base != 0 && std::abs(exponent) * std::log(std::abs(base)) > kLargestPowerLog) {
        return refused(CalculatorError::Overflow);
    }
    return {std::pow(base, exponent)};
}

TokenValue combinationsRule(const QString& token, GuardValues& read)
{
    const Choice choice = readChoice(token, u'C', read);
    if (!isValidChoice(choice)) {
        return refused(CalculatorError::Combinations);
    }
    return {factorial(choice.n) / factorial(choice.r) / factorial(choice.n - choice.r)};
}

TokenValue permutationsRule(const QString& token, GuardValues& read)
{
    const Choice choice = readChoice(token, u'A', read);
    if (!isValidChoice(choice)) {
        return refused(CalculatorError::Permutations);
    }
    return {factorial(choice.n) / factorial(choice.n - choice.r)};
}

TokenValue factorialRule(const QString& token, GuardValues& read)
{
    const double a = parseLeadingNumber(token);
    read.x = a;
    if (a < 0 || a > kLargestCountingArgument) {
        return refused(CalculatorError::Overflow);
    }
    return {factorial(a)};
}

TokenValue naturalLogRule(const QString& token, GuardValues& read)
{
    const double a = readLogArgument(token, u'n', read);
    if (a <= 0) {
        return refused(CalculatorError::Overflow);
    }
    return {std::log(a)};
}

TokenValue commonLogRule(const QString& token, GuardValues& read)
{
    const double a = readLogArgument(token, u'g', read);
    if (a <= 0) {
        return refused(CalculatorError::Overflow);
    }
    return {std::log(a) / std::log(10.0)};
}

TokenValue squareRootRule(const QString& token, GuardValues& read)
{
    const double a = parseLeadingNumber(afterFirst(token, u'√'));
    read = {a, a};
    if (a < 0) {
        return refused(CalculatorError::Overflow);
    }
    return {std::sqrt(a)};
}

}  // namespace molan::calculator
