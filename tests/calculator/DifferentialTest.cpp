// Random expressions pressed on the keypad, each result compared with an
// independent evaluation of the display's text by muparser, set up with the
// calculator's meanings: the short π, degree-minute-second marks, nCr and nAr
// and the factorial of whole numbers, log to base 10, powers chaining to the
// right, and signs and functions taking the number next to them (−2^2 = 4,
// √2^2 = (√2)^2). Where the calculator computes, the values must agree;
// where the reference has no value, the calculator must have shown a message.

#include "SessionDriver.h"

#include <gtest/gtest.h>
#include <muParser.h>

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <random>

namespace molan::test {
namespace {

// The reference uses the same short π for the ∏ constant and for degree conversion, so a rounding
// of π alone cannot cause a disagreement.
constexpr double kShortPi = 3.14159265358979;
constexpr int kSequences = 3000;

// ---- the reference -------------------------------------------------------

double wholeFactorial(double n)
{
    // NaN for negatives, fractions and anything above 170, whose factorial is beyond the range of
    // a double. A NaN reference then requires the calculator to have shown a message.
    if (n < 0 || n != std::floor(n) || n > 170) {
        return NAN;
    }
    double product = 1;
    // The product starts at 2, so both 0! and 1! give 1.
    for (int k = 2; k <= static_cast<int>(n); ++k) {
        product *= k;
    }
    return product;
}

// For example 5C2 = 120 / 2 / 6 = 10. When r exceeds n, the factorial of n − r is NaN, and so is
// the whole result.
double choose(double n, double r) { return wholeFactorial(n) / wholeFactorial(r) / wholeFactorial(n - r); }
// For example 5A2 = 120 / 6 = 20.
double arrange(double n, double r) { return wholeFactorial(n) / wholeFactorial(n - r); }
// Degrees, minutes and seconds to radians: 30°15＇ gives 30.25 × kShortPi / 180.
double angle(double d, double m, double s) { return (d + m / 60 + s / 3600) * kShortPi / 180; }
double negate(double x) { return -x; }
double add(double a, double b) { return a + b; }
double subtract(double a, double b) { return a - b; }
double multiply(double a, double b) { return a * b; }
double divide(double a, double b) { return a / b; }
double power(double a, double b) { return std::pow(a, b); }
double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }
double arcsine(double x) { return std::asin(x); }
double arccosine(double x) { return std::acos(x); }
double arctangent(double x) { return std::atan(x); }
double naturalLog(double x) { return std::log(x); }
double commonLog(double x) { return std::log10(x); }
double root(double x) { return std::sqrt(x); }

// A function's name as it appears in the rewritten text, with the double function that muparser
// calls for it.
struct Prefix {
    const char* name;
    double (*apply)(double);
};
// Longer names first; "_neg" is the sign written by (-).
const Prefix kPrefixes[] = {{"arcsin", arcsine}, {"arccos", arccosine}, {"arctan", arctangent}, {"sin", sine},
                            {"cos", cosine},     {"tan", tangent},      {"sqrt", root},         {"log", commonLog},
                            {"ln", naturalLog},  {"_neg", negate}};

// Returns the length of the first name in kPrefixes that starts at `at`, or 0 if none does. The
// table order decides which name wins, so "arcsin" is found before "sin".
std::size_t prefixAt(const std::string& text, std::size_t at)
{
    for (const Prefix& prefix : kPrefixes) {
        if (text.compare(at, std::strlen(prefix.name), prefix.name) == 0) {
            return std::strlen(prefix.name);
        }
    }
    return 0;
}

// Scans from the '(' at open and returns the index just past its matching ')'. For "(1+(2))x" with
// open 0 it returns 7. If the bracket is never closed, it returns the text's size.
std::size_t matchingBracket(const std::string& text, std::size_t open)
{
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
        if (depth == 0) {
            return at + 1;
        }
    }
    return text.size();
}

std::string wrapPrefixes(const std::string& text);

// What a sign or function applies to: the number, constant, angle or bracket
// next to it with its factorial signs; not a power after it.
std::size_t operandEnd(const std::string& text, std::size_t at)
{
    // Chained prefixes share one operand: in "_negsqrt4" the operand of _neg runs to the end of
    // sqrt's operand.
    if (const std::size_t name = prefixAt(text, at)) {
        return operandEnd(text, at + name);
    }
    std::size_t end = at;
    if (text.compare(at, 5, "_dms(") == 0) {
        // The angle's own bracket starts four characters in, after "_dms", so it is matched there
        // and the whole call is the operand.
        end = matchingBracket(text, at + 4);
    } else if (at < text.size() && text[at] == '(') {
        end = matchingBracket(text, at);
    } else {
        // Otherwise the operand is a run of letters, digits, points and underscores, a number or a
        // constant such as _pi. A '^' ends the run, so √2^2 becomes sqrt(2)^2.
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                     text[end] == '_')) {
            ++end;
        }
    }
    // Factorial marks stay with their operand, so sin3! is wrapped as sin(3!).
    while (end < text.size() && text[end] == '!') {
        ++end;
    }
    return end;
}

