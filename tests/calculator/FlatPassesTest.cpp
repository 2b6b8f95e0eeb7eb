/*
 * Tests the flat arithmetic passes, which rewrite a bracket-free, blank-separated expression text
 * in place. mulDivPass reduces × and ÷, addSubPass reduces + and -, and evalFlat does both,
 * products first. Each pass returns a Rewrite holding the new text and the CalculatorErrors it
 * raised, in order. Rows give the exact output with its blanks, because the passes splice each
 * result into the text and leave blanks where operators and operands stood.
 */
#include "calculator/core/FlatArithmetic.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::calculator {
namespace {

enum class Pass { MulDiv, AddSub, Flat };

struct PassCase {
    const char* name;
    Pass pass;
    const char16_t* flat;
    const char16_t* result;  // exact, blanks included
    CalculatorErrors errors;
};

// Maps a row's Pass to the function under test; the return after the switch is reached only for a
// value outside the enum.
Rewrite run(Pass pass, const QString& flat)
{
    switch (pass) {
    case Pass::MulDiv:
        return mulDivPass(flat);
    case Pass::AddSub:
        return addSubPass(flat);
    case Pass::Flat:
        return evalFlat(flat);
    }
    return {};
}

class FlatPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(FlatPasses, RewriteTheTextAndReportTheirErrorsInOrder)
{
    const PassCase& row = GetParam();
    const QString flat = QString::fromUtf16(row.flat);
    const Rewrite rewrite = run(row.pass, flat);
    EXPECT_EQ(rewrite.text, QString::fromUtf16(row.result));
    // Errors are compared as a sequence, so both their order and any repeats count.
    EXPECT_EQ(rewrite.errors, row.errors);
}

constexpr CalculatorError zero = CalculatorError::ZeroDivisor;
constexpr CalculatorError overflow = CalculatorError::Overflow;

// Splicing works like this: 2 + 3 × 4 becomes " 2 + 12 " after the mulDiv pass, gaining a leading
// blank, and the addSub pass then gives "  14 ". Each step rounds to 15 digits, so 1 ÷ 3 × 3 is
// 0.999999999999999. A zero divisor removes its division and records ZeroDivisor. In
// divisionBeforeOverflowingSum, the zero message precedes the overflow because products are
// reduced before sums.
INSTANTIATE_TEST_SUITE_P(
    Table, FlatPasses,
    ::testing::Values(
        PassCase{"mulDivSplicesWithLeadingBlank", Pass::MulDiv, u"2 + 3 × 4 ", u" 2 + 12 ", {}},
        PassCase{"addSubEmptyFirstTokenKeepsItsBlank", Pass::AddSub, u" 2 + 12 ", u"  14 ", {}},
        PassCase{"mulDivLeavesAdditionAlone", Pass::MulDiv, u"2 + 3 ", u"2 + 3 ", {}},
        PassCase{"addSubLeavesMultiplicationAlone", Pass::AddSub, u"2 × 3 ", u"2 × 3 ", {}},
        PassCase{"productsBeforeSums", Pass::Flat, u"2 + 3 × 4 ", u"  14 ", {}},
        PassCase{"divisionGroupsFromTheLeft", Pass::Flat, u"8 ÷ 2 ÷ 2 ", u"  2 ", {}},
        PassCase{"subtractionGroupsFromTheLeft", Pass::Flat, u"8 - 2 - 2 ", u"  4 ", {}},
        PassCase{"everyStepRoundsTo15Digits", Pass::Flat, u"1 ÷ 3 × 3 ", u"  0.999999999999999 ", {}},
        PassCase{"negativeZeroIsWrittenZero", Pass::Flat, u"0 × -1 ", u" 0 ", {}},
        PassCase{"negativeNumberIsAnOperand", Pass::Flat, u"-8 ÷ 2 ", u" -4 ", {}},
        PassCase{"twoExpressionsUnchanged", Pass::Flat, u"2 3 ", u"2 3 ", {}},
        PassCase{"twoExpressionsEachReduced", Pass::Flat, u"2 + 3 4 × 5 ", u"  5 20 ", {}},
        PassCase{"secondExpressionNegative", Pass::Flat, u"2 -3 ", u"2 -3 ", {}},
        PassCase{"emptyTokenBeforeOperatorReadsZero", Pass::Flat, u"5  + 3 ", u" 5 3 ", {}},
        PassCase{"leadingOperatorAloneUnchanged", Pass::Flat, u"  + 3 ", u"  + 3 ", {}},
        PassCase{"operatorFirstNoOtherUnchanged", Pass::Flat, u"- 5 ", u"- 5 ", {}},
        PassCase{"operatorFirstWithoutLeftOperandReadsZero", Pass::Flat, u"- 5 - 3 ", u"  -8 ", {}},
        PassCase{"divisionFirstWithoutLeftOperand", Pass::Flat, u"÷ 2 ÷ 3 ", u"  0 ", {}},
        PassCase{"openBracketReadsZero", Pass::Flat, u"(2 + 3 ", u" 3 ", {}},
        PassCase{"refusedTokenReadsItsLeadingNumber", Pass::Flat, u"200！ + 1 ", u" 201 ", {}},
        PassCase{"operatorLastReadsMissingRightAsZero", Pass::Flat, u"5 ×", u" 0", {}},
        PassCase{"zeroDivisorRemovesTheDivision", Pass::MulDiv, u"6 ÷ 0 ÷ 2 ", u" ÷ 2 ", {zero}},
        PassCase{"zeroDivisorBetweenSums", Pass::Flat, u"5 + 6 ÷ 0 + 1 ", u"  5 1 ", {zero}},
        PassCase{"eachZeroDivisorItsMessage", Pass::Flat, u"1 ÷ 0 2 ÷ 0 ", u"  ", {zero, zero}},
        PassCase{"productBeyondRangeOverflows", Pass::Flat, u"1E+300 × 1E+300 ", u" ", {overflow}},
        PassCase{"refusedSumLeavesLaterOperatorFirst", Pass::Flat, u"1E+308 + 1E+308 + 1 ", u" + 1 ", {overflow}},
        PassCase{"divisionBeforeOverflowingSum", Pass::Flat, u"1E+308 + 1E+308 1 ÷ 0 ", u"  ", {zero, overflow}},
        PassCase{"emptyText", Pass::Flat, u"", u"", {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::calculator
