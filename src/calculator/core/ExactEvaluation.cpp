/*
 * Evaluates a buffer line exactly, as rationals, surds and rational multiples of π, by recursive
 * descent over the text. exactLineOf builds one Reader whose cursor at_ walks the line: line
 * splits it into blank-separated expressions, expression and term join operands through joined,
 * token picks between an nCr/nAr choice and a power chain, and unary, functionOf, counted,
 * signedNumber and number descend to literals, ∏ and brackets. A form with no exact value or
 * outside the calculator's limits sets refused_, after which the whole line gives nothing. Every
 * value made passes through noted, which records the largest magnitude for the line.
 */
#include "ExactEvaluation.h"

#include "TokenGrammar.h"

#include "exact/ExactTrig.h"
#include "exact/Rational.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace molan::calculator {
namespace {

using exact::Integer;
using exact::NestedSurd;
using exact::Rational;
using exact::Surd;

// The calculator's own limits: nothing is exact that it refuses.
constexpr double kLargestPowerLog = 300;        // |e|·ln|b| above this is refused
// Both factorial and choice compare the whole number against this before calling GMP, so 150! is
// the largest factorial computed.
constexpr unsigned long kLargestCounted = 150;  // n!, nCr and nAr
// Checked by beyondArgumentRange for function arguments and powers, and by trigonometry on the
// angle converted to radians.
constexpr double kLargestArgument = 1e101;      // an argument past this stops the evaluation
// Past these the work would grow with the numbers typed; such forms are too long to show anyway.
constexpr double kMostPowerBits = 200000;
// Each unary and bracketInner call adds one level through Nested; past 200 the reading is refused
// instead of recursing further.
constexpr int kDeepestNesting = 200;
// Measured on the whole line, in UTF-16 units, before anything is read.
constexpr qsizetype kLongestLine = 1000;

// The index of a mark is its unit in markedAngle: 0 for degrees, 1 for minutes, 2 for seconds. Any
// of them anywhere in the line sets inDegrees.
constexpr QStringView kAngleMarks = u"°＇\"";
// Any opener starts a bracket and any closer ends one; the kind of opener is not matched against
// the kind of closer.
constexpr QStringView kOpeners = u"([｛";
constexpr QStringView kClosers = u")]}";

enum class Function { Arcsin, Arccos, Arctan, Sin, Cos, Tan, Log, Ln, Root };

struct NamedFunction {
    QStringView name;
    Function function;
};

// Longer names first, so that "arcsin" is not read as "arc" + "sin".
constexpr std::array kFunctions{
    NamedFunction{u"arcsin", Function::Arcsin}, NamedFunction{u"arccos", Function::Arccos},
    NamedFunction{u"arctan", Function::Arctan}, NamedFunction{u"sin", Function::Sin},
    NamedFunction{u"cos", Function::Cos},       NamedFunction{u"tan", Function::Tan},
    NamedFunction{u"log", Function::Log},       NamedFunction{u"ln", Function::Ln},
    NamedFunction{u"√", Function::Root},
};

// A value read: a number, or an angle alone (30°, as in sin(30°)), which only
// sin, cos and tan take.
struct Value {
    ExactValue number;
    // Set only for an angle alone, read from a bracket like "(30°)"; number is then left default,
    // and add, multiply, divide, power, apply and signedNumber refuse such a value.
    std::optional<Rational> degrees;
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A zero multiple keeps timesPi false, so 0·π is the same as plain zero.
ExactValue piTimes(const Rational& multiple) { return {Surd(multiple), sgn(multiple) != 0}; }

// The value as a rational, when it is one.
std::optional<Rational> rationalOf(const Value& value)
{
    const ExactValue& number = value.number;
    // A value with degrees or a π factor, or whose NestedSurd is not plain with a rational factor,
    // has no rational form.
    if (value.degrees || number.timesPi || !number.number.isPlain() || !number.number.factor().isRational()) {
        return std::nullopt;
    }
    return number.number.factor().rationalPart();
}

std::optional<Integer> wholeOf(const Value& value)
{
    const std::optional<Rational> rational = rationalOf(value);
    // Only a denominator of 1 makes a whole number, which counts, factorials and power exponents
    // need.
    if (!rational || rational->get_den() != 1) {
        return std::nullopt;
    }
    return rational->get_num();
}

// The text the calculator writes for the value begins with "-".
bool writtenNegative(const Value& value) { return !value.degrees && value.number.number.sign() < 0; }

class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    std::optional<ExactLine> line();

private:
    // Raises depth_ on construction and lowers it on destruction, so every early return leaves the
    // depth correct for the caller.
    struct Nested {
        explicit Nested(int& depth) : count(depth) { ++count; }
        ~Nested() { --count; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        int& count;
    };
    // The result of a bracket and where the cursor stood after it, so a repeated read can restore
    // both.
    struct BracketRead {
        std::optional<Value> value;
        qsizetype end;
    };

