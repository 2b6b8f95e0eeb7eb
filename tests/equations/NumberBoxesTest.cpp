// The coefficient boxes as a student fills them: fractions are the values
// used, any other text that is not a number is named and nothing is solved.

#include "HlsHarness.h"
#include "SolverCase.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

const QString kHint = QStringLiteral("墨岚提示");
const QString kNumberForms = QStringLiteral("请填写整数、小数或分数，例如 3、-0.5、1/2、-2/3。");

struct SolvedCase {
    const char* name;
    const char16_t* button;
    Boxes boxes;
    std::vector<const char16_t*> lines;
};

class BoxesSolved : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(BoxesSolved, WriteTheValuesUsed)
{
    Hls hls;
    hls.type(GetParam().boxes);
    hls.press(GetParam().button);
    EXPECT_TRUE(hls.dialogs.messages().empty());
    EXPECT_EQ(hls.logLines(), textLines(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(
    HlsWindow, BoxesSolved,
    ::testing::Values(
        // 1/2 x² − 3/2 x + 1 = 0: △ = 9/4 − 2 = 1/4, roots (3/2 ± 1/2) / 1.
        SolvedCase{"quadraticFractions",
                   u"Command1",
                   {{u"Text1", u"1/2"}, {u"Text2", u"-3/2"}, {u"Text3", u"1"}},
                   {u"第1题", u"先求根的情况的判别式", u"△=-1.5×-1.5-4×0.5×1=0.25", u"∵△＞0", u"∴方程有两个不同的实根",
                    u"根据求根公式，可得：", u"x1=2", u"x2=1", u"解题完毕", u"", u""}},
        // An empty or blank box is still 0; the root -0 is written 0.
        SolvedCase{"emptyAndBlankAreZero",
                   u"Command1",
                   {{u"Text1", u"3"}, {u"Text2", u""}, {u"Text3", u" "}},
                   {u"第1题", u"先求根的情况的判别式", u"△=0×0-4×3×0=0", u"∵△=0", u"∴方程有二重实根",
                    u"根据求根公式，可得：", u"x=0", u"解题完毕", u"", u""}},
        // x/2 + y/4 = 1, x − y = −1: D = −1/2 − 1/4 = −0.75, Dx = −1 + 1/4 = −0.75, Dy = −1/2 − 1 = −1.5.
        SolvedCase{"systemFractions",
                   u"Command2",
                   {{u"Text7", u"1/2"}, {u"Text6", u"1/4"}, {u"Text5", u"1"},
                    {u"Text10", u"1"}, {u"Text9", u"-1"}, {u"Text8", u"-1"}},
                   {u"第1题", u"建立行列式：", u"  ┃0.5  0.25┃", u"D=┃    ┃=-0.75", u"  ┃1  -1┃", u"",
                    u"   ┃1  0.25┃", u"Dx=┃    ┃=-0.75", u"   ┃-1  -1┃", u"", u"   ┃0.5  1┃", u"Dy=┃    ┃=-1.5",
                    u"   ┃1  -1┃", u"", u"x=-0.75/-0.75=1", u"y=-1.5/-0.75=2", u"解题完毕", u"", u""}}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedCase {
    const char* name;
    const char16_t* button;
    Boxes boxes;
    const char16_t* box;      // the box named
    const char16_t* message;  // its first line
};

class BoxesRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(BoxesRefused, NameTheBoxAndSolveNothing)
{
    Hls hls;
    hls.showActive();
    hls.type(GetParam().boxes);
    hls.press(GetParam().button);
    EXPECT_EQ(hls.dialogs.messages(),
              (std::vector<RecordedMessage>{
                  {QString::fromUtf16(GetParam().message) + QStringLiteral("\r\n") + kNumberForms, MessageStyle::Warning,
                   kHint}}));
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_EQ(hls.state.problemNo, 1) << "the click still uses up its number";
    // The box named has the focus and its text selected, ready to be typed over.
    EXPECT_EQ(hls.focusedName(), QString::fromUtf16(GetParam().box));
    auto* box = child<QLineEdit>(&hls.window(), QString::fromUtf16(GetParam().box));
    EXPECT_EQ(box->selectedText(), box->text());
}

INSTANTIATE_TEST_SUITE_P(
    HlsWindow, BoxesRefused,
    ::testing::Values(
        RefusedCase{"letters", u"Command1", {{u"Text2", u"abc"}}, u"Text2",
                    u"二次方程 x 的系数填的“abc”不是数，没有求解。"},
        // Read as its leading number, 3x would have been 3.
        RefusedCase{"numberWithALetter", u"Command1", {{u"Text1", u"3x"}}, u"Text1",
                    u"二次方程 x² 的系数填的“3x”不是数，没有求解。"},
        RefusedCase{"rootSign", u"Command3", {{u"Text11", u"√2"}}, u"Text11",
                    u"三次方程 x 的系数填的“√2”不是数，没有求解。"},
        RefusedCase{"zeroDenominator", u"Command2", {{u"Text9", u"1/0"}}, u"Text9",
                    u"方程组第二式 y 的系数填的“1/0”不是数，没有求解。"},
        // Only the first such box is named.
        RefusedCase{"firstOfTwo", u"Command6", {{u"Text25", u"z"}, {u"Text31", u"q"}}, u"Text25",
                    u"三元方程组第一式 z 的系数填的“z”不是数，没有求解。"},
        RefusedCase{"longPasteQuotedByItsBeginning", u"Command1", {{u"Text3", u"1234567890abcdefghij1234"}},
                    u"Text3", u"二次方程的常数项填的“1234567890abcdefghij…”不是数，没有求解。"}),
    [](const auto& row) { return std::string(row.param.name); });

// The window opens with its first box selected: typing replaces the 1.
TEST(HlsWindow, OpensWithTheFirstBoxSelectedSoTypingReplacesIt)
{
    Hls hls;
    hls.showActive();
    ASSERT_EQ(hls.focusedName(), QStringLiteral("Text1"));
    hls.key(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(child<QLineEdit>(&hls.window(), QStringLiteral("Text1"))->text(), QStringLiteral("2"));
    hls.key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(hls.log(), solveQuadratic(1, {2, 1, -1}).text);
}

}  // namespace
}  // namespace molan::test
