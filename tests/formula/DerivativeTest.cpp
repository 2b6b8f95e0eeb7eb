// Derivatives worked by hand, and each printed derivative read back as a row
// and evaluated against the hand value (NaN where it has none).

#include "formula/Derivative.h"
#include "formula/Formula.h"
#include "formula/FormulaRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace molan::formula {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Returns the printed derivative of a typed function. An unreadable entry adds a non-fatal failure
// and returns an empty string, so the loop goes on to the next case. A DerivativeProblem comes
// back as "problem" followed by the enum's integer, so the text comparison fails and shows which
// problem it was.
QString derivativeOf(const QString& typed)
{
    ParseResult parsed = parseFormula(typed);
    // get_if gives null instead of throwing when the parse produced anything other than a
    // ParsedFormula.
    const auto* formula = std::get_if<ParsedFormula>(&parsed);
    if (formula == nullptr) {
        ADD_FAILURE() << "unreadable: " << typed.toStdString();
        return {};
    }
    // The derivative is worked from the parsed tree's root, not from the typed text.
    const DerivativeResult result = derivativeText(*formula->root);
    const auto* text = std::get_if<QString>(&result);
    return text ? *text : QStringLiteral("problem %1").arg(static_cast<int>(std::get<DerivativeProblem>(result)));
}

// One row of the table: the typed function, the exact text derivativeText must print, and a point
// where that printed text, compiled again, must give the hand value.
struct Case {
    const char* typed;
    const char* derivative;
    double x;      // a point to read the derivative back at
    double value;  // f′(x) by hand; kNone where f′ has no value
};

// clang-format off
const Case kCases[] = {
    {"x^3-2x", "3x^2-2", 2, 10},
    {"7", "0", 1, 0},
    {"x", "1", -3, 1},
    {"2x+1", "2", 5, 2},
    {"x²", "2x", -1.5, -3},
    {"2x^2/4", "x", 3, 3},
    {"sin(2x)", "2cos(2x)", 0, 2},
    {"cos x", "-sin(x)", M_PI / 2, -1},
    {"e^(2x)", "2e^(2x)", 0, 2},
    {"2^x", "2^x*ln(2)", 1, 1.3862943611198906},
    {"x^x", "x^x*(ln(x)+1)", 1, 1},
    {"x*sin(x)", "sin(x)+x*cos(x)", 0, 0},
    {"sin²x", "2sin(x)*cos(x)", M_PI / 4, 1},
    {"(x^2+1)^3", "6(x^2+1)^2*x", 1, 24},
    {"1/x", "-1/x^2", -2, -0.25},
    {"(x+1)/(x-1)", "-2/(x-1)^2", 3, -0.5},
    {"tan x", "1/(cos(x))^2", 0, 1},
    {"arctan x", "1/(x^2+1)", 1, 0.5},
    {"arcsin x", "1/√(1-x^2)", 1, kNone},
    // Undefined where the derivative is: a corner, a vertical tangent, an end point.
    {"|x|", "x/|x|", 0, kNone},
    {"|x|", "x/|x|", -3, -1},
    {"x^(1/3)", "(1/3)x^(-2/3)", 0, kNone},
    {"x^(1/3)", "(1/3)x^(-2/3)", -8, 1.0 / 12},
    {"∛x", "1/(3(∛x)^2)", -8, 1.0 / 12},
    {"x^(2/3)", "(2/3)x^(-1/3)", 0, kNone},
    {"√x", "1/(2√x)", 4, 0.25},
    {"√x", "1/(2√x)", 0, kNone},
    {"x^0.5", "0.5x^(-0.5)", 0, kNone},
    {"x^0.5", "0.5x^(-0.5)", 4, 0.25},
    // ln x is 1/x only where ln x has a value.
    {"ln x", "1/(√x)^2", 2, 0.5},
    {"ln x", "1/(√x)^2", -2, kNone},
    {"lg x", "1/((√x)^2*ln(10))", 10, 0.043429448190325175},
    {"log_2(x)", "1/((√x)^2*ln(2))", 1, 1.4426950408889634},
};
// clang-format on

