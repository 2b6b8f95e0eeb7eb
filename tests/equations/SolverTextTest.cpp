#include "SolverCase.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

// The tables are instantiated per solver (QuadraticTest, CubicTest, SystemsTest).
TEST_P(SolverText, IsTheWorkedSolution)
{
    const equations::Solution solution = GetParam().solve();
    EXPECT_EQ(solution.error, equations::SolutionError::None);
    EXPECT_EQ(solution.text.split(QStringLiteral("\r\n")), textLines(GetParam().lines));
}

struct OverflowCase {
    const char* name;
    std::function<equations::Solution()> solve;
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

// Coefficients whose products leave the double range (or a root too large for
// single precision): the text is marked, so the window can refuse it.
TEST_P(Overflow, MarksTheSolution) { EXPECT_EQ(GetParam().solve().error, equations::SolutionError::Overflow); }

INSTANTIATE_TEST_SUITE_P(
    Solvers, Overflow,
    ::testing::Values(OverflowCase{"quadraticDiscriminant",
                                   [] { return solveQuadratic(1, {1E+200, 1E+200, -1}); }},
                      OverflowCase{"linearQuotient",
                                   [] { return solveQuadratic(1, {0, 1E-300, 1E+300}); }},
                      OverflowCase{"cubicDiscriminants",
                                   [] { return solveCubic(1, {1E+200, 1E+200, -1, 0}); }},
                      // x³ − 1E+39 x²: every intermediate fits a double, the root 1E+39 no single.
                      OverflowCase{"cubicRootBeyondSingle",
                                   [] { return solveCubic(1, {1, -1E+39, 0, 0}); }},
                      // Three real roots with A^1.5 beyond the double range: T must not come out as 0.
                      OverflowCase{"cubicPowerOfA",
                                   [] { return solveCubic(1, {1E+200, 1E+100, -1E+6, 0}); }},
                      OverflowCase{"twoEquations",
                                   [] { return solveTwoEquations(1, {1E+200, 2, 3, 4, 1E+200, 6}); }},
                      OverflowCase{
                          "threeEquations",
                          [] { return solveThreeEquations(1, {1E+200, 2, 3, 4, 5, 1E+200, 7, 8, 9, 0, 1E+200, 2}); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::test