// sin30 -> sin(30), _neg√4 -> _neg(sqrt(4)): muparser's own prefix operators do not chain.
std::string wrapPrefixes(const std::string& text)
{
    std::string wrapped;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t name = prefixAt(text, at);
        if (name == 0) {
            wrapped += text[at++];
            continue;
        }
        const std::size_t end = operandEnd(text, at + name);
        // The operand is wrapped recursively, so nested prefixes inside it get their own brackets:
        // "_negsqrt4" becomes "_neg(sqrt(4))".
        wrapped += text.substr(at, name) + "(" + wrapPrefixes(text.substr(at + name, end - at - name)) + ")";
        at = end;
    }
    return wrapped;
}

// One expression of the display in muparser's words.
std::string referenceText(QString shown)
{
    // A '-' with no blank after it is the keypad's sign. A binary minus shows with blanks around
    // it and is left alone.
    static const QRegularExpression sign(u"-(?! )"_qs);
    // The degrees pattern takes the minutes and seconds that follow. Each replacement puts a 0
    // before a capture, so a missing capture still gives a number: "30°15＇" becomes
    // "_dms(30,015,0)". Degrees are replaced first, so the minutes and seconds patterns only see
    // marks with no degrees before them.
    static const QRegularExpression degrees(uR"re((\d+\.?\d*)°(?:(\d+\.?\d*)＇)?(?:(\d+\.?\d*)")?)re"_qs);
    static const QRegularExpression minutes(uR"re((\d+\.?\d*)＇(?:(\d+\.?\d*)")?)re"_qs);
    static const QRegularExpression seconds(uR"re((\d+\.?\d*)")re"_qs);
    // e must be replaced before the sign, because the inserted "_neg" contains an e that would
    // otherwise become "_n_eg".
    shown.replace(u"e"_qs, u"_e"_qs).replace(u"∏"_qs, u"_pi"_qs).replace(u"√"_qs, u"sqrt"_qs);
    shown.replace(sign, u"_neg"_qs);
    shown.replace(degrees, u"_dms(\\1,0\\2,0\\3)"_qs);
    shown.replace(minutes, u"_dms(0,\\1,0\\2)"_qs);
    shown.replace(seconds, u"_dms(0,0,\\1)"_qs);
    // The display's operators and full-width ！ become muparser's own operator characters.
    shown.replace(u"×"_qs, u"*"_qs).replace(u"÷"_qs, u"/"_qs).replace(u"！"_qs, u"!"_qs);
    // Square and curly brackets become round ones, so matchingBracket and muparser deal with one
    // kind only.
    for (const QChar open : {u'[', u'｛'}) {
        shown.replace(open, u'(');
    }
    for (const QChar close : {u']', u'}'}) {
        shown.replace(close, u')');
    }
    // brackets still open are closed at the end
    shown += QString(shown.count(u'(') - shown.count(u')'), u')');
    return wrapPrefixes(shown.toStdString());
}

// The value of one expression, or NaN when it has none.
double referenceValue(const QString& shown)
{
    // A fresh parser is built for each expression. Its built-in functions and operators are
    // cleared so that only the calculator's meanings apply. '^' chains to the right, so 2^3^2 =
    // 2^9. C and A bind more tightly than a power. The prefixes are defined as one-argument
    // functions because wrapPrefixes gives each one a bracketed argument.
    mu::Parser parser;
    parser.ClearFun();
    parser.ClearInfixOprt();
    parser.EnableBuiltInOprt(false);
    parser.DefineOprtChars("+-*/^CA!");
    parser.DefineOprt("+", add, mu::prADD_SUB);
    parser.DefineOprt("-", subtract, mu::prADD_SUB);
    parser.DefineOprt("*", multiply, mu::prMUL_DIV);
    parser.DefineOprt("/", divide, mu::prMUL_DIV);
    parser.DefineOprt("^", power, mu::prPOW, mu::oaRIGHT);
    parser.DefineOprt("C", choose, mu::prPOW + 1);
    parser.DefineOprt("A", arrange, mu::prPOW + 1);
    parser.DefinePostfixOprt("!", wholeFactorial);
    for (const Prefix& prefix : kPrefixes) {
        parser.DefineFun(prefix.name, prefix.apply);
    }
    parser.DefineFun("_dms", angle);
    parser.DefineConst("_pi", kShortPi);
    parser.DefineConst("_e", 2.71828182845905);
    // A parse error gives NaN just as a domain error does, and in both cases the calculator must
    // have shown a message.
    try {
        parser.SetExpr(referenceText(shown));
        return parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        return NAN;
    }
}

