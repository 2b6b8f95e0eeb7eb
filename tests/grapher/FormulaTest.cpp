// Reading a typed y = f(x): the rewriting into muparser's grammar, the
// faults with their typed positions, and the values of compiled formulas.

#include "grapher/Formula.h"
#include "grapher/FormulaRewrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace molan::grapher {
namespace {

// A typed text and the muparser expression that rewriteFormula must make of it.
struct RewriteCase {
    const char* name;
    const char16_t* typed;
    const char* expression;
};

void PrintTo(const RewriteCase& row, std::ostream* out) { *out << row.name; }

class Rewrites : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrites, IntoMuparserGrammar)
{
    const RewrittenFormula rewritten = rewriteFormula(QString::fromUtf16(GetParam().typed));
    ASSERT_FALSE(rewritten.problem.has_value());
    EXPECT_EQ(rewritten.expression, GetParam().expression);
    // typedPosition maps every expression character to a typed index and holds one more entry for
    // the end of the expression.
    EXPECT_EQ(rewritten.typedPosition.size(), rewritten.expression.size() + 1);
}

// The rules pinned here start with products made explicit with *, superscripts turned into ^ with
// a bracketed negative, and √ and bars turned into sqrt() and abs(). π and e become _pi and _e,
// arc names shorten, and full-width and capital letters fold. A bare function argument ends before
// a + or another function name, unless a function begins it.
INSTANTIATE_TEST_SUITE_P(
    Grapher, Rewrites,
    ::testing::Values(
        RewriteCase{"numberTimesX", u"2x", "2*x"}, RewriteCase{"numberTimesBareSine", u"3sin x", "3*sin(x)"},
        RewriteCase{"numberTimesBracket", u"2(x+1)", "2*(x+1)"}, RewriteCase{"xTimesBracket", u"x(x−1)", "x*(x-1)"},
        RewriteCase{"bracketTimesBracket", u"(x+1)(x-1)", "(x+1)*(x-1)"}, RewriteCase{"blankBetweenXs", u"x x", "x*x"},
        RewriteCase{"caretPower", u"x^3-2x", "x^3-2*x"}, RewriteCase{"superscriptPower", u"x³ − 2x", "x^3-2*x"},
        RewriteCase{"negativeSuperscript", u"x⁻¹", "x^(-1)"}, RewriteCase{"rootSign", u"√x", "sqrt(x)"},
        RewriteCase{"rootOfBracket", u"√(4 − x²)", "sqrt(4-x^2)"}, RewriteCase{"numberTimesRoot", u"2√x", "2*sqrt(x)"},
        RewriteCase{"sqrtWord", u"sqrt(x+1)", "sqrt(x+1)"}, RewriteCase{"piSign", u"2πx", "2*_pi*x"},
        RewriteCase{"piWord", u"sin(pi x)", "sin(_pi*x)"}, RewriteCase{"eulerPower", u"e^x", "_e^x"},
        RewriteCase{"numberTimesE", u"2e", "2*_e"}, RewriteCase{"expIsNotEulerTimes", u"xexp(x)", "x*exp(x)"},
        RewriteCase{"barsTimesLog", u"|x| · ln x", "abs(x)*ln(x)"}, RewriteCase{"twoBarPairs", u"|x|·|x−1|", "abs(x)*abs(x-1)"},
        RewriteCase{"nestedBars", u"||x|-1|", "abs(abs(x)-1)"}, RewriteCase{"numberTimesBars", u"2|x|", "2*abs(x)"},
        RewriteCase{"logOfBars", u"ln|x|", "ln(abs(x))"}, RewriteCase{"absWord", u"abs(x)", "abs(x)"},
        RewriteCase{"arcNames", u"arcsin x + asin x", "asin(x)+asin(x)"}, RewriteCase{"arccos", u"arccos(x)", "acos(x)"},
        RewriteCase{"arctanBare", u"arctan x", "atan(x)"}, RewriteCase{"bareArgumentRunsToPlus", u"sin 2x + cos x", "sin(2*x)+cos(x)"},
        RewriteCase{"bracketedArgument", u"sin(2x) + cos x", "sin(2*x)+cos(x)"},
        RewriteCase{"bareArgumentEndsAtFunction", u"sin x cos x", "sin(x)*cos(x)"},
        RewriteCase{"functionOfFunction", u"sin cos x", "sin(cos(x))"}, RewriteCase{"powerInsideBareArgument", u"sin x^2", "sin(x^2)"},
        RewriteCase{"signStartsBareArgument", u"sin -x", "sin(-x)"}, RewriteCase{"commonLog", u"log x", "log(x)"},
        RewriteCase{"pole", u"1/(x − 1)", "1/(x-1)"}, RewriteCase{"fullWidthSigns", u"（x＋1）×２", "(x+1)*2"},
        RewriteCase{"fullWidthLetters", u"ｓｉｎ ｘ", "sin(x)"}, RewriteCase{"divisionSign", u"x÷2", "x/2"},
        RewriteCase{"yEqualsSkipped", u"y = x^2", "x^2"}, RewriteCase{"fOfXEqualsSkipped", u"f(x)=x", "x"},
        RewriteCase{"capitals", u"Sin X", "sin(x)"}, RewriteCase{"otherBrackets", u"[x+1]*{x}", "(x+1)*(x)"},
        RewriteCase{"leadingPoint", u".5x", ".5*x"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RewritePositions, PointBackIntoTheTypedText)
{
    // "y = 3sin x" -> "3*sin(x)": the inserted * belongs to sin, the closing
    // bracket of the bare argument to the end.
    const RewrittenFormula rewritten = rewriteFormula(QStringLiteral("y = 3sin x"));
    ASSERT_EQ(rewritten.expression, "3*sin(x)");
    // In the typed text, 4 is the 3, 5 the s of sin, 9 the x and 10 the end. The inserted * and
    // the opening bracket take sin's 5, while the closing bracket and the end take 10.
    EXPECT_EQ(rewritten.typedPosition, (std::vector<int>{4, 5, 5, 5, 5, 5, 9, 10, 10}));
    EXPECT_EQ(typedPositionOf(rewritten, 99), 10);
    // Indices outside the expression clamp: past the end gives the last entry, before the start
    // gives the first.
    EXPECT_EQ(typedPositionOf(rewritten, -1), 4);
}

struct FaultCase {
    const char* name;
    QString typed;
    FormulaError error;
    int position;
    // How many typed characters the fault covers; one unless a case says otherwise.
    int length = 1;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, NamedWithTheirTypedPosition)
{
    // compileFormula reports typed positions, counting any y = prefix, as the last fault case
    // shows.
    const CompileResult result = compileFormula(GetParam().typed);
    ASSERT_TRUE(std::holds_alternative<FormulaProblem>(result));
    const FormulaProblem& problem = std::get<FormulaProblem>(result);
    EXPECT_EQ(problem.error, GetParam().error);
    EXPECT_EQ(problem.position, GetParam().position);
    EXPECT_EQ(problem.length, GetParam().length);
}

// Builds the long texts used at the length and depth limits.
QString repeated(const char* piece, int times) { return QString::fromLatin1(piece).repeated(times); }

// Positions index the typed text, with the end counting as its length, so "2+" gives 2 and "sin"
// gives 3. The first piece past a limit is named: the 501st x at 500, the 51st bracket at 50, and
// the 51st "sin " at 4 · 50 = 200. An unknown name is marked from its start over its length (sec
// at 0, length 3). An unknown tail after a known name is marked at the tail (sinh at 3). A
// too-large number is marked at its first digit over all 401 digits, and an unclosed bracket at
// the innermost opener.
INSTANTIATE_TEST_SUITE_P(
    Grapher, Faults,
    ::testing::Values(
        FaultCase{"nothing", u""_qs, FormulaError::Empty, 0}, FaultCase{"onlyYEquals", u"y="_qs, FormulaError::Empty, 2},
        FaultCase{"tooLong", repeated("x", 501), FormulaError::TooLong, 500},
        FaultCase{"tooDeep", repeated("(", 51) + "x" + repeated(")", 51), FormulaError::TooDeep, 50},
        FaultCase{"tooDeepBareArguments", repeated("sin ", 51) + "x", FormulaError::TooDeep, 200},
        FaultCase{"unknownCharacter", u"x+@"_qs, FormulaError::UnknownCharacter, 2},
        FaultCase{"unknownFunction", u"sec x"_qs, FormulaError::UnknownName, 0, 3},
        FaultCase{"otherVariable", u"2y"_qs, FormulaError::UnknownName, 1},
        FaultCase{"unknownTail", u"sinh x"_qs, FormulaError::UnknownName, 3},
        FaultCase{"secondPoint", u"1.2.3"_qs, FormulaError::MalformedNumber, 3},
        FaultCase{"lonePoint", u"x+."_qs, FormulaError::MalformedNumber, 2},
        FaultCase{"hugeNumber", "x+1" + repeated("0", 400), FormulaError::NumberTooLarge, 2, 401},
        FaultCase{"unclosedCall", u"sin(x"_qs, FormulaError::UnclosedBracket, 3},
        FaultCase{"innermostUnclosed", u"(x+(2"_qs, FormulaError::UnclosedBracket, 3},
        FaultCase{"closerWithoutOpener", u"x)"_qs, FormulaError::UnmatchedBracket, 1},
        FaultCase{"closerOfAnotherKind", u"(x]"_qs, FormulaError::UnmatchedBracket, 2},
        FaultCase{"unclosedBar", u"|x"_qs, FormulaError::UnclosedBar, 0},
        FaultCase{"barUnclosedInBracket", u"(|x)"_qs, FormulaError::UnclosedBar, 1},
        FaultCase{"operandMissingAtEnd", u"2+"_qs, FormulaError::MissingOperand, 2},
        FaultCase{"fullWidthPlusAtEnd", u"x＋"_qs, FormulaError::MissingOperand, 2},
        FaultCase{"emptyBrackets", u"()"_qs, FormulaError::MissingOperand, 1},
        FaultCase{"functionWithoutArgument", u"sin"_qs, FormulaError::MissingOperand, 3},
        FaultCase{"twoOperators", u"x+*2"_qs, FormulaError::MisplacedSymbol, 2},
        FaultCase{"leadingTimes", u"*x"_qs, FormulaError::MisplacedSymbol, 0},
        FaultCase{"equation", u"x=1"_qs, FormulaError::MisplacedSymbol, 1},
        FaultCase{"squaredFunctionName", u"sin²x"_qs, FormulaError::MisplacedSymbol, 3},
        FaultCase{"positionCountsThePrefix", u"y = 2+*x"_qs, FormulaError::MisplacedSymbol, 6}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormulaLimits, FiveHundredCharactersAndFiftyLevelsAreRead)
{
    // These sit exactly at the limits the fault table exceeds by one: 500 characters, 50 nested
    // brackets and 50 nested bar pairs still compile.
    EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compileFormula(repeated("x", 500))));
    EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compileFormula(repeated("(", 50) + "x" + repeated(")", 50))));
    EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compileFormula(repeated("|", 50) + "x" + repeated("|", 50))));
}

