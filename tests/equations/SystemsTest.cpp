/*
 * Drives the window's two system buttons: Command2 for two equations and Command6 for three. Each
 * row fills boxes on a fresh Hls, presses the button, and compares every log line, including the
 * drawn determinants, with no dialog raised. A row with no boxes solves the coefficients the
 * window starts with. The rows cover a unique solution, the two-equation cases with no solution
 * and with infinitely many, and a singular three-equation system whose outcome is left
 * unclassified.
 */
#include "HlsHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::test {
namespace {

using Boxes = std::vector<std::pair<const char16_t*, const char16_t*>>;

// One table row: the button to press, the boxes to set first, and every expected log line.
struct SystemCase {
    const char* name;
    const char16_t* button;
    // Pairs of box object name and text. An empty string leaves the box empty, and the solver then
    // reads it as 0.
    Boxes boxes;
    std::vector<const char16_t*> lines;
};

// The fixture for the parameterized system rows below.
class Systems : public ::testing::TestWithParam<SystemCase> {};

// A fresh window per row, so the log holds only this problem, numbered 第1题.
TEST_P(Systems, AppendTheDrawnDeterminantsAndTheSolution)
{
    Hls hls;
    // Each pair is filled with its own call, in table order.
    for (const auto& box : GetParam().boxes) {
        hls.fill({box});
    }
    hls.press(GetParam().button);
    // The whole line list must match, so the spacing inside the drawn determinant rows matters.
    EXPECT_EQ(hls.logLines(), textLines(GetParam().lines));
    EXPECT_TRUE(hls.dialogs.messages().empty());
}

// x = 1 and 2x = 3 typed with empty y boxes: they are drawn as 0.
const Boxes kVerticalLines{{u"Text7", u"1"}, {u"Text6", u""}, {u"Text5", u"1"},
                           {u"Text10", u"2"}, {u"Text9", u""}, {u"Text8", u"3"}};

// For the starting rows 1 2 3 and 4 5 6: D = 1·5 − 2·4 = −3, Dx = 3·5 − 2·6 = 3, Dy = 1·6 − 3·4 =
// −6, giving x = −1 and y = 2. The two-equation text tells the singular cases apart. For the
// parallel lines, D = 0 but Dx = 1·1 − 1·2 = −1, so there is no solution. For the same line, D, Dx
// and Dy are all 0, so there are infinitely many solutions. The three-equation text only states
// that D is 0.
INSTANTIATE_TEST_SUITE_P(
    Command2And6, Systems,
    ::testing::Values(
        SystemCase{"twoInitialCoefficients", u"Command2", {},
                   {u"第1题", u"建立行列式：", u"  ┃1  2┃", u"D=┃    ┃=-3", u"  ┃4  5┃", u"", u"   ┃3  2┃",
                    u"Dx=┃    ┃=3", u"   ┃6  5┃", u"", u"   ┃1  3┃", u"Dy=┃    ┃=-6", u"   ┃4  6┃", u"",
                    u"x=3/-3=-1", u"y=-6/-3=2", u"解题完毕", u"", u""}},
        SystemCase{"twoVerticalLinesHaveNoSolution", u"Command2", kVerticalLines,
                   {u"第1题", u"建立行列式：", u"  ┃1  0┃", u"D=┃    ┃=0", u"  ┃2  0┃", u"", u"   ┃1  0┃",
                    u"Dx=┃    ┃=0", u"   ┃3  0┃", u"", u"   ┃1  1┃", u"Dy=┃    ┃=1", u"   ┃2  3┃", u"",
                    u"此方程组无解", u"解题完毕", u"", u""}},
        SystemCase{"twoParallelLinesHaveNoSolution", u"Command2",
                   {{u"Text7", u"1"}, {u"Text6", u"1"}, {u"Text5", u"1"},
                    {u"Text10", u"1"}, {u"Text9", u"1"}, {u"Text8", u"2"}},
                   {u"第1题", u"建立行列式：", u"  ┃1  1┃", u"D=┃    ┃=0", u"  ┃1  1┃", u"", u"   ┃1  1┃",
                    u"Dx=┃    ┃=-1", u"   ┃2  1┃", u"", u"   ┃1  1┃", u"Dy=┃    ┃=1", u"   ┃1  2┃", u"",
                    u"此方程组无解", u"解题完毕", u"", u""}},
        SystemCase{"twoSameLinesHaveInfinitelyMany", u"Command2",
                   {{u"Text7", u"1"}, {u"Text6", u"1"}, {u"Text5", u"1"},
                    {u"Text10", u"2"}, {u"Text9", u"2"}, {u"Text8", u"2"}},
                   {u"第1题", u"建立行列式：", u"  ┃1  1┃", u"D=┃    ┃=0", u"  ┃2  2┃", u"", u"   ┃1  1┃",
                    u"Dx=┃    ┃=0", u"   ┃2  2┃", u"", u"   ┃1  1┃", u"Dy=┃    ┃=0", u"   ┃2  2┃", u"",
                    u"此方程组有无穷多组解", u"解题完毕", u"", u""}},
        // Dx/D is 0 over a negative D and is written 0, not -0.
        SystemCase{"threeInitialCoefficients", u"Command6", {},
                   {u"第1题", u"建立行列式：", u"  ┃1  2  3┃", u"D=┃5  6  7┃=-40", u"  ┃9  0  1┃", u"",
                    u"   ┃4  2  3┃", u"Dx=┃8  6  7┃=0", u"   ┃2  0  1┃", u"", u"   ┃1  4  3┃", u"Dy=┃5  8  7┃=40",
                    u"   ┃9  2  1┃", u"", u"   ┃1  2  4┃", u"Dz=┃5  6  8┃=-80", u"   ┃9  0  2┃", u"x=0/-40=0",
                    u"y=40/-40=-1", u"z=-80/-40=2", u"解题完毕", u"", u""}},
        // Multi-digit and negative entries widen their rows.
        SystemCase{"threeSingularIsNotClassified", u"Command6",
                   {{u"Text23", u"1"}, {u"Text24", u"-10"}, {u"Text25", u"100"}, {u"Text26", u"1"},
                    {u"Text20", u"2"}, {u"Text21", u"-20"}, {u"Text22", u"200"}, {u"Text27", u"2"},
                    {u"Text30", u"3"}, {u"Text29", u"1"}, {u"Text28", u"1"}, {u"Text31", u"1"}},
                   {u"第1题", u"建立行列式：", u"  ┃1  -10  100┃", u"D=┃2  -20  200┃=0", u"  ┃3  1  1┃", u"",
                    u"   ┃1  -10  100┃", u"Dx=┃2  -20  200┃=0", u"   ┃1  1  1┃", u"", u"   ┃1  1  100┃",
                    u"Dy=┃2  2  200┃=0", u"   ┃3  1  1┃", u"", u"   ┃1  -10  1┃", u"Dz=┃2  -20  2┃=0",
                    u"   ┃3  1  1┃", u"∵D=0", u"∴方程组无解或有无穷多解", u"解题完毕", u"", u""}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::test