    std::optional<Value> expression();
    std::optional<Value> term();
    std::optional<Value> joined(QStringView operators, std::optional<Value> (Reader::*operand)());
    std::optional<Value> token();
    std::optional<Value> choice();
    std::optional<Value> chain();
    std::optional<Value> unary();
    std::optional<Value> functionOf(Function function);
    std::optional<Value> counted();
    std::optional<Value> signedNumber();
    std::optional<Value> number();
    std::optional<Value> literal();
    std::optional<Value> bracket();
    std::optional<Value> bracketInner();
    std::optional<Rational> markedAngle();
    std::optional<Rational> anglePart(const Value& value);

    std::optional<Value> apply(Function function, const Value& argument);
    std::optional<Value> trigonometry(Function function, const Rational& degrees);
    std::optional<Value> power(const Value& base, const Value& exponent);
    std::optional<Value> factorial(const Value& value);
    std::optional<Value> add(const Value& left, const Value& right);
    std::optional<Value> multiply(const Value& left, const Value& right);
    std::optional<Value> divide(const Value& left, const Value& right);
    std::optional<Value> withPiPower(const std::optional<NestedSurd>& number, int piPower);
    static Value negate(const Value& value);

    // Every value made passes here: its size is noted, and one beyond the
    // double range is refused, as the calculator refuses it.
    std::optional<Value> noted(const ExactValue& value);
    std::optional<Value> refuse()
    {
        // refused_ is never cleared: callers that try a reading and then rewind check it, so a
        // refusal found during the trial is not undone by moving at_ back.
        refused_ = true;
        return std::nullopt;
    }
    bool beyondArgumentRange(const ExactValue& value) const { return std::abs(approximate(value)) > kLargestArgument; }

    bool atEnd() const { return at_ >= text_.size(); }
    QChar peek(qsizetype ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar(); }
    bool take(QStringView expected)
    {
        if (!text_.mid(at_).startsWith(expected)) {
            return false;
        }
        // The cursor moves only on a match, so a failed take leaves the position unchanged for the
        // next try.
        at_ += expected.size();
        return true;
    }
    // " + " and the like: an operator between blanks.
    QChar operatorAhead(QStringView operators) const
    {
        // An operator counts only with exactly one blank on each side, so "2 - 3" subtracts while
        // "2 -3" is read by line as two expressions, 2 and -3.
        if (peek() == u' ' && operators.contains(peek(1)) && peek(2) == u' ') {
            return peek(1);
        }
        return {};
    }
    bool atTokenEnd() const { return atEnd() || peek() == u' ' || kClosers.contains(peek()); }
    bool atBracketEnd() const { return atEnd() || kClosers.contains(peek()); }
    bool tokenHasChoice() const;

    QStringView text_;
    qsizetype at_ = 0;
    int depth_ = 0;
    bool refused_ = false;
    // The largest magnitude passed to noted, returned as the line's largestMagnitude.
    double largest_ = 0.0;
    // A bracket is read once, however often a reading tries it.
    std::map<qsizetype, BracketRead> brackets_;
};

std::optional<ExactLine> Reader::line()
{
    // An over-long line gives nothing before any reading starts.
    if (text_.size() > kLongestLine) {
        return std::nullopt;
    }
    ExactLine line;
    // ↑ leaves a blank before what is typed next.
    while (peek() == u' ') {
        ++at_;
    }
    for (;;) {
        const std::optional<Value> value = expression();
        // A refusal anywhere, even inside a reading that was later abandoned, rejects the whole
        // line, as does a line value that is an angle alone.
        if (!value || refused_ || value->degrees) {
            return std::nullopt;
        }
        line.values.push_back(value->number);
        const QStringView rest = text_.mid(at_);
        // Only blanks are left, so the line is complete.
        if (std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == u' '; })) {
            break;  // blanks at the end
        }
        // One blank (→) separates two expressions; a second would be an empty one.
        if (peek() != u' ' || peek(1) == u' ') {
            return std::nullopt;
        }
        ++at_;
    }
    // A mark anywhere in the text counts, whichever expression holds it.
    for (const QChar mark : kAngleMarks) {
        line.inDegrees = line.inDegrees || text_.contains(mark);
    }
    line.largestMagnitude = largest_;
    return line;
}

