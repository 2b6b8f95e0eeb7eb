// Reading a typed y = f(x): the rewriting into muparser's grammar, the
// faults with their typed positions, and the values of compiled formulas.

#include "formula/Formula.h"
#include "formula/FormulaReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace molan::formula {
namespace {

// line includes the leading 读作 and any hint in brackets after the reading.
struct ReadingCase {
    const char* name;
    const char16_t* typed;
    const char16_t* line;  // the whole 读作 line, worked out by hand
};

// Lets gtest print a failing case by its name.
void PrintTo(const ReadingCase& row, std::ostream* out) { *out << row.name; }

class Readings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, ShowEveryGrouping)
{
    // The whole reading line must match, so a change to spacing, the · sign or a hint breaks these
    // cases.
    EXPECT_EQ(readingLine(QString::fromUtf16(GetParam().typed)), QString::fromUtf16(GetParam().line));
}

// Implicit products show as ·. A bare function argument runs to the next + or the next function. A
// bar after a number, a power or x opens an inner pair: "|2|x|-1|" reads |2·|x| − 1|. Forms like
// 1/2x, e^2x and x^1/3 keep the left-to-right reading and add a hint for the other meaning. Powers
// chain right. 1e5 is 1·e·5, not exponent notation. A blank input gives an empty line.
INSTANTIATE_TEST_SUITE_P(
    Formula, Readings,
    ::testing::Values(
        ReadingCase{"numberTimesX", u"2x", u"读作 y = 2·x"},
        ReadingCase{"numberTimesBareSine", u"3sin x", u"读作 y = 3·sin(x)"},
        ReadingCase{"bareArgumentRunsToPlus", u"sin 2x + cos x", u"读作 y = sin(2·x) + cos x"},
        ReadingCase{"bareArgumentEndsAtFunction", u"sin x cos x", u"读作 y = sin(x)·cos(x)"},
        ReadingCase{"functionOfFunction", u"sin cos x", u"读作 y = sin(cos x)"},
        ReadingCase{"bracketTimesBracket", u"(x+1)(x−1)", u"读作 y = (x + 1)·(x − 1)"},
        ReadingCase{"nestedBarsAfterNumber", u"|2|x|-1|", u"读作 y = |2·|x| − 1|"},
        ReadingCase{"nestedBarsAfterPower", u"|x^2-2|x|-3|", u"读作 y = |x² − 2·|x| − 3|"},
        ReadingCase{"nestedBarsAfterX", u"|x|x-1||", u"读作 y = |x·|x − 1||"},
        ReadingCase{"nestedBarsFirst", u"||x|-1|", u"读作 y = ||x| − 1|"},
        ReadingCase{"twoBarPairs", u"|x|·|x−1|", u"读作 y = |x|·|x − 1|"},
        ReadingCase{"barsThenBracket", u"|x|(x+1)", u"读作 y = |x|·(x + 1)"},
        ReadingCase{"halfTimesX", u"1/2x",
                    u"读作 y = (1/2)·x（若指 1 除以 2x，请写 1/(2x)）"},
        ReadingCase{"xOverTwoTimesPi", u"x/2π",
                    u"读作 y = (x/2)·π（若指 x 除以 2π，请写 x/(2π)）"},
        ReadingCase{"halfTimesSine", u"1/2sin x",
                    u"读作 y = (1/2)·sin(x)（若指 1 除以 2sin x，请写 1/(2sin x)）"},
        ReadingCase{"eSquaredTimesX", u"e^2x",
                    u"读作 y = e²·x（若指 e 的 2x 次方，请写 e^(2x)）"},
        ReadingCase{"twoCubedTimesX", u"2^3x",
                    u"读作 y = 2³·x（若指 2 的 3x 次方，请写 2^(3x)）"},
        ReadingCase{"bracketedExponentIsClear", u"e^(2x)", u"读作 y = e^(2·x)"},
        ReadingCase{"superscriptIsClear", u"e²x", u"读作 y = e²·x"},
        ReadingCase{"sineSquared", u"sin²x", u"读作 y = (sin x)²"},
        ReadingCase{"sineCaretSquared", u"sin^2 x", u"读作 y = (sin x)²"},
        ReadingCase{"cosineSquared", u"cos²x", u"读作 y = (cos x)²"},
        ReadingCase{"rootOfPowerWithSign", u"√e^-x", u"读作 y = √(e^(−x))"},
        ReadingCase{"sineOfReciprocal", u"sin x^-1", u"读作 y = sin(x⁻¹)"},
        ReadingCase{"sineOfSquare", u"sin x^2", u"读作 y = sin(x²)"},
        ReadingCase{"superscriptThenCaret", u"x²^3", u"读作 y = (x²)³"},
        ReadingCase{"powersChainRight", u"2^3^2", u"读作 y = 2^(3²)"},
        ReadingCase{"minusBeforePower", u"-x^2", u"读作 y = −x²"},
        ReadingCase{"negativeBase", u"(-x)^2", u"读作 y = (−x)²"},
        ReadingCase{"lgIsBaseTen", u"lg x", u"读作 y = lg x"},
        ReadingCase{"logIsBaseTen", u"log x", u"读作 y = lg x"},
        ReadingCase{"gluedTenIsBaseTen", u"log10(x)", u"读作 y = lg x"},
        ReadingCase{"gluedTwoIsBaseTwo", u"log2(x)", u"读作 y = log₂x"},
        ReadingCase{"underscoreBase", u"log_2 x", u"读作 y = log₂x"},
        ReadingCase{"subscriptBase", u"log₂(x+1)", u"读作 y = log₂(x + 1)"},
        ReadingCase{"naturalLog", u"ln|x|", u"读作 y = ln|x|"},
        ReadingCase{"cubeRootSign", u"∛x", u"读作 y = ∛x"},
        ReadingCase{"cubeRootWord", u"cbrt(x−1)", u"读作 y = ∛(x − 1)"},
        ReadingCase{"thirdPower", u"x^(1/3)", u"读作 y = x^(1/3)"},
        ReadingCase{"squareBracketIsABracket", u"[x]", u"读作 y = x"},
        ReadingCase{"floorFunction", u"floor(x)", u"读作 y = floor(x)"},
        ReadingCase{"pastedEquation", u"y = 2x + 1", u"读作 y = 2·x + 1"},
        ReadingCase{"pastedFunction", u"  f(x) = x^2\n", u"读作 y = x²"},
        ReadingCase{"inputMethodBrackets", u"【x+1】……2", u"读作 y = (x + 1)²"},
        ReadingCase{"inputMethodSquareBrackets", u"〔x〕·2", u"读作 y = x·2"},
        ReadingCase{"doubleSign", u"x--1", u"读作 y = x − (−1)"},
        ReadingCase{"doublePlus", u"++x", u"读作 y = x"},
        ReadingCase{"leadingPoint", u".5x", u"读作 y = 0.5·x"},
        ReadingCase{"caretPowerBeforeDivision", u"e^x/2",
                    u"读作 y = (e^x)/2（若指 e 的 x/2 次方，请写 e^(x/2)）"},
        ReadingCase{"powerOverThree", u"x^1/3", u"读作 y = x¹/3（若指 x 的 1/3 次方，请写 x^(1/3)）"},
        ReadingCase{"caretPowerBeforeProduct", u"2^x*3", u"读作 y = (2^x)·3"},
        ReadingCase{"exponentNotationLooksLikeTimesTenToThe", u"1e5", u"读作 y = 1·e·5（若指 1×10⁵，请写 1*10^5）"},
        ReadingCase{"negativeExponentNotation", u"2.5e-3x", u"读作 y = 2.5·e − 3·x（若指 2.5×10⁻³，请写 2.5*10^-3）"},
        ReadingCase{"eBetweenBlanksIsNoExponent", u"2 e 5", u"读作 y = 2·e·5"},
        ReadingCase{"inverseSineLooksLikeArcsin", u"sin⁻¹x", u"读作 y = (sin x)⁻¹（若指反正弦，请写 arcsin(x)）"},
        ReadingCase{"inverseCosineWithCaret", u"cos^-1 x", u"读作 y = (cos x)⁻¹（若指反余弦，请写 arccos(x)）"},
        ReadingCase{"bracketedBase", u"log_(2)x", u"读作 y = log₂x"},
        ReadingCase{"bracedBase", u"log_{3}x", u"读作 y = log₃x"},
        ReadingCase{"unreadable", u"sin(x", u"读作：无法读出，第4个字符处的左括号缺少右括号"},
        ReadingCase{"empty", u"  ", u""}),
    [](const auto& row) { return std::string(row.param.name); });

