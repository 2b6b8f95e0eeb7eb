/*
 * The token pass: it splits a text at each blank and replaces every token a function rule accepts
 * with the rule's value, formatted by formatNumber. One GuardValues is shared by all tokens of a
 * call, so an oversized argument stops the rest of the text. Refused tokens stay as typed and add
 * one error each.
 */
#include "EvalTokens.h"

#include "TokenRules.h"

#include <QStringList>

#include "base/NumberText.h"

#include <cmath>
#include <span>

namespace molan::calculator {
namespace {

enum class Match { BeginsWith, Contains, EndsWith };

struct Dispatch {
    Match match;
    const char16_t* mark;
    TokenRule rule;
};

// The first entry that matches wins, so the order is the precedence. In this order a token that
// begins with "sin" and contains "^" is taken as a sine.
const Dispatch kMainOrder[] = {
    {Match::BeginsWith, u"arcs", &arcsinRule},   {Match::BeginsWith, u"arcc", &arccosRule},
    {Match::BeginsWith, u"arct", &arctanRule},   {Match::BeginsWith, u"sin", &sineRule},
    {Match::BeginsWith, u"cos", &cosineRule},    {Match::BeginsWith, u"tan", &tangentRule},
    {Match::Contains, u"^", &powerRule},         {Match::Contains, u"C", &combinationsRule},
    {Match::Contains, u"A", &permutationsRule},  {Match::EndsWith, u"！", &factorialRule},
    {Match::BeginsWith, u"ln", &naturalLogRule}, {Match::BeginsWith, u"log", &commonLogRule},
    {Match::BeginsWith, u"√", &squareRootRule},
};

// Here "^", "C" and "A" are checked before sin, cos and tan, so the same token that begins with
// "sin" and contains "^" is taken as a power.
const Dispatch kBracketOrder[] = {
    {Match::BeginsWith, u"arcs", &arcsinRule},   {Match::BeginsWith, u"arcc", &arccosRule},
    {Match::BeginsWith, u"arct", &arctanRule},   {Match::Contains, u"^", &powerRule},
    {Match::Contains, u"C", &combinationsRule},  {Match::Contains, u"A", &permutationsRule},
    {Match::BeginsWith, u"sin", &sineRule},      {Match::BeginsWith, u"cos", &cosineRule},
    {Match::BeginsWith, u"tan", &tangentRule},   {Match::EndsWith, u"！", &factorialRule},
    {Match::BeginsWith, u"ln", &naturalLogRule}, {Match::BeginsWith, u"log", &commonLogRule},
    {Match::BeginsWith, u"√", &squareRootRule},
};

// Applied to the arguments a rule last stored in read: main mode checks both x and y, bracket mode
// only x.
constexpr double kMainGuardLimit = 1e101;
constexpr double kBracketGuardLimit = 1e201;

bool matches(const QString& token, const Dispatch& dispatch)
{
    const QString mark = QString::fromUtf16(dispatch.mark);
    switch (dispatch.match) {
    case Match::BeginsWith:
        return token.startsWith(mark);
    case Match::Contains:
        return token.contains(mark);
    case Match::EndsWith:
        return token.endsWith(mark);
    }
    return false;
}

std::span<const Dispatch> orderFor(TokenMode mode)
{
    if (mode == TokenMode::mainMode) {
        return kMainOrder;
    }
    return kBracketOrder;
}

// After an argument too large, every later token of the call is dropped.
bool guardRefuses(const GuardValues& read, TokenMode mode)
{
    if (mode == TokenMode::mainMode) {
        return std::abs(read.x) > kMainGuardLimit || std::abs(read.y) > kMainGuardLimit;
    }
    return std::abs(read.x) > kBracketGuardLimit;
}

// The token's replacement, or the token itself when no function takes it or
// its function refuses; a value that is not finite is refused as an overflow.
QString evaluateToken(const QString& token, TokenMode mode, GuardValues& read, CalculatorErrors& errors)
{
    for (const Dispatch& dispatch : orderFor(mode)) {
        if (!matches(token, dispatch)) {
            continue;
        }
        TokenValue result = dispatch.rule(token, read);
        // A rule may return inf or nan without refusing, for example a factorial near the limit
        // that divides to a huge value. Such a result is reported as Overflow rather than written
        // out.
        if (result.value && !std::isfinite(*result.value)) {
            result = {std::nullopt, CalculatorError::Overflow};
        }
        if (!result.value) {
            errors.push_back(result.error);
            return token;
        }
        return formatNumber(*result.value);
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
    // Only rules update read; a token no rule matches, such as "+", leaves the last arguments in
    // place for the next check.
    GuardValues read;
    // Each token, even an empty one from doubled blanks, is written back with one blank after it,
    // so a non-empty text always comes back ending in a blank.
    for (const QString& token : text.split(u' ')) {
        // For example, in main mode "1E+150^2 + 1" is refused at the power, since 2 × ln 1E+150 ≈
        // 691 > 300. Then read.x = 1E+150 > 1E+101 drops "+" and "1", which gives three Overflow
        // errors in all.
        if (guardRefuses(read, mode)) {
            rewrite.errors.push_back(CalculatorError::Overflow);
            continue;
        }
        rewrite.text += evaluateToken(token, mode, read, rewrite.errors) + u' ';
    }
    return rewrite;
}

}  // namespace molan::calculator