std::optional<Value> Reader::expression() { return joined(u"+-", &Reader::term); }

std::optional<Value> Reader::term() { return joined(u"×÷", &Reader::token); }

// Operands with the operators between them, from the left.
std::optional<Value> Reader::joined(QStringView operators, std::optional<Value> (Reader::*operand)())
{
    // Left to right: "8 ÷ 2 ÷ 2" reads as (8 ÷ 2) ÷ 2, and "-" adds the negated right operand.
    std::optional<Value> left = (this->*operand)();
    while (left) {
        const QChar sign = operatorAhead(operators);
        if (sign.isNull()) {
            return left;
        }
        // Skips the blank, the operator and the blank after it.
        at_ += 3;
        const std::optional<Value> right = (this->*operand)();
        if (!right) {
            return std::nullopt;
        }
        switch (sign.unicode()) {
        case u'+':
            left = add(*left, *right);
            break;
        case u'-':
            left = add(*left, negate(*right));
            break;
        case u'×':
            left = multiply(*left, *right);
            break;
        default:
            left = divide(*left, *right);
            break;
        }
    }
    // Reached only when an operation on two operands was refused.
    return std::nullopt;
}

// nCr and nAr take the whole token, as in the calculator.
bool Reader::tokenHasChoice() const
{
    // Letters inside brackets do not count: "5C2" has a choice, while "(5C2)" does not at this
    // level, and its bracket reads the choice from inside.
    int depth = 0;
    for (qsizetype i = at_; i < text_.size(); ++i) {
        const QChar c = text_[i];
        if (depth == 0 && (c == u' ' || kClosers.contains(c))) {
            break;
        }
        if (kOpeners.contains(c)) {
            ++depth;
        } else if (kClosers.contains(c)) {
            --depth;
        } else if (depth == 0 && (c == u'C' || c == u'A')) {
            return true;
        }
    }
    return false;
}

std::optional<Value> Reader::token()
{
    if (tokenHasChoice()) {
        return choice();
    }
    const std::optional<Value> value = chain();
    if (!value) {
        return std::nullopt;
    }
    if (!atTokenEnd()) {
        return refuse();  // 2(3 + 4), 30° + 1, 5.5.5: the calculator refuses them
    }
    return value;
}

std::optional<Value> Reader::choice()
{
    // 5A2 counts C(5,2) = 10 arrangements times 2! = 20. A negative count or one above the whole
    // is refused, which also rules out a negative whole number before get_ui.
    const std::optional<Value> n = signedNumber();
    const QChar sign = peek();
    if (!n || (sign != u'C' && sign != u'A')) {
        return refuse();
    }
    ++at_;
    const std::optional<Value> r = signedNumber();
    if (!r || !atTokenEnd()) {
        return refuse();
    }
    const std::optional<Integer> whole = wholeOf(*n);
    const std::optional<Integer> chosen = wholeOf(*r);
    if (!whole || !chosen || sgn(*chosen) < 0 || *chosen > *whole || *whole > kLargestCounted) {
        return refuse();
    }
    const unsigned long wholeCount = whole->get_ui();
    const unsigned long chosenCount = chosen->get_ui();
    Integer count;
    mpz_bin_uiui(count.get_mpz_t(), wholeCount, chosenCount);
    if (sign == u'A') {
        Integer arrangements;
        mpz_fac_ui(arrangements.get_mpz_t(), chosenCount);
        count *= arrangements;
    }
    return noted({Surd(Rational(count))});
}