struct ValueCase {
    const char* name;
    const char16_t* typed;
    double x;
    double expected;  // NaN: undefined there (NaN or an infinity)
};

void PrintTo(const ValueCase& row, std::ostream* out) { *out << row.name; }

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, MatchTheDirectComputation)
{
    CompileResult result = compileFormula(QString::fromUtf16(GetParam().typed));
    ASSERT_TRUE(std::holds_alternative<CompiledFormula>(result));
    const double value = std::get<CompiledFormula>(result).valueAt(GetParam().x);
    if (std::isnan(GetParam().expected)) {
        EXPECT_FALSE(std::isfinite(value)) << value;
    } else {
        // The tolerance is relative, 1e-12 of the expected size, with 1 as the floor, so values
        // near zero are held to 1e-12 absolute.
        EXPECT_NEAR(value, GetParam().expected, 1e-12 * std::max(1.0, std::abs(GetParam().expected)));
    }
}

// NaN marks a case the formula must leave undefined; the test then accepts any non-finite value.
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;

// Worked readings: -x^2 at 3 is −9 because the minus applies after the power, and 2^3^2 is 2^9 =
// 512. 1/2x at 4 is (1/2)·4 = 2, log is base ten, and ln is natural.
INSTANTIATE_TEST_SUITE_P(
    Grapher, Values,
    ::testing::Values(
        ValueCase{"cubicAtTwo", u"y = x³ − 2x", 2.0, 4.0}, ValueCase{"cubicAtMinusOneAndHalf", u"x^3-2x", -1.5, -0.375},
        ValueCase{"sineAndCosine", u"sin(2x) + cos x", 0.7, std::sin(1.4) + std::cos(0.7)},
        ValueCase{"semicircleTop", u"√(4 − x²)", 0.0, 2.0}, ValueCase{"semicircleAtOne", u"√(4 − x²)", 1.0, std::sqrt(3.0)},
        ValueCase{"semicircleOutside", u"√(4 − x²)", 3.0, kUndefined}, ValueCase{"poleSide", u"1/(x − 1)", 3.0, 0.5},
        ValueCase{"poleItself", u"1/(x − 1)", 1.0, kUndefined}, ValueCase{"barsTimesLogAtE", u"|x| · ln x", kE, kE},
        ValueCase{"barsTimesLogNegative", u"|x| · ln x", -1.0, kUndefined},
        ValueCase{"barsTimesLogAtZero", u"|x| · ln x", 0.0, kUndefined}, ValueCase{"logIsBaseTen", u"log 100", 0.0, 2.0},
        ValueCase{"lnIsNatural", u"ln(e^2)", 0.0, 2.0}, ValueCase{"piTimesX", u"2πx", 0.5, kPi},
        ValueCase{"arcsineOfOne", u"arcsin 1", 0.0, kPi / 2}, ValueCase{"minusBindsAfterPower", u"-x^2", 3.0, -9.0},
        ValueCase{"powerRightAssociative", u"2^3^2", 0.0, 512.0}, ValueCase{"halfTimesX", u"1/2x", 4.0, 2.0},
        ValueCase{"eulerToMinusX", u"e^-x", 1.0, 1.0 / kE}, ValueCase{"reciprocalSquare", u"x⁻²", 2.0, 0.25},
        ValueCase{"tangent", u"tan x", 1.0, std::tan(1.0)}, ValueCase{"expOfOne", u"exp(1)", 0.0, kE},
        ValueCase{"nestedBars", u"||x|-3|", -1.0, 2.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CompiledFormula, KeepsItsValueWhenMoved)
{
    CompileResult result = compileFormula(QStringLiteral("x+1"));
    // Moving the compiled formula out of the result must keep it working: it still evaluates x+1
    // at 2 to 3 and reports its expression.
    CompiledFormula moved = std::move(std::get<CompiledFormula>(result));
    EXPECT_EQ(moved.valueAt(2.0), 3.0);
    EXPECT_EQ(moved.expression(), "x+1");
}

}  // namespace
}  // namespace molan::grapher
