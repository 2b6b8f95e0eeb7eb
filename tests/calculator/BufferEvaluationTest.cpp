// The two evaluations of the calculator's buffer, on the core: 计算 and the
// reduction of the innermost bracket by a closing key.

#include "calculator/core/BufferEvaluation.h"

#include <gtest/gtest.h>

namespace molan::calculator {
namespace {

// The short names keep each table row on one line. An error appears in a row's list once per
// occurrence, so the guard row below expects three Overflow entries.
constexpr CalculatorError overflow = CalculatorError::Overflow;
constexpr CalculatorError zero = CalculatorError::ZeroDivisor;

// One row of the table. The name becomes the test's name through the lambda at the instantiation,
// so names must be unique and made of letters, digits and underscores only. The buffer goes to
// evaluateBuffer; result and errors are what it must give back.
struct BufferCase {
    const char* name;
    const char16_t* buffer;
    const char16_t* result;
    CalculatorErrors errors;
};

class EvaluateBuffer : public ::testing::TestWithParam<BufferCase> {};

// Both the rewritten text and the error list are compared, and the list is compared as a whole.
// The order of errors therefore matters as much as their count.
TEST_P(EvaluateBuffer, GivesTheResultsAndErrorsInOrder)
{
    const Rewrite result = evaluateBuffer(QString::fromUtf16(GetParam().buffer));
    EXPECT_EQ(result.text, QString::fromUtf16(GetParam().result));
    EXPECT_EQ(result.errors, GetParam().errors);
}

// The rows fix the edge cases. A refused token alone stays as typed, but beside an operator it
// reads as zero, so "arcsin2 + 1" gives 1. A product past the range empties the text and reports
// one Overflow. "3×2" is written out as "3 × 2" rather than computed. An unclosed bracket is
// closed at the end, so "(2 + 3" gives 5.
INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateBuffer,
    ::testing::Values(
        BufferCase{"productBeforeSum", u"2 × 3 + 4", u"10", {}},
        BufferCase{"twoExpressions", u"1 + 2 3 × 4", u"3 12", {}},
        BufferCase{"twoNumbersStayTwoResults", u"5 3", u"5 3", {}},
        BufferCase{"secondExpressionNegative", u"2 -3", u"2 -3", {}},
        BufferCase{"sineOfDegrees", u"sin30°", u"0.5", {}},
        BufferCase{"squareRoot", u"√4", u"2", {}},
        BufferCase{"combinations", u"5C2", u"10", {}},
        BufferCase{"constantValuesMultiplied", u"3.14159265358979 × 2.71828182845905", u"8.53973422267357", {}},
        BufferCase{"emptyBuffer", u"", u"", {}},
        BufferCase{"blankBufferAfterNewLine", u" 1 + 1", u"2", {}},
        BufferCase{"zeroDivisorBetweenSums", u"5 + 6 ÷ 0 + 1", u"5 1", {zero}},
        BufferCase{"unclosedBracketClosedAtTheEnd", u"(2 + 3", u"5", {}},
        BufferCase{"refusedTokenAloneStaysAsTyped", u"arcsin2", u"arcsin2", {overflow}},
        BufferCase{"omittedTimesRefusedThenWrittenOut", u"3×2", u"3 × 2", {CalculatorError::MissingTimes}},
        BufferCase{"omittedTimesWithNothingBeforeItGoes", u" ×5", u"5", {CalculatorError::MissingTimes}},
        BufferCase{"writtenOutTimesIsComputed", u"3 × 2", u"6", {}},
        BufferCase{"refusedTokenReadsZeroNextToOperator", u"arcsin2 + 1", u"1", {overflow}},
        BufferCase{"largeResultBuilds", u"10^100 × 1000", u"1E+103", {}},
        BufferCase{"guardDropsTokensAfterLargeArgument", u"1E+103^2 + 1", u"1E+103^2", {overflow, overflow, overflow}},
        BufferCase{"productToTheEdgeOfTheRange", u"10^100 × 10^100", u"1E+200", {}},
        BufferCase{"productBeyondRange", u"1E+200 × 10^100 × 10^100", u"", {overflow}}),
    [](const auto& row) { return std::string(row.param.name); });

// One row for closing a bracket. The buffer is the text before the closing key, reduced is the
// buffer afterwards, and inner is the text that was evaluated in place of the bracket.
struct BracketCase {
    const char* name;
    const char16_t* buffer;
    const char16_t* reduced;
    const char16_t* inner;
    CalculatorErrors errors;
};

class CloseInnermostBracket : public ::testing::TestWithParam<BracketCase> {};

// All three parts of the reduction are checked. A row with no open bracket must still name what
// was evaluated: the whole buffer.
TEST_P(CloseInnermostBracket, ReplacesTheBracketByItsValue)
{
    const BracketReduction reduction = closeInnermostBracket(QString::fromUtf16(GetParam().buffer));
    EXPECT_EQ(reduction.buffer, QString::fromUtf16(GetParam().reduced));
    EXPECT_EQ(reduction.inner, QString::fromUtf16(GetParam().inner));
    EXPECT_EQ(reduction.errors, GetParam().errors);
}

// A sum inside a bracket leaves a bare number, so "sin(10 + 20" gives "sin30" in radians, while
// "sin(30°" keeps its mark for the function. With no opener, the buffer stays as it is and inner
// is all of it. An empty bracket removes every opener. The inner text is replaced wherever it
// occurs, so "(2 + (2" gives "2 + 2". A zero divisor leaves "1 + ".
INSTANTIATE_TEST_SUITE_P(
    Table, CloseInnermostBracket,
    ::testing::Values(
        BracketCase{"innerSum", u"2 × (3 + 4", u"2 × 7", u"3 + 4", {}},
        BracketCase{"innerOfNestedPair", u"((2 + 3", u"(5", u"2 + 3", {}},
        BracketCase{"outerOfNestedPair", u"(5 × 4", u"20", u"5 × 4", {}},
        BracketCase{"squareRootOfBracket", u"√(2 + 2", u"√4", u"2 + 2", {}},
        BracketCase{"bracketSumGivesRadians", u"sin(10 + 20", u"sin30", u"10 + 20", {}},
        BracketCase{"degreesStayForTheFunction", u"sin(30°", u"sin30°", u"30°", {}},
        BracketCase{"signBeforeTheBracketStays", u"-(sin30°", u"-0.5", u"sin30°", {}},
        BracketCase{"noOpenBracketKeepsBuffer", u"5", u"5", u"5", {}},
        BracketCase{"noOpenBracketStillReports", u"arcsin2", u"arcsin2", u"arcsin2", {overflow}},
        BracketCase{"emptyBracketRemovesEveryOpener", u"(1 + 2 × (", u"1 + 2 × ", u"", {}},
        BracketCase{"repeatedInnerTextReplacedEverywhere", u"(2 + (2", u"2 + 2", u"2", {}},
        BracketCase{"secondCloseFindsNoBracket", u"2 + 2", u"2 + 2", u"2 + 2", {}},
        BracketCase{"powerBeforeProductInBracket", u"(2^3 × 2", u"16", u"2^3 × 2", {}},
        BracketCase{"bracketZeroDivisor", u"1 + (4 ÷ 0", u"1 + ", u"4 ÷ 0", {zero}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::calculator