// Powers chain to the right: 2^3^2 is 2^9.
std::optional<Value> Reader::chain()
{
    // Right recursion: "2^3^2" reads base 2, then the chain 3^2 = 9, giving 2^9 = 512.
    const std::optional<Value> base = unary();
    if (!base || !take(u"^")) {
        return base;
    }
    const std::optional<Value> exponent = chain();
    if (!exponent) {
        return std::nullopt;
    }
    return power(*base, *exponent);
}

std::optional<Value> Reader::unary()
{
    const Nested nested(depth_);
    if (depth_ > kDeepestNesting) {
        return refuse();
    }
    if (peek() == u'-') {
        // The sign belongs to the number it stands before, as in -2^2 = 4.
        const qsizetype start = at_;
        // A signed literal is tried first. When nothing follows the "-" that makes a number, as in
        // "-sin30°", the cursor moves past the "-" and the unary after it is negated.
        if (std::optional<Value> signedValue = counted()) {
            return signedValue;
        }
        if (refused_) {
            return std::nullopt;
        }
        at_ = start + 1;
        const std::optional<Value> negated = unary();
        return negated ? std::optional<Value>(negate(*negated)) : std::nullopt;
    }
    // Names are tried in kFunctions order, so the longer arc names win over sin, cos and tan.
    for (const NamedFunction& named : kFunctions) {
        if (take(named.name)) {
            return functionOf(named.function);
        }
    }
    return counted();
}

std::optional<Value> Reader::functionOf(Function function)
{
    // sin, cos and tan try a marked angle first ("sin30°15＇"); failing that, the cursor is rewound
    // and a plain argument is read.
    if (function == Function::Sin || function == Function::Cos || function == Function::Tan) {
        const qsizetype start = at_;
        if (const std::optional<Rational> degrees = markedAngle()) {
            return trigonometry(function, *degrees);
        }
        if (refused_) {
            return std::nullopt;
        }
        at_ = start;
    }
    // The argument is a single unary, so a function binds tighter than ^: "√4^3" reads as (√4)^3,
    // not √(4^3).
    const std::optional<Value> argument = unary();
    if (!argument) {
        return std::nullopt;
    }
    return apply(function, *argument);
}

std::optional<Value> Reader::counted()
{
    const std::optional<Value> value = signedNumber();
    // The factorial sign is the full-width "！".
    if (value && take(u"！")) {
        return factorial(*value);
    }
    return value;
}

std::optional<Value> Reader::signedNumber()
{
    const qsizetype start = at_;
    const bool negative = take(u"-");
    const std::optional<Value> value = number();
    // "-" before a bracket whose value is negative is not a signed number: --3.
    if (!value || (negative && writtenNegative(*value))) {
        at_ = start;
        return std::nullopt;
    }
    // A minus before an angle alone, as in "-(30°)", is refused here; markedAngle reads such
    // angles through number itself.
    if (value->degrees) {
        return refuse();
    }
    return negative ? negate(*value) : *value;
}

// A number as it stands in the buffer: digits, ∏ (which the buffer holds as
// digits), or a bracket, which the buffer holds as its value.
std::optional<Value> Reader::number()
{
    if (isDigit(peek()) || peek() == u'.') {
        return literal();
    }
    if (take(u"∏")) {
        return noted(piTimes(1));
    }
    if (kOpeners.contains(peek())) {
        return bracket();
    }
    return std::nullopt;
}

// As the buffer holds numbers; an exponent comes from a result line ("1E+15").
std::optional<Value> Reader::literal()
{
    // numberLength decides how many characters make up the number; zero means no number starts
    // here.
    const qsizetype length = numberLength(text_.mid(at_));
    if (length == 0) {
        return std::nullopt;
    }
    at_ += length;
    const std::optional<Rational> value =
        exact::readExactDecimal(text_.mid(at_ - length, length).toString().toStdString());
    // Text that looks like a number but has no exact decimal value refuses the line.
    if (!value) {
        return refuse();
    }
    return noted({Surd(*value)});
}

std::optional<Value> Reader::bracket()
{
    const qsizetype start = at_;
    // A hit restores the cursor past the bracket and returns the stored result, even a failed one;
    // refused_ is already set from the first read.
    if (const auto read = brackets_.find(start); read != brackets_.end()) {
        at_ = read->second.end;
        return read->second.value;
    }
    ++at_;
    const std::optional<Value> value = bracketInner();
    // Failures are stored as well, so a refused bracket is never read twice.
    brackets_[start] = {value, at_};
    return value;
}