// position is a zero-based index in UTF-16 units into the typed text, prefix included. length is
// the fault's span in those units, 1 unless given.
struct FaultCase {
    const char* name;
    QString typed;
    FormulaError error;
    int position;
    int length = 1;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, NamedWithTheirTypedPosition)
{
    // Each fault must stop compilation; a formula that compiles fails at the ASSERT.
    const CompileResult result = compileFormula(GetParam().typed);
    ASSERT_TRUE(std::holds_alternative<FormulaProblem>(result));
    const FormulaProblem& problem = std::get<FormulaProblem>(result);
    EXPECT_EQ(problem.error, GetParam().error);
    EXPECT_EQ(problem.position, GetParam().position);
    EXPECT_EQ(problem.length, GetParam().length);
}

// Builds long inputs by repeating a Latin-1 piece.
QString repeated(const char* piece, int times) { return QString::fromLatin1(piece).repeated(times); }

// Limits fault at the first unit past them: 501 x's at 500, 51 brackets at the 51st opener, index
// 50. "sin " is 4 units, so the 51st bare sin starts at 200; bare arguments count as nesting.
// innermostUnclosed reports the later bracket, at 3. hugeNumber spans the whole number: 1 plus 400
// zeros is 401. "y = 2+*x" reports the * at 6. The emoji spans 2 units. "x+-*1" reports the * at
// 3, after the minus.
INSTANTIATE_TEST_SUITE_P(
    Formula, Faults,
    ::testing::Values(
        FaultCase{"nothing", u""_qs, FormulaError::Empty, 0}, FaultCase{"onlyYEquals", u"y="_qs, FormulaError::Empty, 2},
        FaultCase{"tooLong", repeated("x", 501), FormulaError::TooLong, 500},
        FaultCase{"tooDeep", repeated("(", 51) + "x" + repeated(")", 51), FormulaError::TooDeep, 50},
        FaultCase{"tooDeepBareArguments", repeated("sin ", 51) + "x", FormulaError::TooDeep, 200},
        FaultCase{"unknownCharacter", u"x+@"_qs, FormulaError::UnknownCharacter, 2},
        FaultCase{"unknownFunction", u"sec x"_qs, FormulaError::UnknownName, 0, 3},
        FaultCase{"otherVariable", u"2y"_qs, FormulaError::UnknownName, 1},
        FaultCase{"hyperbolicSine", u"sinh x"_qs, FormulaError::UnknownName, 0, 4},
        FaultCase{"hyperbolicCosine", u"y=cosh x"_qs, FormulaError::UnknownName, 2, 4},
        FaultCase{"emoji", u"x+😀"_qs, FormulaError::UnknownCharacter, 2, 2},
        FaultCase{"logWithoutBase", u"log_x"_qs, FormulaError::MisplacedSymbol, 3},
        FaultCase{"secondPoint", u"1.2.3"_qs, FormulaError::MalformedNumber, 3},
        FaultCase{"lonePoint", u"x+."_qs, FormulaError::MalformedNumber, 2},
        FaultCase{"hugeNumber", "x+1" + repeated("0", 400), FormulaError::NumberTooLarge, 2, 401},
        FaultCase{"unclosedCall", u"sin(x"_qs, FormulaError::UnclosedBracket, 3},
        FaultCase{"innermostUnclosed", u"(x+(2"_qs, FormulaError::UnclosedBracket, 3},
        FaultCase{"closerWithoutOpener", u"x)"_qs, FormulaError::UnmatchedBracket, 1},
        FaultCase{"closerOfAnotherKind", u"(x]"_qs, FormulaError::UnmatchedBracket, 2},
        FaultCase{"unclosedBar", u"|x"_qs, FormulaError::UnclosedBar, 0},
        FaultCase{"bracketUnclosedInBars", u"|(x|"_qs, FormulaError::UnclosedBracket, 1},
        FaultCase{"bracketUnclosedBeforeOuterBar", u"2|x+(x-1|"_qs, FormulaError::UnclosedBracket, 4},
        FaultCase{"barUnclosedInBracket", u"(|x)"_qs, FormulaError::UnclosedBar, 1},
        FaultCase{"operandMissingAtEnd", u"2+"_qs, FormulaError::MissingOperand, 2},
        FaultCase{"fullWidthPlusAtEnd", u"x＋"_qs, FormulaError::MissingOperand, 2},
        FaultCase{"emptyBrackets", u"()"_qs, FormulaError::MissingOperand, 1},
        FaultCase{"functionWithoutArgument", u"sin"_qs, FormulaError::MissingOperand, 3},
        FaultCase{"twoOperators", u"x+*2"_qs, FormulaError::MisplacedSymbol, 2},
        FaultCase{"leadingTimes", u"*x"_qs, FormulaError::MisplacedSymbol, 0},
        FaultCase{"equation", u"x=1"_qs, FormulaError::MisplacedSymbol, 1},
        FaultCase{"plusAndMinusAlike", u"x+-*1"_qs, FormulaError::MisplacedSymbol, 3},
        FaultCase{"positionCountsThePrefix", u"y = 2+*x"_qs, FormulaError::MisplacedSymbol, 6}),
    [](const auto& row) { return std::string(row.param.name); });