TEST(Derivative, WorkedByHandAndReadBackAsARow)
{
    // Each case makes three checks in order: the exact text, that readRow takes the text as a
    // Function row, and its compiled value at x. For example, "x^3-2x" gives "3x^2-2", and at x =
    // 2 that is 12 − 2 = 10. The ASSERTs end the whole test at the first case whose text cannot be
    // read or compiled, since the later steps need those results.
    for (const Case& c : kCases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString text = derivativeOf(typed);
        EXPECT_EQ(text, QString::fromUtf8(c.derivative)) << c.typed;
        const RowResult row = readRow(text);
        ASSERT_TRUE(std::holds_alternative<ReadRow>(row)) << text.toStdString();
        EXPECT_EQ(std::get<ReadRow>(row).kind, RowKind::Function) << text.toStdString();
        CompileResult compiled = compileFormula(text);
        ASSERT_TRUE(std::holds_alternative<CompiledFormula>(compiled)) << text.toStdString();
        const double value = std::get<CompiledFormula>(compiled).valueAt(c.x);
        // NaN never compares equal, so a case with no value is checked with isnan rather than by
        // distance.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value)) << c.typed << " at " << c.x << " gave " << value;
        } else {
            // The bound is absolute below magnitude 1 and relative above it. For 2^x at 1 the
            // expected ln 4 ≈ 1.386 allows about 1.4e-12 either way.
            EXPECT_NEAR(value, c.value, 1e-12 * std::max(1.0, std::abs(c.value))) << c.typed << " at " << c.x;
        }
    }
}

// Signs, bars, bases and nesting that the writer must bracket right.
TEST(Derivative, AwkwardRowsReadBack)
{
    // These rows have no hand-written derivative. Each must still give a text with no doubled
    // sign, and that text must compile.
    const char* const rows[] = {"-x^2", "-(x+1)^2", "||x|-1|", "2|x-1|*x", "log_0.5(x^2+1)", "x^-2", "e^(-x^2)",
                                "(-2)^x", "x/(1-x)^3", "sin(cos(tan(x)))", "arccos(x/2)", "√(√x)", "2^x^x",
                                "1/(x^(1/3)+1)", "x^(-1/3)", "3π x", "-x*ln x", "(x-1)(x+1)/x", "0.1x^3-x/3"};
    for (const char* typed : rows) {
        const QString text = derivativeOf(QString::fromUtf8(typed));
        EXPECT_FALSE(text.startsWith(QStringLiteral("problem"))) << typed;
        // A sign may never follow a minus or a plus directly, so a negative term must come out
        // bracketed or folded into the sign before it.
        EXPECT_FALSE(text.contains(QStringLiteral("--")) || text.contains(QStringLiteral("+-"))) << text.toStdString();
        CompileResult compiled = compileFormula(text);
        EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compiled)) << typed << " -> " << text.toStdString();
    }
    // Two of them by hand: −(x+1)² and 0.1x³ − x/3.
    EXPECT_EQ(derivativeOf(QStringLiteral("-(x+1)^2")), "-2(x+1)");
    // 0.1·3x² prints as 0.3x², and the derivative of x/3 stays the fraction 1/3 rather than a
    // decimal.
    EXPECT_EQ(derivativeOf(QStringLiteral("0.1x^3-x/3")), "0.3x^2-1/3");
}

TEST(Derivative, RowsWithoutAWritableDerivative)
{
    // Gives the DerivativeProblem, or nullopt when a text came out, so a nullopt result fails
    // against any expected problem. Unlike derivativeOf, std::get here throws if the row does not
    // parse.
    const auto problem = [](const char* typed) {
        ParseResult parsed = parseFormula(QString::fromUtf8(typed));
        const DerivativeResult result = derivativeText(*std::get<ParsedFormula>(parsed).root);
        return std::holds_alternative<DerivativeProblem>(result) ? std::optional(std::get<DerivativeProblem>(result))
                                                                 : std::nullopt;
    };
    // The three problem kinds: floor reports Jumps, ln(-1) and division by zero report Nowhere,
    // and x^(2*(1/3)) reports Unwritable. By contrast, x^(2/3) in the table above gets a
    // derivative.
    EXPECT_EQ(problem("floor(x)"), DerivativeProblem::Jumps);
    EXPECT_EQ(problem("x+ln(-1)"), DerivativeProblem::Nowhere);
    EXPECT_EQ(problem("x/0"), DerivativeProblem::Nowhere);
    EXPECT_EQ(problem("x^(2*(1/3))"), DerivativeProblem::Unwritable);
}

}  // namespace
}  // namespace molan::formula
