// The edits the ←, ↑ and ↓ keys make to the display D and the buffer, and the
// omitted-× mark a key leaves before a value written right after another.

#include "calculator/core/KeyEditing.h"

#include <gtest/gtest.h>

namespace molan::calculator {
namespace {

enum class EditKey { Delete, Clear, NewLine };

// Display and buffer differ where the display shows a symbol the buffer holds as digits, or a
// bracket the buffer has already reduced.
struct EditCase {
    const char* name;
    EditKey key;
    const char16_t* display;
    const char16_t* buffer;
    const char16_t* displayAfter;
    const char16_t* bufferAfter;
};

// Lets gtest name a failing row by its name instead of printing its bytes.
void PrintTo(const EditCase& row, std::ostream* out) { *out << row.name; }

class KeyEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(KeyEdits, ChangeDisplayAndBuffer)
{
    const EditCase& row = GetParam();
    // The edit functions change this pair in place, so the test reads the texts back afterwards.
    DisplayAndBuffer texts{QString::fromUtf16(row.display), QString::fromUtf16(row.buffer)};
    switch (row.key) {
    case EditKey::Delete:
        deleteLast(texts);
        break;
    case EditKey::Clear:
        clearAll(texts);
        break;
    case EditKey::NewLine:
        newLine(texts);
        break;
    }
    EXPECT_EQ(texts.display, QString::fromUtf16(row.displayAfter));
    EXPECT_EQ(texts.buffer, QString::fromUtf16(row.bufferAfter));
}

constexpr EditKey del = EditKey::Delete;

// ← removes a character from both texts, but in deleteDigitAfterOperator the display drops its
// trailing blank ("5 +") while the buffer keeps it ("5 + "). The buffer's omitted × goes along
// with whatever it was put in front of. When the display ends in something with no one-to-one
// match in the buffer, such as ∏, e, a closed bracket or a new line, ← clears both texts to a
// single blank.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyEdits,
    ::testing::Values(
        EditCase{"deleteDigitAfterOperator", del, u"5 + 3", u"5 + 3", u"5 +", u"5 + "},
        EditCase{"deleteOperatorKeepsItsLeadingBlank", del, u"5 + ", u"5 + ", u"5", u"5 "},
        EditCase{"deleteInsideFunctionName", del, u"sin", u"sin", u"si", u"si"},
        EditCase{"deleteBracketDropsTheOmittedTimes", del, u"2(", u"2×(", u"2", u"2"},
        EditCase{"deleteDropsTheOmittedTimesAfterABlank", del, u" )5", u" ×5", u" )", u" "},
        EditCase{"deleteDropsTheOmittedTimesAtTheStart", del, u")5", u"×5", u")", u""},
        EditCase{"deleteDigitAfterTheTimesKey", del, u"2 × 5", u"2 × 5", u"2 ×", u"2 × "},
        EditCase{"deleteOnlyBracket", del, u"(", u"(", u"", u""},
        EditCase{"deleteFullWidthBrace", del, u"｛", u"(", u"", u""},
        EditCase{"deletePiClears", del, u"2 × ∏", u"2 × 3.14159265358979", u" ", u" "},
        EditCase{"deleteEClears", del, u"e", u"2.71828182845905", u" ", u" "},
        EditCase{"deleteClosedBracketClears", del, u"(2 + 3)", u"5", u" ", u" "},
        EditCase{"deleteSquareBracketClears", del, u"[1]", u"1", u" ", u" "},
        EditCase{"deleteOnBlankClears", del, u" ", u" ", u" ", u" "},
        EditCase{"deleteAfterNewLineClears", del, u"1↓\r\n", u" ", u" ", u" "},
        EditCase{"clearEmptiesBoth", EditKey::Clear, u"1 + 2", u"1 + 2", u" ", u" "},
        EditCase{"newLineKeepsDisplayRestartsBuffer", EditKey::NewLine, u"2 × 3\r\n=6", u"6", u"2 × 3\r\n=6↓\r\n",
                 u" "}),
    [](const auto& row) { return std::string(row.param.name); });

// valueJustClosed records that the last value was a constant or a reduced bracket, which the
// buffer's digits alone cannot show: with buffer "5", a digit gets a × only when the flag is set.
struct MarkCase {
    const char* name;
    const char16_t* buffer;
    KeyStart start;
    bool valueJustClosed;
    bool marked;  // the omitted × goes in before the key's text
};

void PrintTo(const MarkCase& row, std::ostream* out) { *out << row.name; }

class OmittedTimes : public ::testing::TestWithParam<MarkCase> {};

TEST_P(OmittedTimes, MarksAValueWrittenRightAfterAnother)
{
    const MarkCase& row = GetParam();
    // The function returns the mark itself, or an empty string when no mark goes in.
    EXPECT_EQ(omittedTimesBefore(QString::fromUtf16(row.buffer), row.start, row.valueJustClosed),
              row.marked ? u"×"_qs : QString());
}

// A digit extends a plain number but is marked after a closed value, while an operator or a
// function never gets a mark. Nothing is marked after an operator, after a function name, or on an
// empty buffer.
INSTANTIATE_TEST_SUITE_P(
    Table, OmittedTimes,
    ::testing::Values(MarkCase{"digitExtendsANumber", u"2", KeyStart::Digit, false, false},
                      MarkCase{"bracketAfterNumber", u"2", KeyStart::OpenBracket, false, true},
                      MarkCase{"constantAfterNumber", u"12.5", KeyStart::Constant, false, true},
                      MarkCase{"bracketAfterFactorial", u"5！", KeyStart::OpenBracket, false, true},
                      MarkCase{"constantAfterDegrees", u"sin30°", KeyStart::Constant, false, true},
                      MarkCase{"constantAfterConstant", u"3.14159265358979", KeyStart::Constant, true, true},
                      MarkCase{"digitAfterConstant", u"2.71828182845905", KeyStart::Digit, true, true},
                      MarkCase{"digitAfterClosedBracket", u"5", KeyStart::Digit, true, true},
                      MarkCase{"operatorAfterClosedBracket", u"5", KeyStart::Other, true, false},
                      MarkCase{"functionAfterNumber", u"2", KeyStart::Other, false, false},
                      MarkCase{"bracketAfterOperator", u"2 + ", KeyStart::OpenBracket, false, false},
                      MarkCase{"constantAfterFunctionName", u"sin", KeyStart::Constant, false, false},
                      MarkCase{"constantFirst", u"", KeyStart::Constant, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A typed E after a number: whether it may begin an exponent, and the number
// written out once the exponent is typed.
struct ExponentCase {
    const char* name;
    const char16_t* display;
    const char16_t* buffer;
    bool takesExponent;          // before the E
    // typedAfter is appended to both texts before writeOutExponent, just as the typed keys would
    // add it.
    const char16_t* typedAfter;  // then typed after the number, E included
    const char16_t* displayAfter;
    const char16_t* bufferAfter;
};

void PrintTo(const ExponentCase& row, std::ostream* out) { *out << row.name; }

class TypedExponent : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(TypedExponent, IsWrittenOutInPlainDigits)
{
    const ExponentCase& row = GetParam();
    DisplayAndBuffer texts{QString::fromUtf16(row.display), QString::fromUtf16(row.buffer)};
    // canTakeExponent is asked about the texts before anything is appended.
    EXPECT_EQ(canTakeExponent(texts), row.takesExponent);
    texts.display += QString::fromUtf16(row.typedAfter);
    texts.buffer += QString::fromUtf16(row.typedAfter);
    // Only a complete exponent in range is written out: 1E5 becomes 100000 and 2.5E-3 becomes
    // 0.0025, while E- and E400 stay as typed.
    writeOutExponent(texts);
    EXPECT_EQ(texts.display, QString::fromUtf16(row.displayAfter));
    EXPECT_EQ(texts.buffer, QString::fromUtf16(row.bufferAfter));
}

// The constant's omitted-× mark survives the rewrite: the buffer's ×5 becomes ×500 while the
// display shows ∏500.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedExponent,
    ::testing::Values(
        ExponentCase{"wholeNumber", u"1", u"1", true, u"E5", u"100000", u"100000"},
        ExponentCase{"negativeExponentAfterOperator", u"2 + 2.5", u"2 + 2.5", true, u"E-3", u"2 + 0.0025",
                     u"2 + 0.0025"},
        ExponentCase{"plusSign", u"1.5", u"1.5", true, u"E+2", u"150", u"150"},
        ExponentCase{"afterAResultExtendedByDigits", u"9 + 1\r\n=101", u"101", true, u"E1", u"9 + 1\r\n=1010",
                     u"1010"},
        ExponentCase{"digitAfterConstantKeepsItsMark", u"∏5", u"3.14159265358979×5", true, u"E2", u"∏500",
                     u"3.14159265358979×500"},
        ExponentCase{"unfinishedStaysAsTyped", u"2", u"2", true, u"E-", u"2E-", u"2E-"},
        ExponentCase{"beyondTheRangeStaysAsTyped", u"1", u"1", true, u"E400", u"1E400", u"1E400"},
        ExponentCase{"notAfterConstant", u"∏", u"3.14159265358979", false, u"", u"∏", u"3.14159265358979"},
        ExponentCase{"notAfterClosedBracket", u"(2 + 3)", u"5", false, u"", u"(2 + 3)", u"5"},
        ExponentCase{"notAfterOperator", u"2 + ", u"2 + ", false, u"", u"2 + ", u"2 + "}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::calculator
