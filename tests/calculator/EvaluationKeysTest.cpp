// 计算 and the closing-bracket keys, pressed on the real window: what the
// display shows, what the buffer keeps and which message boxes open, in a few
// rows. The arithmetic of both belongs to BufferEvaluationTest.

#include "KeypadHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::test {
namespace {

const QString kOverflowText = u"溢出！"_qs;
const QString kZeroDivisorText = u"除数不能是0"_qs;
const QString kCombinationsText = u"组合数输入错误或溢出！"_qs;
const QString kPermutationsText = u"排列数输入错误或溢出！"_qs;

// The rows hold pointers to these texts rather than the texts themselves, so a row can name a
// message with one short word; the test dereferences them when it builds the expected records.
const QString* const overflow = &kOverflowText;
const QString* const zero = &kZeroDivisorText;
const QString* const combinations = &kCombinationsText;
const QString* const permutations = &kPermutationsText;

// One row: the keys pressed, in one string handed to Keypad::press, the whole display and buffer
// afterwards, and the messages expected in the order they open.
struct EvaluationCase {
    const char* name;
    const char16_t* keys;
    const char16_t* display;
    const char16_t* buffer;
    std::vector<const QString*> messages;
};

class Evaluation : public ::testing::TestWithParam<EvaluationCase> {};

TEST_P(Evaluation, UpdatesDisplayAndBufferAndShowsMessagesInOrder)
{
    const EvaluationCase& row = GetParam();
    // The window is not shown in these tests, since only texts and recorded messages are compared,
    // not pixels.
    Keypad keypad;
    keypad.press(QString::fromUtf16(row.keys));
    EXPECT_EQ(keypad.display(), QString::fromUtf16(row.display));
    EXPECT_EQ(keypad.buffer(), QString::fromUtf16(row.buffer));
    std::vector<RecordedMessage> expected;
    for (const QString* message : row.messages) {
        // Every expected message is plain-styled and carries the application title, so a row only
        // has to list which texts appear and in what order.
        expected.push_back({*message, MessageStyle::Plain, kAppTitle});
    }
    // Comparing whole vectors checks the count and the order as well, so an empty list in a row
    // asserts that no message box opened.
    EXPECT_EQ(keypad.dialogs().messages(), expected);
}

// In productBeforeSum, 2 × 3 + 4 gives 10, so × is reduced before +; the display keeps the typed
// line and appends \r\n= and the result, while the buffer keeps only the result. In
// messagesFollowTheEvaluationOrder, the zero division is typed first but its message comes last,
// after the three refusals.
INSTANTIATE_TEST_SUITE_P(
    Compute, Evaluation,
    ::testing::Values(
        EvaluationCase{"productBeforeSum", u"2 × 3 + 4 计算", u"2 × 3 + 4\r\n=10", u"10", {}},
        EvaluationCase{"newLineKeepsEarlierResult", u"2 × 3 计算 ↓ 1 + 1 计算", u"2 × 3\r\n=6↓\r\n1 + 1\r\n=2",
                       u"2", {}},
        EvaluationCase{"emptyBuffer", u"计算", u"\r\n=", u"", {}},
        EvaluationCase{"twiceRepeatsTheResult", u"3 + 7 计算 计算", u"3 + 7\r\n=10\r\n=10", u"10", {}},
        EvaluationCase{"digitExtendsTheResult", u"3 + 7 计算 5", u"3 + 7\r\n=105", u"105", {}},
        EvaluationCase{"deleteTakesTheOmittedTimesAlong", u"↑ ) 5 ← 3 计算", u" )3\r\n=3", u"3", {}},
        EvaluationCase{"zeroDivisorLeavesNothing", u"8 ÷ 0 计算", u"8 ÷ 0\r\n=", u"", {zero}},
        EvaluationCase{"messagesFollowTheEvaluationOrder", u"9 ÷ 0 → arcsin 2 → 5 nCr 7 → 1 nAr 2 计算",
                       u"9 ÷ 0 arcsin2 5C7 1A2\r\n=arcsin2 5C7 1A2", u"arcsin2 5C7 1A2",
                       {overflow, combinations, permutations, zero}}),
    [](const auto& row) { return std::string(row.param.name); });

// A closing bracket is reduced as soon as it is pressed, without 计算: (3 + 4) becomes 7 in the
// buffer while the display keeps the bracketed text. When the content is refused, as 5A7 is, the
// buffer keeps the token as written.
INSTANTIATE_TEST_SUITE_P(
    Brackets, Evaluation,
    ::testing::Values(
        EvaluationCase{"innerSum", u"2 × ( 3 + 4 )", u"2 × (3 + 4)", u"2 × 7", {}},
        EvaluationCase{"braceShowsFullWidthOpener", u"{ 2 + 3 }", u"｛2 + 3}", u"5", {}},
        EvaluationCase{"squareClosesRoundBracket", u"( 2 + 3 ]", u"(2 + 3]", u"5", {}},
        EvaluationCase{"bracketRefusalKeepsToken", u"( 5 nAr 7 )", u"(5A7)", u"5A7", {permutations}}),
    [](const auto& row) { return std::string(row.param.name); });

// 计算 clears the help away and shows the buffer, keys pressed over the help
// included, so that the next result follows from what is on the screen.
TEST(Evaluation, HelpTextIsClearedToTheBufferThenTheBufferIsEvaluated)
{
    Keypad keypad;
    // The 3 pressed over the help still reaches the buffer, and this first 计算 only puts the buffer
    // back on the display without evaluating anything; the second press below evaluates it.
    keypad.press(u"2 + 帮助 3 计算"_qs);
    EXPECT_EQ(keypad.display(), u"2 + 3"_qs);
    EXPECT_EQ(keypad.buffer(), u"2 + 3"_qs);
    keypad.press(u"计算"_qs);
    EXPECT_EQ(keypad.display(), u"2 + 3\r\n=5"_qs);
    EXPECT_EQ(keypad.buffer(), u"5"_qs);
}

TEST(Evaluation, HelpOverAnEmptyBufferClearsToABlank)
{
    Keypad keypad;
    keypad.press(u"帮助 计算"_qs);
    // With nothing in the buffer, the display is left as a single blank rather than empty.
    EXPECT_EQ(keypad.display(), u" "_qs);
    EXPECT_EQ(keypad.buffer(), u""_qs);
}

}  // namespace
}  // namespace molan::test