// The expressions of one display line: a new one starts where two operands meet.
QStringList expressionsOf(const QString& line)
{
    // The text is split on blanks, so binary operators stand as tokens of their own and "-3" with
    // its sign is one operand. When two operands meet, a new expression starts: "1 + 2 3 × 4"
    // gives "1 + 2 " and "3 × 4 ", each ending in a blank.
    static const QStringList operators{u"+"_qs, u"-"_qs, u"×"_qs, u"÷"_qs};
    QStringList expressions;
    bool lastWasOperand = false;
    for (const QString& token : line.split(u' ', Qt::SkipEmptyParts)) {
        const bool operand = !operators.contains(token);
        if (operand && lastWasOperand) {
            expressions << QString();
        }
        if (expressions.isEmpty()) {
            expressions << QString();
        }
        expressions.back() += token + u' ';
        lastWasOperand = operand;
    }
    return expressions;
}

// ---- random expressions, as keypad faces ----------------------------------

class RandomExpressions {
public:
    // A fixed seed makes the mt19937 give the same sequences on every run.
    explicit RandomExpressions(unsigned seed) : random_(seed) {}

    // Builds one expression of depth 2, and sometimes a second one of depth 1 after the → key.
    QStringList next()
    {
        QStringList keys;
        expression(keys, 2);
        if (chance(0.15)) {
            keys << u"→"_qs;
            expression(keys, 1);
        }
        // a bracket left open now and then: 计算 closes it
        if (chance(0.1) && !keys.isEmpty() && isClosing(keys.back())) {
            keys.removeLast();
        }
        return keys;
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <std::size_t N>
    QString pick(const std::array<const char16_t*, N>& faces)
    {
        return QString::fromUtf16(faces[static_cast<std::size_t>(between(0, int(N) - 1))]);
    }
    static bool isClosing(const QString& face) { return face == u")" || face == u"]" || face == u"}"; }

    // One key per decimal digit: 12 gives "1" then "2".
    static void whole(QStringList& keys, int value)
    {
        for (const QChar digit : QString::number(value)) {
            keys << QString(digit);
        }
    }

    // With more than one digit, the first is drawn from 1–9, so no number has a leading zero.
    void digits(QStringList& keys, int most)
    {
        const int count = between(1, most);
        for (int k = 0; k < count; ++k) {
            keys << QString::number(between(k == 0 && count > 1 ? 1 : 0, 9));
        }
    }

    // An optional (-) sign, one or two digits, and sometimes a point with one more digit.
    void number(QStringList& keys)
    {
        if (chance(0.25)) {
            keys << u"(-)"_qs;
        }
        digits(keys, 2);
        if (chance(0.3)) {
            keys << u"·"_qs;
            digits(keys, 1);
        }
    }

    // sin 3 0 ° 1 5 ＇: typed marks, each a whole number of its unit
    void angleArgument(QStringList& keys)
    {
        if (chance(0.2)) {
            keys << u"(-)"_qs;
        }
        // Between one and three consecutive units. first is at most 3 − parts, so the units never
        // run past seconds: two parts starting at 1 give minutes and seconds.
        const int parts = between(1, 3);
        const int first = between(0, 3 - parts);
        for (int unit = first; unit < first + parts; ++unit) {
            digits(keys, 2);
            keys << QString::fromUtf16(std::array{u"°", u"＇", u"\""}[static_cast<std::size_t>(unit)]);
        }
    }

    void bracket(QStringList& keys, int depth)
    {
        const int kind = between(0, 2);
        // The closing key is of the same kind as the opening one.
        keys << QString::fromUtf16(std::array{u"(", u"[", u"{"}[static_cast<std::size_t>(kind)]);
        expression(keys, depth - 1);
        keys << QString::fromUtf16(std::array{u")", u"]", u"}"}[static_cast<std::size_t>(kind)]);
    }

    void operand(QStringList& keys, int depth)
    {
        // Brackets appear only while depth is positive, so nesting goes no deeper than the depth
        // the expression started with.
        if (depth > 0 && chance(0.2)) {
            bracket(keys, depth);
        } else if (chance(0.1)) {
            keys << pick(std::array{u"∏", u"e"});
        } else {
            number(keys);
        }
    }

    void atom(QStringList& keys, int depth)
    {
        // Cases 0 and 1 together come up 20% of the time, cases 2 to 6 10% each, and the default
        // 30%.
        switch (between(0, 9)) {
        case 0:
        case 1:  // sin, cos, tan of radians, of an angle, or of a bracket
            keys << pick(std::array{u"sin", u"cos", u"tan"});
            chance(0.5) ? angleArgument(keys) : operand(keys, depth);
            break;
        case 2:
            keys << pick(std::array{u"arcsin", u"arccos", u"arctan", u"ln", u"log", u"√"});
            if (chance(0.3)) {
                // Puts "0·" before the operand's keys, which often gives an argument below 1,
                // where arcsin and arccos have values.
                keys << u"0"_qs << u"·"_qs;  // arguments where the inverses have values
            }
            operand(keys, depth);
            break;
        case 3:  // n！, sometimes of a fraction
            whole(keys, between(0, 12));
            if (chance(0.2)) {
                // A fraction such as 3.5！ has NaN as its reference, so the calculator must show a
                // message for it.
                keys << u"·"_qs << u"5"_qs;
            }
            keys << u"！"_qs;
            break;
        case 4:
            whole(keys, between(0, 12));
            // r may exceed n; both functions then give NaN in the reference.
            keys << pick(std::array{u"nCr", u"nAr"});
            whole(keys, between(0, 12));
            break;
        case 5:  // a sign before a function
            keys << u"(-)"_qs << pick(std::array{u"√", u"sin", u"ln"});
            operand(keys, depth);
            break;
        case 6:  // the product written without its ×
            number(keys);
            if (depth > 0) {
                bracket(keys, depth);
            } else {
                keys << u"∏"_qs;
            }
            break;
        default:
            operand(keys, depth);
        }
        // powers, chained now and then
        for (int powers = chance(0.25) ? between(1, 2) : 0; powers > 0; --powers) {
            keys << u"^"_qs;
            if (chance(0.5)) {
                keys << u"(-)"_qs;
            }
            keys << QString::number(between(0, 3));
        }
    }

    void expression(QStringList& keys, int depth)
    {
        atom(keys, depth);
        // Zero to two more atoms, joined by binary operators.
        for (int more = between(0, 2); more > 0; --more) {
            keys << pick(std::array{u"+", u"-", u"×", u"÷"});
            atom(keys, depth);
        }
    }

    std::mt19937 random_;
};

// ---- the comparison --------------------------------------------------------

bool agrees(double shown, double reference)
{
    // The tolerance is relative, 1e-9 of the reference, and absolute when the reference is below 1
    // in size. For a reference of 1000, a difference of up to 1e-6 is allowed.
    return std::abs(shown - reference) <= 1e-9 * std::max(1.0, std::abs(reference));
}

void press(SessionDriver& calculator, const QStringList& keys)
{
    for (const QString& face : keys) {
        // The three angle marks are typed on the keyboard; every other face is pressed as a key.
        if (face == u"°" || face == u"＇" || face == u"\"") {
            calculator.typeOnKeyboard(face);
        } else {
            calculator.press(face);
        }
    }
}

TEST(Differential, EveryResultIsTheReferenceValueOrAMessage)
{
    RandomExpressions random(20261213);
    SessionDriver calculator;
    int computed = 0;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        // Each sequence starts with the ↑ key and with the messages cleared, so the messages
        // checked belong to this sequence alone.
        calculator.press(u"↑"_qs);
        calculator.clearMessages();
        const QStringList keys = random.next();
        press(calculator, keys);
        calculator.press(u"计算"_qs);
        const QString display = calculator.display();
        // The last "\r\n=" separates what was typed from the results. The results are the
        // blank-separated values after it.
        const qsizetype resultAt = display.lastIndexOf(u"\r\n="_qs);
        ASSERT_GE(resultAt, 0);
        const QString typed = display.left(resultAt).trimmed();
        const QStringList results = display.mid(resultAt + 3).split(u' ', Qt::SkipEmptyParts);
        // A sequence that raised any message is not compared.
        if (!calculator.messages().empty()) {
            continue;  // refused, with a message
        }
        // Each result is paired with its expression by position, so the two counts must match.
        const QStringList expressions = expressionsOf(typed);
        const std::string context = "keys: " + keys.join(u' ').toStdString() + "  display: " + typed.toStdString();
        ASSERT_EQ(results.size(), expressions.size()) << context;
        for (qsizetype k = 0; k < results.size(); ++k) {
            bool isNumber = false;
            const double shown = results[k].toDouble(&isNumber);
            const double reference = referenceValue(expressions[k]);
            ASSERT_TRUE(isNumber) << results[k].toStdString() << "  " << context;
            // A finite result with a NaN reference means the calculator computed where the
            // reference has no value, without a message, and the test fails.
            ASSERT_TRUE(std::isfinite(reference)) << "computed " << shown << " without a message; " << context;
            ASSERT_TRUE(agrees(shown, reference))
                << "shown " << results[k].toStdString() << ", reference " << reference << "; " << context;
        }
        // Counts only the sequences that were compared in full.
        ++computed;
    }
    // Many random arguments lie outside a function's domain (arcsin 7, ln -3),
    // but the ordinary expressions must still be computed, not refused.
    EXPECT_GT(computed, kSequences / 3);
}

}  // namespace
}  // namespace molan::test
