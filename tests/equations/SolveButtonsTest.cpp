// The five solve buttons, one row each: clicked after typing a different
// number into every box (so a box read for another shows in the log), pressed
// by Enter in one of their boxes on a fresh window, pressed by Space while the
// quartic picture is up, and read by a screen reader. The quartic's button
// shows its picture instead of writing.

#include "HlsHarness.h"
#include "SolverCase.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

using SolutionOf = std::function<equations::Solution()>;

struct ButtonCase {
    const char* name;
    const char16_t* button;
    const char16_t* caption;
    const char16_t* equation;  // what the screen reader's description names
    Boxes typed;
    SolutionOf typedSolution;    // empty: the button shows the quartic picture
    const char16_t* enterBox;    // one of the button's boxes
    SolutionOf startSolution;    // of the coefficients a fresh window shows
};

bool pictureShown(Hls& hls)
{
    return child<QLabel>(&hls.window(), QStringLiteral("Picture1"))->isVisibleTo(&hls.window());
}

// The first problem solved into the log, or the picture shown and nothing written.
void expectOutcome(Hls& hls, const SolutionOf& solution)
{
    if (solution) {
        EXPECT_EQ(hls.log(), solution().text);
        EXPECT_EQ(hls.state.problemNo, 1);
        EXPECT_FALSE(pictureShown(hls));
    } else {
        EXPECT_TRUE(pictureShown(hls));
        EXPECT_TRUE(hls.log().isEmpty());
    }
    EXPECT_TRUE(hls.dialogs.messages().empty());
}

class SolveButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SolveButton, ClickReadsEachCoefficientFromItsBox)
{
    Hls hls;
    hls.type(GetParam().typed);
    hls.press(GetParam().button);
    expectOutcome(hls, GetParam().typedSolution);
}

TEST_P(SolveButton, EnterInItsBoxSolvesTheStartingCoefficients)
{
    Hls hls;
    hls.showActive();
    hls.focus(GetParam().enterBox);
    hls.key(Qt::Key_Return, QStringLiteral("\r"));
    expectOutcome(hls, GetParam().startSolution);
}

// A solve pressed while the picture is up closes it first, so its lines are seen.
TEST_P(SolveButton, SpaceOnItWhileThePictureIsUpClosesThePictureFirst)
{
    Hls hls;
    hls.showActive();
    hls.press(u"Command5");
    ASSERT_TRUE(pictureShown(hls));
    hls.focus(GetParam().button);
    hls.key(Qt::Key_Space, QStringLiteral(" "));
    expectOutcome(hls, GetParam().startSolution);
}

TEST_P(SolveButton, TellsScreenReadersWhichEquationItSolves)
{
    Hls hls;
    auto* button = child<QPushButton>(&hls.window(), QString::fromUtf16(GetParam().button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf16(GetParam().caption));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf16(GetParam().caption));
    EXPECT_TRUE(reader->text(QAccessible::Description).contains(QString::fromUtf16(GetParam().equation)));
}

INSTANTIATE_TEST_SUITE_P(
    HlsWindow, SolveButton,
    ::testing::Values(
        ButtonCase{"quadratic", u"Command1", u"求根", u"二次方程", {{u"Text1", u"2"}, {u"Text2", u"7"}, {u"Text3", u"-3"}},
                   [] { return solveQuadratic(1, {2, 7, -3}); }, u"Text2",
                   [] { return solveQuadratic(1, {1, 1, -1}); }},
        ButtonCase{"cubic", u"Command3", u"求根", u"三次方程",
                   {{u"Text13", u"2"}, {u"Text12", u"-3"}, {u"Text11", u"5"}, {u"Text14", u"7"}},
                   [] { return solveCubic(1, {2, -3, 5, 7}); }, u"Text14", [] { return solveCubic(1, {1, 0, -1, 0}); }},
        ButtonCase{"quartic", u"Command5", u"求根", u"四次方程", {{u"Text16", u"2"}, {u"Text17", u"3"}}, {}, u"Text17", {}},
        ButtonCase{"twoEquations", u"Command2", u"求解", u"二元一次方程组",
                   {{u"Text7", u"2"}, {u"Text6", u"3"}, {u"Text5", u"5"}, {u"Text10", u"7"}, {u"Text9", u"11"},
                    {u"Text8", u"13"}},
                   [] { return solveTwoEquations(1, {2, 3, 5, 7, 11, 13}); }, u"Text8",
                   [] { return solveTwoEquations(1, {1, 2, 3, 4, 5, 6}); }},
        ButtonCase{"threeEquations", u"Command6", u"求解", u"三元一次方程组",
                   {{u"Text23", u"2"}, {u"Text24", u"3"}, {u"Text25", u"5"}, {u"Text26", u"7"}, {u"Text20", u"11"},
                    {u"Text21", u"13"}, {u"Text22", u"17"}, {u"Text27", u"19"}, {u"Text30", u"23"},
                    {u"Text29", u"29"}, {u"Text28", u"31"}, {u"Text31", u"37"}},
                   [] { return solveThreeEquations(1, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}); }, u"Text31",
                   [] { return solveThreeEquations(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}); }}),
    [](const auto& row) { return std::string(row.param.name); });

// A solution that overflows: a warning, nothing in the log, the number still used up.
TEST(HlsWindow, OverflowWarnsAndWritesNothing)
{
    Hls hls;
    hls.type({{u"Text1", u"1E+200"}, {u"Text2", u"1E+200"}});
    hls.press(u"Command1");
    ASSERT_EQ(hls.dialogs.messages().size(), 1u);
    EXPECT_EQ(hls.dialogs.messages()[0],
              (RecordedMessage{QStringLiteral("数值太大（超出计算范围），无法求解！"), MessageStyle::Warning,
                               QStringLiteral("墨岚提示")}));
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_EQ(hls.state.problemNo, 1);
}

}  // namespace
}  // namespace molan::test