// Exactly 500 characters, 50 brackets or 50 bars compile, so the limits above include these
// counts.
TEST(FormulaLimits, FiveHundredCharactersAndFiftyLevelsAreRead)
{
    EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compileFormula(repeated("x", 500))));
    EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compileFormula(repeated("(", 50) + "x" + repeated(")", 50))));
    EXPECT_TRUE(std::holds_alternative<CompiledFormula>(compileFormula(repeated("|", 50) + "x" + repeated("|", 50))));
}

// A typed function, a point and the value expected there.
struct ValueCase {
    const char* name;
    const char16_t* typed;
    double x;
    double expected;  // NaN: undefined there (NaN or an infinity)
};

void PrintTo(const ValueCase& row, std::ostream* out) { *out << row.name; }

class Values : public ::testing::TestWithParam<ValueCase> {};

// Compiles the typed text and compares its value at x with the hand value.
TEST_P(Values, MatchTheDirectComputation)
{
    CompileResult result = compileFormula(QString::fromUtf16(GetParam().typed));
    ASSERT_TRUE(std::holds_alternative<CompiledFormula>(result));
    // Odd roots of negatives keep a value: x^(1/3) at −8 gives −2, x^(2/3) gives 4, and x^(2/6)
    // also gives −2. An even root after reducing, as in x^(3/6) or x^0.5, has none. x^(1./3) still
    // counts its numerator as whole.
    const double value = std::get<CompiledFormula>(result).valueAt(GetParam().x);
    if (std::isnan(GetParam().expected)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    } else {
        // Within double rounding of the exact value.
        EXPECT_NEAR(value, GetParam().expected, 4e-16 * std::max(1.0, std::abs(GetParam().expected)));
    }
}