std::optional<Value> Reader::bracketInner()
{
    const Nested nested(depth_);
    if (depth_ > kDeepestNesting) {
        return refuse();
    }
    // An angle alone stays as it is, for the sin, cos or tan before the bracket.
    const qsizetype start = at_;
    std::optional<Value> value;
    // An angle alone is kept only when the bracket ends right after it; otherwise the inside is
    // read again as an ordinary expression.
    if (const std::optional<Rational> degrees = markedAngle(); degrees && atBracketEnd()) {
        value = Value{{}, degrees};
    } else if (refused_) {
        return std::nullopt;
    } else {
        at_ = start;
        value = expression();
        if (!value) {
            return std::nullopt;
        }
        if (!atBracketEnd()) {
            return refuse();
        }
    }
    // A bracket still open at the end is closed by 计算.
    if (!atEnd()) {
        ++at_;
    }
    return value;
}

// [-] D° [M[＇] [S["]]], [-] M＇ [S["]] or [-] S", as the calculator reads an
// angle: the marks in order, and a number without a mark after a marked one
// is the next unit (30°15 is 30°15＇). In degrees; nothing, and nothing read,
// where there is no marked angle.
std::optional<Rational> Reader::markedAngle()
{
    // "30°15" reads 30 with unit 0, then an unmarked 15 as unit 1, giving 30 + 15/60 = 30.25
    // degrees.
    const qsizetype start = at_;
    const bool negative = take(u"-");
    std::array<Rational, 3> parts;
    qsizetype lastUnit = -1;
    while (lastUnit < 2) {
        const qsizetype numberStart = at_;
        const std::optional<Value> value = number();
        if (!value) {
            if (refused_) {
                return std::nullopt;
            }
            break;
        }
        // A bracketed angle alone is accepted only as the first number; after a marked unit,
        // anglePart refuses it.
        if (value->degrees && lastUnit < 0) {
            return negative ? Rational(-*value->degrees) : *value->degrees;  // sin(30°)
        }
        const qsizetype unit = kAngleMarks.indexOf(peek());
        if (unit < 0 && lastUnit < 0) {
            at_ = numberStart;  // not an angle: the caller reads it again
            break;
        }
        // A repeated or out-of-order mark ends the angle before that number, leaving the rest to
        // the caller.
        if (unit >= 0 && unit <= lastUnit) {
            at_ = numberStart;
            break;
        }
        const std::optional<Rational> part = anglePart(*value);
        if (!part) {
            return std::nullopt;
        }
        if (unit < 0) {
            parts[static_cast<std::size_t>(lastUnit + 1)] = *part;
            break;  // an unmarked unit ends the angle
        }
        ++at_;
        parts[static_cast<std::size_t>(unit)] = *part;
        lastUnit = unit;
    }
    // Without a single mark, even the "-" is given back so that the caller can read the text
    // again.
    if (lastUnit < 0) {
        at_ = start;
        return std::nullopt;
    }
    const Rational degrees = parts[0] + parts[1] / 60 + parts[2] / 3600;
    return negative ? Rational(-degrees) : degrees;
}

// Degrees, minutes and seconds are rational numbers; the buffer holds ∏ and
// other values in an angle as rounded digits.
std::optional<Rational> Reader::anglePart(const Value& value)
{
    std::optional<Rational> part = rationalOf(value);
    if (!part) {
        // refused_ is set directly, so the reading stops even though markedAngle only returns an
        // empty result.
        refused_ = true;
    }
    return part;
}

