#include "TokenGrammar.h"

#include "base/NumberText.h"

#include <QStringView>

#include <array>
#include <cmath>

namespace molan::calculator {
namespace {

using UnaryFunction = TokenValue (*)(double, GuardValues&);

struct NamedFunction {
    const char16_t* name;
    UnaryFunction apply;
    UnaryFunction applyToDegrees;  // sin, cos and tan read degree-minute-second marks
};

// Longer names first, so that "arcsin" is not read as "arc" + "sin".
constexpr std::array kFunctions{
    NamedFunction{u"arcsin", &arcsinOf, nullptr},
    NamedFunction{u"arccos", &arccosOf, nullptr},
    NamedFunction{u"arctan", &arctanOf, nullptr},
    NamedFunction{u"sin", &sineOf, &sineOfDegrees},
    NamedFunction{u"cos", &cosineOf, &cosineOfDegrees},
    NamedFunction{u"tan", &tangentOf, &tangentOfDegrees},
    NamedFunction{u"log", &commonLogOf, nullptr},
    NamedFunction{u"ln", &naturalLogOf, nullptr},
    NamedFunction{u"√", &squareRootOf, nullptr},
};

constexpr QStringView kAngleMarks = u"°＇\"";

// Signs, functions and powers nest no deeper than this in one token, so that
// a pasted run of thousands of "√" cannot exhaust the stack.
constexpr int kDeepestNesting = 100;

TokenValue failed(CalculatorError error) { return {std::nullopt, error}; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

class TokenReader {
public:
    TokenReader(const QString& token, GuardValues& read) : text_(token), read_(read) {}

    TokenValue whole();
    bool readsAngleAlone();
    bool readsPlainNumber();

private:
    TokenValue chain();
    TokenValue unary();
    TokenValue functionOf(const NamedFunction& function);
    TokenValue counted();
    std::optional<double> signedNumber();
    std::optional<double> number();
    std::optional<double> markedAngle();
    TokenValue choice();
    TokenValue checked(TokenValue value) const;
    CalculatorError failureHere() const;

    bool atEnd() const { return at_ >= text_.size(); }
    QChar peek(qsizetype ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar(); }
    bool take(QStringView expected)
    {
        if (!QStringView(text_).mid(at_).startsWith(expected)) {
            return false;
        }
        at_ += expected.size();
        return true;
    }
    bool startsNumber(qsizetype ahead = 0) const { return isDigit(peek(ahead)) || peek(ahead) == u'.'; }

    const QString& text_;
    GuardValues& read_;
    qsizetype at_ = 0;
    int nesting_ = 0;
};

TokenValue TokenReader::whole()
{
    if (text_.contains(kOmittedTimes)) {
        return failed(CalculatorError::MissingTimes);
    }
    if (text_.contains(u'C') || text_.contains(u'A')) {
        return choice();
    }
    const TokenValue value = chain();
    if (value.value && !atEnd()) {
        return failed(failureHere());
    }
    return value;
}

// powers chain to the right: 2^3^2 is 2^(3^2)
TokenValue TokenReader::chain()
{
    const TokenValue base = unary();
    if (!base.value || !take(u"^")) {
        return base;
    }
    const TokenValue exponent = chain();
    if (!exponent.value) {
        return exponent;
    }
    return checked(powerOf(*base.value, *exponent.value, read_));
}

TokenValue TokenReader::unary()
{
    if (++nesting_ > kDeepestNesting) {
        return failed(CalculatorError::UnreadableForm);
    }
    // The sign belongs to the number it stands before, as in -2^2 = 4 and (-3)！.
    if (peek() == u'-' && startsNumber(1)) {
        return counted();
    }
    if (take(u"-")) {
        const TokenValue negated = unary();
        return negated.value ? TokenValue{-*negated.value} : negated;
    }
    for (const NamedFunction& function : kFunctions) {
        if (take(function.name)) {
            return functionOf(function);
        }
    }
    return counted();
}

TokenValue TokenReader::functionOf(const NamedFunction& function)
{
    if (function.applyToDegrees != nullptr) {
        if (const auto degrees = markedAngle()) {
            return checked(function.applyToDegrees(*degrees, read_));
        }
    }
    const TokenValue argument = unary();
    if (!argument.value) {
        return argument;
    }
    return checked(function.apply(*argument.value, read_));
}

TokenValue TokenReader::counted()
{
    const auto value = signedNumber();
    if (!value) {
        return failed(failureHere());
    }
    if (take(u"！")) {
        return checked(factorialOf(*value, read_));
    }
    return {value};
}

// n C r and n A r are whole tokens of two numbers.
TokenValue TokenReader::choice()
{
    const auto n = signedNumber();
    const bool combinations = peek() == u'C';
    if (!n || (!combinations && peek() != u'A')) {
        return failed(CalculatorError::UnreadableForm);
    }
    ++at_;
    const auto r = signedNumber();
    if (!r || !atEnd()) {
        return failed(CalculatorError::UnreadableForm);
    }
    return checked(combinations ? combinationsOf(*n, *r, read_) : permutationsOf(*n, *r, read_));
}

std::optional<double> TokenReader::signedNumber()
{
    const qsizetype start = at_;
    const bool negative = take(u"-");
    const auto value = number();
    if (!value) {
        at_ = start;
        return std::nullopt;
    }
    return negative ? -*value : *value;
}

// Digits with at most one point, then an exponent only when digits follow
// its letter: the characters the text-to-number rule reads.
std::optional<double> TokenReader::number()
{
    const qsizetype length = numberLength(QStringView(text_).mid(at_));
    if (length == 0) {
        return std::nullopt;
    }
    at_ += length;
    return parseLeadingNumber(QStringView(text_).mid(at_ - length, length));
}

// [-] D° [M[＇] [S["]]], [-] M＇ [S["]] or [-] S": at least one mark, the marks
// in that order; a number without a mark after a marked one is the next unit
// (30°15 is 30°15＇). The sign stands for the whole angle. In degrees, or
// nothing (and nothing read) when the text there is no marked angle.
std::optional<double> TokenReader::markedAngle()
{
    const qsizetype start = at_;
    const bool negative = take(u"-");
    std::array<double, 3> parts{0.0, 0.0, 0.0};  // degrees, minutes, seconds
    qsizetype lastUnit = -1;
    while (lastUnit < 2) {
        const qsizetype numberStart = at_;
        const auto value = number();
        if (!value) {
            break;
        }
        const qsizetype unit = kAngleMarks.indexOf(peek());
        if (unit < 0) {
            if (lastUnit < 0) {
                at_ = numberStart;  // not an angle: the caller reads it again
                break;
            }
            parts[static_cast<std::size_t>(lastUnit + 1)] = *value;
            break;  // an unmarked unit ends the angle
        }
        if (unit <= lastUnit) {
            at_ = numberStart;
            break;
        }
        ++at_;
        parts[static_cast<std::size_t>(unit)] = *value;
        lastUnit = unit;
    }
    if (lastUnit < 0) {
        at_ = start;
        return std::nullopt;
    }
    const double degrees = (parts[1] / 60 + parts[0]) + parts[2] / 3600;
    return negative ? -degrees : degrees;
}

// A value that is not finite (an angle too large, a power beyond the range)
// is refused as an overflow.
TokenValue TokenReader::checked(TokenValue value) const
{
    if (value.value && !std::isfinite(*value.value)) {
        return failed(CalculatorError::Overflow);
    }
    return value;
}

// Why the character where reading stopped cannot be read.
CalculatorError TokenReader::failureHere() const
{
    const QChar here = peek();
    if (kAngleMarks.contains(here)) {
        return CalculatorError::AngleMarkOutside;
    }
    const QChar before = at_ > 0 ? text_[at_ - 1] : QChar();
    const bool afterValue = isDigit(before) || before == u'.' || before == u'！' || kAngleMarks.contains(before);
    const bool startsFunction = here == u'√' || (here.isLetter() && here != u'E');
    return afterValue && startsFunction ? CalculatorError::MissingTimes : CalculatorError::UnreadableForm;
}

bool TokenReader::readsAngleAlone() { return markedAngle() && atEnd(); }

bool TokenReader::readsPlainNumber() { return signedNumber() && atEnd(); }

}  // namespace

TokenValue evaluateTokenText(const QString& token, GuardValues& read) { return TokenReader(token, read).whole(); }

bool isPlainNumber(const QString& token)
{
    GuardValues unused;
    return TokenReader(token, unused).readsPlainNumber();
}

bool isAngleAlone(const QString& token)
{
    GuardValues unused;
    return TokenReader(token, unused).readsAngleAlone();
}

qsizetype numberLength(QStringView text)
{
    const auto digitAt = [text](qsizetype at) { return at < text.size() && isDigit(text[at]); };
    qsizetype at = 0;
    qsizetype digits = 0;
    for (; digitAt(at); ++at) {
        ++digits;
    }
    if (at < text.size() && text[at] == u'.') {
        for (++at; digitAt(at); ++at) {
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    const qsizetype sign = at + 1 < text.size() && (text[at + 1] == u'+' || text[at + 1] == u'-') ? 1 : 0;
    if (at < text.size() && text[at] == u'E' && digitAt(at + 1 + sign)) {
        for (at += 1 + sign; digitAt(at); ++at) {
        }
    }
    return at;
}

bool carriesFunction(const QString& token)
{
    // arcsin, arccos and arctan contain sin, cos and tan
    static const QStringView kSigns[] = {u"sin", u"cos", u"tan", u"ln", u"log", u"√", u"^", u"C", u"A", u"！"};
    for (const QStringView sign : kSigns) {
        if (token.contains(sign)) {
            return true;
        }
    }
    return false;
}

}  // namespace molan::calculator