// Cases expect no value wherever a step has none, even when a limit exists. x^0 at 0 has no value
// rather than 1, and e^(-1/x^2) at 0 has none though its limit is 0. Results that overflow, such
// as e^1000 or 1e200·1e200, count as no value too.
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
// π is used both as input and as the expected value: 2πx at 0.5 gives π, and x/2π at 2 is (2/2)·π.
constexpr double kPi = std::numbers::pi;
// ln e = 1, while x·e^x at 1 and |x|·ln x at e both give e.
constexpr double kE = std::numbers::e;

// Expected values worked by hand (or, for irrational ones, the textbook
// constant to 17 digits); kUndefined where some step of the computation has
// no value.
INSTANTIATE_TEST_SUITE_P(
    Formula, Values,
    ::testing::Values(
        // Faults of the earlier reader: each was a wrong value with no message.
        ValueCase{"nestedBarsAfterNumber", u"|2|x|-1|", -2.0, 3.0},
        ValueCase{"nestedBarsAfterPower", u"|x^2-2|x|-3|", -2.0, 3.0},
        ValueCase{"sineOfPiIsZero", u"sin(pi)", 0.0, 0.0},
        ValueCase{"limitIsNotTheValue", u"e^(-1/x^2)", 0.0, kUndefined},
        ValueCase{"flatTopAwayFromZero", u"e^(-1/x^2)", 1.0, 0.36787944117144233},
        ValueCase{"powerOfUndefinedRoot", u"(√x)^0", -1.0, kUndefined},
        ValueCase{"powerOfRootZeroth", u"(√x)^0", 4.0, 1.0},
        ValueCase{"gluedTen", u"log10(x)", 2.0, 0.30102999566398120},
        ValueCase{"gluedTwo", u"log2(x)", 5.0, 2.3219280948873623},
        ValueCase{"superscriptThenCaret", u"x²^3", 2.0, 64.0},
        // Notation from the textbook.
        ValueCase{"nestedBarsAfterX", u"|x|x-1||", -1.0, 2.0},
        ValueCase{"nestedBarsFirst", u"||x|-1|", -3.0, 2.0},
        ValueCase{"sineSquared", u"sin²x", kPi / 6, 0.25},
        ValueCase{"sineCaretSquared", u"sin^2 x", kPi / 6, 0.25},
        ValueCase{"cosineSquared", u"cos²x", kPi / 3, 0.25},
        ValueCase{"pythagoras", u"sin²x + cos²x", 1.234, 1.0},
        ValueCase{"rootOfPowerWithSign", u"√e^-x", 2.0, 0.36787944117144233},
        ValueCase{"sineOfReciprocal", u"sin x^-1", 2.0, 0.47942553860420301},
        ValueCase{"sineOfSquare", u"sin x^2", 2.0, -0.75680249530792825},
        ValueCase{"lgThousand", u"lg x", 1000.0, 3.0},
        ValueCase{"logHundredth", u"log x", 0.01, -2.0},
        ValueCase{"underscoreBase", u"log_2 x", 8.0, 3.0},
        ValueCase{"underscoreBaseBracket", u"log_2(x)", 0.125, -3.0},
        ValueCase{"subscriptBase", u"log₂x", 1024.0, 10.0},
        ValueCase{"naturalLogOfE", u"ln x", kE, 1.0},
        ValueCase{"cubeRootSign", u"∛x", -27.0, -3.0},
        ValueCase{"cubeRootWord", u"cbrt(x)", 8.0, 2.0},
        ValueCase{"thirdRootOfNegative", u"x^(1/3)", -8.0, -2.0},
        ValueCase{"twoThirdsOfNegative", u"x^(2/3)", -8.0, 4.0},
        ValueCase{"minusThirdOfNegative", u"x^(-1/3)", -8.0, -0.5},
        ValueCase{"unreducedThird", u"x^(2/6)", -8.0, -2.0},
        ValueCase{"decimalHalfOfNegative", u"x^0.5", -8.0, kUndefined},
        ValueCase{"fractionHalfOfNegative", u"x^(1/2)", -8.0, kUndefined},
        ValueCase{"pointedNumeratorIsWhole", u"x^(1./3)", -8.0, -2.0},
        ValueCase{"wholeSeventhRoot", u"floor(x^(1/7))", 16384.0, 4.0},
        ValueCase{"wholeLogBaseThree", u"floor(log_3 x)", 243.0, 5.0},
        ValueCase{"wholeLogBaseFive", u"ceil(log_5 x)", 125.0, 3.0},
        ValueCase{"bracketedBase", u"log_(2)x", 8.0, 3.0},
        ValueCase{"tangentPole", u"tan(πx/2)", 1.0, kUndefined},
        ValueCase{"tangentPoleThree", u"tan(πx/2)", 3.0, kUndefined},
        ValueCase{"cosecantPole", u"1/sin(πx)", 1.0, kUndefined},
        ValueCase{"sineZeroIsZero", u"√(sin(πx))", 2.0, 0.0},
        ValueCase{"cosineZeroIsZero", u"ln(cos(πx/2))", 1.0, kUndefined},
        ValueCase{"tangentOfPi", u"tan x", kPi, 0.0},
        ValueCase{"reducesToHalf", u"x^(3/6)", -4.0, kUndefined},
        ValueCase{"floorOfNegative", u"floor(x)", -1.5, -2.0},
        ValueCase{"ceilOfNegative", u"ceil(x)", -1.5, -1.0},
        ValueCase{"squareBracketsOnlyGroup", u"[x]", -1.5, -1.5},
        ValueCase{"pastedEquation", u"y = 2x + 1", 3.0, 7.0},
        ValueCase{"pastedFunctionOnALine", u" f(x) = x^2\n", 3.0, 9.0},
        ValueCase{"inputMethodBrackets", u"【x+1】^2", 2.0, 9.0},
        ValueCase{"inputMethodCaret", u"x……2", 3.0, 9.0},
        ValueCase{"inputMethodRoundBrackets", u"〔x〕", 2.0, 2.0},
        ValueCase{"halfTimesX", u"1/2x", 4.0, 2.0},
        ValueCase{"xOverTwoTimesPi", u"x/2π", 2.0, kPi},
        ValueCase{"eSquaredTimesX", u"e^2x", 1.0, 7.3890560989306502},
        ValueCase{"doubleMinus", u"x--1", 2.0, 3.0},
        ValueCase{"doublePlus", u"++x", 2.0, 2.0},
        ValueCase{"minusBindsAfterPower", u"-x^2", 3.0, -9.0},
        ValueCase{"powerRightAssociative", u"2^3^2", 0.0, 512.0},
        ValueCase{"tinyNumberIsZero", u"x+0.00000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                      u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                      u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                      u"0000000000000000000000000000000000000000000000000000000000000000000000000000000001",
                  1.0, 1.0},
        // Where a step has no value, the function has none.
        ValueCase{"zeroToTheZero", u"x^0", 0.0, kUndefined},
        ValueCase{"zeroToANegativePower", u"x^-1", 0.0, kUndefined},
        ValueCase{"divisionByZero", u"1/x", 0.0, kUndefined},
        ValueCase{"rootOfNegative", u"√x", -1.0, kUndefined},
        ValueCase{"logOfZero", u"ln x", 0.0, kUndefined},
        ValueCase{"lgOfNegative", u"lg x", -1.0, kUndefined},
        ValueCase{"arcsineOutside", u"arcsin x", 2.0, kUndefined},
        ValueCase{"exponentialOverflows", u"e^x", 1000.0, kUndefined},
        ValueCase{"productOverflows", u"x·x", 1e200, kUndefined},
        ValueCase{"poleOfAFraction", u"1/(x²−1)", 1.0, kUndefined},
        // Everyday textbook functions.
        ValueCase{"cubicAtTwo", u"y = x³ − 3x", 2.0, 2.0},
        ValueCase{"productOfFactors", u"(x−1)(x+2)", 0.0, -2.0},
        ValueCase{"exponentialHalf", u"2^x", -1.0, 0.5},
        ValueCase{"shiftedSine", u"sin(2x+π/3)", 0.0, 0.86602540378443865},
        ValueCase{"xTimesExp", u"x·e^x", 1.0, kE},
        ValueCase{"semicircleTop", u"√(4 − x²)", 0.0, 2.0},
        ValueCase{"semicircleOutside", u"√(4 − x²)", 3.0, kUndefined},
        ValueCase{"barsTimesLogAtE", u"|x| · ln x", kE, kE},
        ValueCase{"sineOfDoubleAndCosine", u"sin(2x) + cos x", kPi / 4, 1.7071067811865475},
        ValueCase{"logOfBarsPlusOne", u"log|x| + 1", -1000.0, 4.0},
        ValueCase{"powerWithSignThenTimes", u"e^-x²·3", 1.0, 1.1036383235143270},
        ValueCase{"fullWidthReciprocalSquare", u"１／（x＋2）²", -1.5, 4.0},
        ValueCase{"reciprocalSquarePole", u"1/(x+2)²", -2.0, kUndefined},
        ValueCase{"undefinedBetweenRoots", u"√(x² − 4)", 1.0, kUndefined},
        ValueCase{"logIsBaseTen", u"log 100", 0.0, 2.0},
        ValueCase{"piTimesX", u"2πx", 0.5, kPi},
        ValueCase{"arcsineOfOne", u"arcsin 1", 0.0, kPi / 2},
        ValueCase{"reciprocalSquare", u"x⁻²", 2.0, 0.25},
        ValueCase{"expOfOne", u"exp(1)", 0.0, kE}),
    [](const auto& row) { return std::string(row.param.name); });

// A CompiledFormula moved out of the variant must still evaluate: 2 + 1 = 3.
TEST(CompiledFormula, KeepsItsValueWhenMoved)
{
    CompileResult result = compileFormula(QStringLiteral("x+1"));
    // After this move the formula left in result is never used again.
    CompiledFormula moved = std::move(std::get<CompiledFormula>(result));
    EXPECT_EQ(moved.valueAt(2.0), 3.0);
}

}  // namespace
}  // namespace molan::formula