std::optional<Value> Reader::apply(Function function, const Value& argument)
{
    const ExactValue& number = argument.number;
    // Angles are accepted only through markedAngle in functionOf, so an angle value reaching here
    // is refused.
    if (argument.degrees || beyondArgumentRange(number)) {
        return refuse();
    }
    switch (function) {
    case Function::Sin:
    case Function::Cos:
    case Function::Tan:
        // Radians: only rational multiples of π have values in the table.
        if (!number.timesPi && !number.number.isZero()) {
            return refuse();
        }
        // Radians as a rational multiple of π become degrees: "sin(∏ ÷ 6)" has argument π/6, which
        // is 180 · 1/6 = 30 degrees.
        return trigonometry(function, number.number.isZero() ? Rational(0)
                                                              : Rational(180 * number.number.factor().rationalPart()));
    case Function::Arcsin:
    case Function::Arccos:
    case Function::Arctan: {
        if (number.timesPi) {
            return refuse();
        }
        const std::optional<Rational> degrees = function == Function::Arcsin   ? exact::arcsineInDegrees(number.number)
                                                : function == Function::Arccos ? exact::arccosineInDegrees(number.number)
                                                                               : exact::arctangentInDegrees(number.number);
        if (!degrees) {
            return refuse();
        }
        // A result of d degrees is kept as (d/180)·π, so 30 degrees becomes π/6.
        return noted(piTimes(Rational(*degrees / 180)));
    }
    case Function::Root: {
        if (number.timesPi || !number.number.isPlain()) {
            return refuse();
        }
        const std::optional<NestedSurd> root = NestedSurd::squareRootOf(number.number.factor());
        return root ? noted({*root}) : refuse();
    }
    // Every log and ln is refused, as no exact form is computed for them.
    case Function::Log:
    case Function::Ln:
        break;
    }
    return refuse();
}

std::optional<Value> Reader::trigonometry(Function function, const Rational& degrees)
{
    // The angle is converted to radians so the same argument limit applies as for a plain
    // argument.
    if (std::abs(exact::nearestDouble(degrees) * std::numbers::pi / 180) > kLargestArgument) {
        return refuse();
    }
    const std::optional<NestedSurd> value = function == Function::Sin   ? exact::sineOfDegrees(degrees)
                                            : function == Function::Cos ? exact::cosineOfDegrees(degrees)
                                                                        : exact::tangentOfDegrees(degrees);
    return value ? noted({*value}) : refuse();
}

std::optional<Value> Reader::power(const Value& base, const Value& exponent)
{
    const std::optional<Integer> whole = wholeOf(exponent);
    // Only whole exponents have an exact power here.
    if (base.degrees || !whole || beyondArgumentRange(base.number) || beyondArgumentRange(exponent.number)) {
        return refuse();
    }
    const double magnitude = std::abs(approximate(base.number));
    const double times = std::abs(whole->get_d());
    if (base.number.number.isZero()) {
        // 0 to a positive power is 0; 0^0 has no value a textbook gives, 0 to a negative power none at all.
        return sgn(*whole) > 0 ? noted({}) : refuse();
    }
    // 10^130 gives 130 · ln 10 ≈ 299.3 and passes; 10^131 gives ≈ 301.6 and is refused. Small
    // bases count too, since the logarithm is taken as a magnitude.
    if (times * std::abs(std::log(magnitude)) > kLargestPowerLog) {
        return refuse();
    }
    if (base.number.timesPi) {
        // A π base keeps a form only for the exponents 0 and 1; any other power of π is refused.
        return *whole == 0 ? noted({Surd(1)}) : *whole == 1 ? std::optional<Value>(base) : refuse();
    }
    // Estimates the size of the result from the bit lengths of all the base's terms times the
    // exponent, before any multiplying is done.
    double bits = 0;
    for (const Surd* part : {&base.number.number.factor(), &base.number.number.radicand()}) {
        for (const auto& term : part->terms()) {
            bits += static_cast<double>(mpz_sizeinbase(term.first.get_mpz_t(), 2) +
                                        mpz_sizeinbase(term.second.get_num_mpz_t(), 2) +
                                        mpz_sizeinbase(term.second.get_den_mpz_t(), 2));
        }
    }
    if (bits * times > kMostPowerBits) {
        return refuse();
    }
    // Square and multiply on |exponent|. For 5 (binary 101) the result takes b, the square goes to
    // b², then b⁴, and the result becomes b·b⁴; the final squaring is skipped because nothing
    // would use it.
    unsigned long remaining = static_cast<unsigned long>(times);
    NestedSurd result(Surd(1));
    NestedSurd square = base.number.number;
    while (remaining > 0) {
        if (remaining % 2 == 1) {
            const std::optional<NestedSurd> product = result.times(square);
            if (!product) {
                return refuse();
            }
            result = *product;
        }
        remaining /= 2;
        if (remaining > 0) {
            const std::optional<NestedSurd> squared = square.times(square);
            if (!squared) {
                return refuse();
            }
            square = *squared;
        }
    }
    // A negative exponent inverts the power built from its magnitude.
    if (sgn(*whole) < 0) {
        const std::optional<NestedSurd> reciprocal = NestedSurd(Surd(1)).dividedBy(result);
        if (!reciprocal) {
            return refuse();
        }
        result = *reciprocal;
    }
    return noted({result});
}

