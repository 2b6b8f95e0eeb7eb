// Each solve button reads its own boxes into the right coefficients: every box
// gets a different number, so a box read for another shows in the log.

#include "HlsHarness.h"
#include "SolverCase.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace molan::test {
namespace {

struct ButtonCase {
    const char* name;
    const char16_t* button;
    Boxes boxes;
    std::function<equations::Solution()> expected;
};

class SolveButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SolveButton, ReadsEachCoefficientFromItsBox)
{
    Hls hls;
    hls.type(GetParam().boxes);
    hls.press(GetParam().button);
    EXPECT_EQ(hls.log(), GetParam().expected().text);
    EXPECT_EQ(hls.state.problemNo, 1);
    EXPECT_TRUE(hls.dialogs.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    HlsWindow, SolveButton,
    ::testing::Values(
        ButtonCase{"quadratic",
                   u"Command1",
                   {{u"Text1", u"2"}, {u"Text2", u"7"}, {u"Text3", u"-3"}},
                   [] { return solveQuadratic(1, {2, 7, -3}); }},
        ButtonCase{"cubic",
                   u"Command3",
                   {{u"Text13", u"2"}, {u"Text12", u"-3"}, {u"Text11", u"5"}, {u"Text14", u"7"}},
                   [] { return solveCubic(1, {2, -3, 5, 7}); }},
        ButtonCase{"twoEquations",
                   u"Command2",
                   {{u"Text7", u"2"}, {u"Text6", u"3"}, {u"Text5", u"5"}, {u"Text10", u"7"}, {u"Text9", u"11"},
                    {u"Text8", u"13"}},
                   [] { return solveTwoEquations(1, {2, 3, 5, 7, 11, 13}); }},
        ButtonCase{"threeEquations",
                   u"Command6",
                   {{u"Text23", u"2"}, {u"Text24", u"3"}, {u"Text25", u"5"}, {u"Text26", u"7"}, {u"Text20", u"11"},
                    {u"Text21", u"13"}, {u"Text22", u"17"}, {u"Text27", u"19"}, {u"Text30", u"23"},
                    {u"Text29", u"29"}, {u"Text28", u"31"}, {u"Text31", u"37"}},
                   [] { return solveThreeEquations(1, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}); }}),
    [](const auto& row) { return std::string(row.param.name); });

// A fresh window solves the equations its boxes start with.
TEST_P(SolveButton, StartsFromTheDocumentedCoefficients)
{
    Hls hls;
    hls.press(GetParam().button);
    EXPECT_EQ(hls.state.problemNo, 1);
    const std::map<std::u16string_view, equations::Solution> initial{
        {u"Command1", solveQuadratic(1, {1, 1, -1})},
        {u"Command3", solveCubic(1, {1, 0, -1, 0})},
        {u"Command2", solveTwoEquations(1, {1, 2, 3, 4, 5, 6})},
        {u"Command6", solveThreeEquations(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2})},
    };
    EXPECT_EQ(hls.log(), initial.at(GetParam().button).text);
}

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
