/*
 * Table-driven checks of evalTokens, which takes a text and a TokenMode and returns a Rewrite
 * holding the rewritten text and the errors raised. Each TokenCase row names the mode, the input,
 * the exact expected text and the expected errors, and the single parameterised test compares both
 * fields of the Rewrite with them. The Functions rows hold one token each, a function applied to a
 * number, and expect either its value or the token left unchanged with an error. The OrderAndGuard
 * rows hold tokens that are not functions, several tokens in one text, and the same text in both
 * modes where the two modes' results differ.
 */
#include "calculator/core/EvalTokens.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::calculator {
namespace {

// Short aliases keep each table row on one line; kMain and kBracket select the two modes that
// paired OrderAndGuard rows compare on the same text.
constexpr TokenMode kMain = TokenMode::mainMode;
constexpr TokenMode kBracket = TokenMode::bracketMode;

// Short error names for the rows' expected lists; FactorialNotWhole is spelt notWhole and appears
// only in the row with a fractional factorial argument, 4.5！.
constexpr CalculatorError overflow = CalculatorError::Overflow;
constexpr CalculatorError combinations = CalculatorError::Combinations;
constexpr CalculatorError permutations = CalculatorError::Permutations;
constexpr CalculatorError notWhole = CalculatorError::FactorialNotWhole;
constexpr CalculatorError unreadable = CalculatorError::UnreadableForm;

// One row of a table; name becomes the test's parameter name through the lambda that ends each
// INSTANTIATE_TEST_SUITE_P, so names must be unique within an instantiation and use only letters,
// digits and underscores.
struct TokenCase {
    const char* name;
    TokenMode mode;
    const char16_t* text;
    const char16_t* result;  // exact: every surviving token followed by one blank
    // Compared with the Rewrite's errors by ==, so order and repeats both count:
    // "messagesInTokenOrder" expects combinations, overflow, permutations for 3C5 ln0 5A9, and
    // "refusedPowerLeavesGuardTripped" expects overflow three times for one refused power in main
    // mode.
    CalculatorErrors errors;
};

// Parameterised over TokenCase; each row gets its own test instance, and no state is shared
// between rows.
class TokenPass : public ::testing::TestWithParam<TokenCase> {};

// A failing row is reported under its instantiation and name, such as
// Functions/TokenPass.ReplacesFunctionTokensByTheirValues/sineOfDegrees.
TEST_P(TokenPass, ReplacesFunctionTokensByTheirValues)
{
    const TokenCase& row = GetParam();
    // The row's text is built from UTF-16 so full-width marks such as ！ and ＇ reach evalTokens as
    // they are written in the table.
    const Rewrite rewrite = evalTokens(QString::fromUtf16(row.text), row.mode);
    // The comparison is exact, blanks included: in "emptyTokensKept" the text " 1  " holds the
    // tokens "", "1", "" and "", and each of them followed by one blank gives " 1   ".
    EXPECT_EQ(rewrite.text, QString::fromUtf16(row.result));
    EXPECT_EQ(rewrite.errors, row.errors);
}

// Function rules, one token each; both modes agree on these.
INSTANTIATE_TEST_SUITE_P(
    Functions, TokenPass,
    ::testing::Values(
        TokenCase{"sineOfDegrees", kMain, u"sin30°", u"0.5 ", {}},
        TokenCase{"sineOfRadians", kMain, u"sin30", u"-0.988031624092862 ", {}},
        TokenCase{"cosineUsesShortPi", kMain, u"cos60°", u"0.500000000000001 ", {}},
        TokenCase{"tangentUsesShortPi", kMain, u"tan45°", u"0.999999999999998 ", {}},
        TokenCase{"cosineOfRadians", kBracket, u"cos1", u"0.54030230586814 ", {}},
        TokenCase{"tangentOfRadians", kBracket, u"tan1", u"1.5574077246549 ", {}},
        // No tangent at an odd multiple of 90°: exact in degrees, within the
        // 15 digits of the calculator's π/2 (1.5707963267949) in radians.
        TokenCase{"tangentOfRightAngle", kMain, u"tan90°", u"tan90° ", {overflow}},
        TokenCase{"tangentOfThreeRightAngles", kBracket, u"tan270°", u"tan270° ", {overflow}},
        TokenCase{"tangentOfMinusRightAngle", kMain, u"tan-90°", u"tan-90° ", {overflow}},
        TokenCase{"tangentOfRightAngleInMinutes", kMain, u"tan89°60＇", u"tan89°60＇ ", {overflow}},
        TokenCase{"tangentJustPastRightAngle", kMain, u"tan90.0000001°", u"-572958337.796448 ", {}},
        TokenCase{"tangentOfCalculatorsHalfPi", kMain, u"tan1.5707963267949", u"tan1.5707963267949 ", {overflow}},
        TokenCase{"tangentOfThreeHalvesPi", kBracket, u"tan-4.71238898038469", u"tan-4.71238898038469 ", {overflow}},
        TokenCase{"tangentNearHalfPiHasValue", kMain, u"tan1.5707963267948", u"10346543455295.3 ", {}},
        TokenCase{"sineOfRightAngle", kMain, u"sin90°", u"1 ", {}},
        TokenCase{"degreesAndMinutes", kMain, u"sin30°15＇", u"0.503773977045526 ", {}},
        TokenCase{"degreesMinutesSeconds", kMain, u"sin30°15＇36\"", u"0.503924737109458 ", {}},
        TokenCase{"signCoversTheWholeAngle", kMain, u"sin-30°15＇", u"-0.503773977045526 ", {}},
        TokenCase{"angleBeyondRangeOverflows", kMain, u"sin1E+308°", u"sin1E+308° ", {overflow}},
        TokenCase{"arcsine", kMain, u"arcsin0.5", u"0.523598775598299 ", {}},
        TokenCase{"arcsineOfOne", kMain, u"arcsin1", u"1.5707963267949 ", {}},
        TokenCase{"arcsineOfMinusOne", kMain, u"arcsin-1", u"-1.5707963267949 ", {}},
        TokenCase{"arcsineOutOfRange", kMain, u"arcsin2", u"arcsin2 ", {overflow}},
        TokenCase{"arccosine", kBracket, u"arccos0.5", u"1.0471975511966 ", {}},
        TokenCase{"arccosineOfOne", kMain, u"arccos1", u"0 ", {}},
        TokenCase{"arccosineOfMinusOne", kMain, u"arccos-1", u"3.14159265358979 ", {}},
        TokenCase{"arccosineOutOfRange", kBracket, u"arccos-1.5", u"arccos-1.5 ", {overflow}},
        TokenCase{"arctangent", kMain, u"arctan1", u"0.785398163397448 ", {}},
        TokenCase{"powerOfNegativeBase", kMain, u"-2^2", u"4 ", {}},
        TokenCase{"power", kBracket, u"2^10", u"1024 ", {}},
        TokenCase{"tinyPowerRefusedByLogTest", kMain, u"2^-500", u"2^-500 ", {overflow}},
        TokenCase{"zeroToPositivePower", kMain, u"0^2", u"0 ", {}},
        TokenCase{"zeroToZero", kMain, u"0^0", u"1 ", {}},
        TokenCase{"zeroToNegativePower", kMain, u"0^-1", u"0^-1 ", {overflow}},
        TokenCase{"negativeBaseFractionalExponent", kMain, u"-8^0.5", u"-8^0.5 ", {overflow}},
        TokenCase{"powerPassingLogTestStillOverflows", kMain, u"0.001^-200", u"0.001^-200 ", {overflow}},
        TokenCase{"combinations", kMain, u"5C2", u"10 ", {}},
        TokenCase{"combinationsTenThree", kBracket, u"10C3", u"120 ", {}},
        TokenCase{"combinationsOfFractionsRefused", kMain, u"2.5C1", u"2.5C1 ", {combinations}},
        TokenCase{"combinationsRGreaterThanN", kMain, u"3C5", u"3C5 ", {combinations}},
        TokenCase{"combinationsNAbove150", kMain, u"151C2", u"151C2 ", {combinations}},
        TokenCase{"permutations", kMain, u"5A2", u"20 ", {}},
        TokenCase{"permutationsNegativeR", kBracket, u"5A-1", u"5A-1 ", {permutations}},
        TokenCase{"factorial", kMain, u"5！", u"120 ", {}},
        TokenCase{"factorialOf150", kMain, u"150！", u"5.71338395644585E+262 ", {}},
        TokenCase{"factorialOfFractionRefused", kMain, u"4.5！", u"4.5！ ", {notWhole}},
        TokenCase{"factorialAbove150", kMain, u"151！", u"151！ ", {overflow}},
        TokenCase{"factorialOfNegative", kBracket, u"-1！", u"-1！ ", {overflow}},
        TokenCase{"naturalLog", kMain, u"ln1", u"0 ", {}},
        TokenCase{"naturalLogOfZero", kMain, u"ln0", u"ln0 ", {overflow}},
        TokenCase{"commonLog", kMain, u"log100", u"2 ", {}},
        TokenCase{"commonLogOfNegative", kBracket, u"log-1", u"log-1 ", {overflow}},
        TokenCase{"squareRoot", kMain, u"√2", u"1.4142135623731 ", {}},
        TokenCase{"squareRootOfNegative", kMain, u"√-4", u"√-4 ", {overflow}}),
    [](const auto& row) { return std::string(row.param.name); });

// Tokens no test recognises, the order of the tests in each mode, and the guard.
INSTANTIATE_TEST_SUITE_P(
    OrderAndGuard, TokenPass,
    ::testing::Values(
        TokenCase{"emptyTextHasNoTokens", kMain, u"", u"", {}},
        TokenCase{"plainTokensPassThrough", kMain, u"5 -3 × (2 30°", u"5 -3 × (2 30° ", {}},
        TokenCase{"emptyTokensKept", kBracket, u" 1  ", u" 1   ", {}},
        TokenCase{"caseSensitive", kMain, u"SIN30 c5", u"SIN30 c5 ", {}},
        TokenCase{"mainSquaresTheSine", kMain, u"sin30^2", u"0.976206490207578 ", {}},
        TokenCase{"bracketSquaresTheSine", kBracket, u"sin30^2", u"0.976206490207578 ", {}},
        TokenCase{"mainRefusesCountingAfterTangent", kMain, u"tan5C2", u"tan5C2 ", {unreadable}},
        TokenCase{"bracketRefusesCountingAfterTangent", kBracket, u"tan5C2", u"tan5C2 ", {unreadable}},
        TokenCase{"factorialBeforePower", kMain, u"2^3！", u"64 ", {}},
        TokenCase{"refusedPowerLeavesGuardTripped", kMain, u"1E+150^2 + 1", u"1E+150^2 ",
                  {overflow, overflow, overflow}},
        TokenCase{"bracketGuardHigher", kBracket, u"1E+150^2 + 1", u"1E+150^2 + 1 ", {overflow}},
        TokenCase{"bracketGuardTripsAbove1e201", kBracket, u"√1E+202 + 1", u"1E+101 ", {overflow, overflow}},
        TokenCase{"mainGuardsSecondArgument", kMain, u"1C1E+102 5", u"1C1E+102 ", {combinations, overflow}},
        TokenCase{"bracketIgnoresSecondArgument", kBracket, u"1C1E+102 5", u"1C1E+102 5 ", {combinations}},
        TokenCase{"plainTokensKeepGuardValues", kMain, u"√1E+150 5 6", u"1E+75 ", {overflow, overflow}},
        TokenCase{"messagesInTokenOrder", kMain, u"3C5 ln0 5A9", u"3C5 ln0 5A9 ",
                  {combinations, overflow, permutations}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::calculator