std::optional<Value> Reader::factorial(const Value& value)
{
    const std::optional<Integer> whole = wholeOf(value);
    if (!whole || sgn(*whole) < 0 || *whole > kLargestCounted) {
        return refuse();
    }
    Integer product;
    mpz_fac_ui(product.get_mpz_t(), whole->get_ui());
    return noted({Surd(Rational(product))});
}

std::optional<Value> Reader::add(const Value& left, const Value& right)
{
    if (left.degrees || right.degrees) {
        return refuse();
    }
    const ExactValue& l = left.number;
    const ExactValue& r = right.number;
    // Zero is returned at once, which also lets 0 + ∏ through where the mismatched π would
    // otherwise refuse it.
    if (l.number.isZero()) {
        return right;
    }
    if (r.number.isZero()) {
        return left;
    }
    const std::optional<NestedSurd> sum = l.timesPi == r.timesPi ? l.number.plus(r.number) : std::nullopt;
    if (!sum) {
        return refuse();  // 1 + π, 1 + sin 36°: no form to write them in
    }
    // A π sum that cancels to zero becomes plain zero.
    return noted({*sum, l.timesPi && !sum->isZero()});
}

std::optional<Value> Reader::multiply(const Value& left, const Value& right)
{
    if (left.degrees || right.degrees) {
        return refuse();
    }
    // Counts the π factors: ∏ × ∏ has 2, which withPiPower refuses.
    const int piPower = (left.number.timesPi ? 1 : 0) + (right.number.timesPi ? 1 : 0);
    return withPiPower(left.number.number.times(right.number.number), piPower);
}

std::optional<Value> Reader::divide(const Value& left, const Value& right)
{
    if (left.degrees || right.degrees || right.number.number.isZero()) {
        return refuse();
    }
    // ∏ ÷ ∏ gives power 0, a plain number, while 1 ÷ ∏ gives -1 and is refused.
    const int piPower = (left.number.timesPi ? 1 : 0) - (right.number.timesPi ? 1 : 0);
    return withPiPower(left.number.number.dividedBy(right.number.number), piPower);
}

// number·π^piPower, where it has a form: π at most once, then with a rational factor.
std::optional<Value> Reader::withPiPower(const std::optional<NestedSurd>& number, int piPower)
{
    if (!number) {
        return refuse();
    }
    if (number->isZero()) {
        return noted({});
    }
    // π appears at most once and then only times a rational, so a surd times π is refused.
    if (piPower < 0 || piPower > 1 || (piPower == 1 && !(number->isPlain() && number->factor().isRational()))) {
        return refuse();
    }
    return noted({*number, piPower == 1});
}

Value Reader::negate(const Value& value)
{
    Value negated = value;
    negated.number.number = -value.number.number;
    // An angle alone is negated as well, so "-" before a bracketed angle changes its degrees.
    if (negated.degrees) {
        negated.degrees = Rational(-*value.degrees);
    }
    return negated;
}

std::optional<Value> Reader::noted(const ExactValue& value)
{
    const double magnitude = std::abs(approximate(value));
    // The negated test also catches NaN as well as infinity, and both are refused.
    if (!(magnitude <= std::numeric_limits<double>::max())) {
        return refuse();
    }
    largest_ = std::max(largest_, magnitude);
    return Value{value, std::nullopt};
}

}  // namespace

std::optional<ExactLine> exactLineOf(QStringView line) { return Reader(line).line(); }

double approximate(const ExactValue& value)
{
    if (value.timesPi) {
        // A π multiple is stored as its rational factor, so it is approximated as that rational
        // times π; anything else comes from its NestedSurd.
        return exact::nearestDouble(value.number.factor().rationalPart()) * std::numbers::pi;
    }
    return value.number.approximate();
}

}  // namespace molan::calculator
