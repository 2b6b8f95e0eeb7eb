/*
 * Checks the cubic solver's step-by-step log and its root polishing. Each SolverCase gives a name,
 * a call to solveCubic and the log lines it must produce. The first argument, 1, shows up as 第1题
 * in every case. The cases cover each discriminant branch of the formula, and also a leading
 * coefficient of zero. The direct tests give polishedThreeRoots and polishedRoot chosen estimates
 * and check where they end up. The last test shows that solveCubic prints the polished roots,
 * while its A, B, C and △ lines keep the formula's own values.
 */
#include "SolverCase.h"

#include "equations/core/CubicRootPolish.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace molan::test {
namespace {

// A worked case from the list, threeRootsTZero: A=36−33=3, B=−66+54=−12, C=121−108=13 and
// △=144−156=−12, so branch ④ applies. Then T=(2·3·(−6)−3·1·(−12))/(2·3^1.5)=(−36+36)/…=0. In
// oneRealRootWithAZero, y1 and y2 are 0·3+3·(−9±9)/2, which gives −27 and 0. In doubleRoot,
// x1=0+(−18)/9=−2 and x2=x3=18/18=1. In notACubic, a=0 skips the discriminant and gives only a
// message.
INSTANTIATE_TEST_SUITE_P(
    Cubic, SolverText,
    ::testing::Values(
        // x³ − x: B is the negative zero of 0·(−1); x3 comes out near 1E-16 and is cleaned.
        SolverCase{
            "initialCoefficients",
            [] { return solveCubic(1, {1, 0, -1, 0}); },
            {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*-1=3", u"B=b*c-9ad=0*-1-9*1*0=0",
             u"C=c*c-3bd=-1*-1-3*0*0=1", u"△=B*B-4AC=0*0-4*3*1=-12", u"∵△<0", u"∴根据盛金公式④，方程有三个不相等的实根",
             u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]", u"T=0", u"θ=arccos0", u"x1=[-b-2√A*cos(θ/3)]/3a=-1",
             u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a", u"x2=1", u"x3=0", u"解题完毕", u"", u""}},
        SolverCase{"tripleRoot",
                   [] { return solveCubic(1, {1, -3, 3, -1}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=-3*-3-3*1*3=0", u"B=b*c-9ad=-3*3-9*1*-1=0",
                    u"C=c*c-3bd=3*3-3*-3*-1=0", u"△=B*B-4AC=0*0-4*0*0=0", u"∵A=B=0", u"∴根据盛金公式①，有三重实根",
                    u"x1=x2=x3=-b/(3a)=1", u"解题完毕", u"", u""}},
        SolverCase{"oneRealRoot",
                   [] { return solveCubic(1, {1, 0, 1, 1}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*1=-3", u"B=b*c-9ad=0*1-9*1*1=-9",
                    u"C=c*c-3bd=1*1-3*0*1=1", u"△=B*B-4AC=-9*-9-4*-3*1=93", u"∵△>0",
                    u"∴根据盛金公式②，方程有一个实根和一对共轭虚根", u"令y1，y2分别为Ab+3a(-B±√△)/2-b/(3a) ，则：",
                    u"y1=-0.9654762", u"y2=27.96548", u"x1=[-b-y1^(1/3)-y2^(1/3)]/3a=-0.6823278",
                    u"x2，x3=[-2b+y1^(1/3)+y2^(1/3)]/6a ± √3 ·[y1^(1/3)+y2^(1/3)}i/6a", u"x2=0.3411639+(-1.161541)i",
                    u"x3=0.3411639-(-1.161541)i", u"", u"解题完毕", u"", u""}},
        // A = 0 but B ≠ 0: still case ②; the real root is cleaned to 0.
        SolverCase{"oneRealRootWithAZero",
                   [] { return solveCubic(1, {1, 3, 3, 0}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=3*3-3*1*3=0", u"B=b*c-9ad=3*3-9*1*0=9",
                    u"C=c*c-3bd=3*3-3*3*0=9", u"△=B*B-4AC=9*9-4*0*9=81", u"∵△>0",
                    u"∴根据盛金公式②，方程有一个实根和一对共轭虚根", u"令y1，y2分别为Ab+3a(-B±√△)/2-b/(3a) ，则：",
                    u"y1=-27", u"y2=0", u"x1=[-b-y1^(1/3)-y2^(1/3)]/3a=0",
                    u"x2，x3=[-2b+y1^(1/3)+y2^(1/3)]/6a ± √3 ·[y1^(1/3)+y2^(1/3)}i/6a", u"x2=-1.5+(-0.8660254)i",
                    u"x3=-1.5-(-0.8660254)i", u"", u"解题完毕", u"", u""}},
        SolverCase{"doubleRoot",
                   [] { return solveCubic(1, {1, 0, -3, 2}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*-3=9", u"B=b*c-9ad=0*-3-9*1*2=-18",
                    u"C=c*c-3bd=-3*-3-3*0*2=9", u"△=B*B-4AC=-18*-18-4*9*9=0", u"∵△=0",
                    u"∴根据盛金公式③，方程有三个实根，其中有一对重根", u"x1=-b/a+B/A=-2", u"x2=x3=-B/2A=1", u"解题完毕",
                    u"", u""}},
        SolverCase{"threeRootsTZero",
                   [] { return solveCubic(1, {1, -6, 11, -6}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=-6*-6-3*1*11=3", u"B=b*c-9ad=-6*11-9*1*-6=-12",
                    u"C=c*c-3bd=11*11-3*-6*-6=13", u"△=B*B-4AC=-12*-12-4*3*13=-12", u"∵△<0",
                    u"∴根据盛金公式④，方程有三个不相等的实根", u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]", u"T=0",
                    u"θ=arccos0", u"x1=[-b-2√A*cos(θ/3)]/3a=1", u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a", u"x2=3",
                    u"x3=2", u"解题完毕", u"", u""}},
        SolverCase{"threeRootsTNegative",
                   [] { return solveCubic(1, {1, 0, -3, -1}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*-3=9", u"B=b*c-9ad=0*-3-9*1*-1=9",
                    u"C=c*c-3bd=-3*-3-3*0*-1=9", u"△=B*B-4AC=9*9-4*9*9=-243", u"∵△<0",
                    u"∴根据盛金公式④，方程有三个不相等的实根", u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]", u"T=-0.5",
                    u"θ=arccos-0.5", u"x1=[-b-2√A*cos(θ/3)]/3a=-1.532089", u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a",
                    u"x2=1.879385", u"x3=-0.3472964", u"解题完毕", u"", u""}},
        // Roots 1.5, 1.50000001 and 3: rounding puts T just below −1; taken as −1.
        SolverCase{"tRoundedPastMinusOneIsClamped",
                   [] { return solveCubic(1, {1, -6.00000001, 11.250000045, -6.750000045}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=-6.00000001*-6.00000001-3*1*11.250000045=2.249999985",
                    u"B=b*c-9ad=-6.00000001*11.250000045-9*1*-6.750000045=-6.7499999775",
                    u"C=c*c-3bd=11.250000045*11.250000045-3*-6.00000001*-6.750000045=5.06250000000001",
                    u"△=B*B-4AC=-6.7499999775*-6.7499999775-4*2.249999985*5.06250000000001=-1.20792265079217E-13",
                    u"∵△<0", u"∴根据盛金公式④，方程有三个不相等的实根", u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]", u"T=-1",
                    u"θ=arccos-1", u"x1=[-b-2√A*cos(θ/3)]/3a=1.5", u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a", u"x2=3",
                    u"x3=1.5", u"解题完毕", u"", u""}},
        SolverCase{"notACubic",
                   [] { return solveCubic(1, {0, 1, 0, 1}); },
                   {u"第1题", u"该方程为二次或以下的方程。", u"请在相应方程输入系数求根。", u""}}),
    solverCaseName);

// x³ − 1000x² + 0.001x = x(x² − 1000x + 0.001): roots 0 and 500 ± √249999.999,
// that is 500 ± (500 − 1E-06 − 1E-15) = 999.999999 (less 1E-15) and
// 1.000000001E-06 (plus 1E-15). The formula's own values for the two small
// ones are 4.999994E-07 and 5.000006E-07.
const equations::CubicCoefficients kSmallRoots{1, -1000, 0.001, 0};
// The two nonzero roots from the comment above. Tolerances below are relative to them.
constexpr double kLargeRoot = 999.999999;
constexpr double kSmallRoot = 1.000000001E-06;

// The two close estimates in slots 0 and 2 must split apart: slot 0 goes to the root 0 and slot 2
// to 1.000000001E-06. Slot 1 goes from 1000 to 999.999999, so each slot keeps its own root.
TEST(CubicRootPolish, SmallRootsComeBackFromTheFormulasEstimates)
{
    const std::array<double, 3> roots = equations::polishedThreeRoots(kSmallRoots, {4.999994E-07, 1000, 5.000006E-07});
    // Zero is checked with an absolute bound, since a bound relative to the root would be zero
    // itself.
    EXPECT_LT(std::fabs(roots[0]), 1E-20);
    EXPECT_NEAR(roots[1], kLargeRoot, kLargeRoot * 1E-14);
    // A relative 1E-12 of this root is about 1E-18 absolute. The formula's 5.000006E-07 misses it
    // by about half the root, so only the polished value passes.
    EXPECT_NEAR(roots[2], kSmallRoot, kSmallRoot * 1E-12);
}

// polishedRoot takes the coefficients and one starting value and returns the refined value.
TEST(CubicRootPolish, NewtonStepsReachTheRootAndKeepAnExactOne)
{
    // x³ − 2: the cube root of 2 is 1.2599210498948731647…
    EXPECT_NEAR(equations::polishedRoot({1, 0, 0, -2}, 1.26), 1.2599210498948732, 4E-16);
    // x³ − 3x + 2 = (x − 1)²(x + 2): an exact root stays, a double root is approached, not left.
    EXPECT_EQ(equations::polishedRoot({1, 0, -3, 2}, -2), -2.0);
    // At a double root Newton's method closes in only linearly, so the test asks for no more than
    // 1E-3 from a start of 1.001. At −2 the value is −8+6+2=0, so the start is returned exactly.
    EXPECT_NEAR(equations::polishedRoot({1, 0, -3, 2}, 1.001), 1.0, 1E-3);
    // At a turning point (x = 1 of x³ − 3x) there is no step to take.
    EXPECT_EQ(equations::polishedRoot({1, 0, -3, 0}, 1.0), 1.0);
}

// Only chosen lines are checked, so the rest of the text is not fixed by this test.
TEST(CubicSmallRoots, WrittenAsTheTrueRootsWithTheFormulasStepsUnchanged)
{
    const QStringList lines = equations::solveCubic(1, kSmallRoots).text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("∴根据盛金公式④，方程有三个不相等的实根")));
    // A is 1000000−0.003, computed from the unpolished coefficients as before.
    EXPECT_TRUE(lines.contains(QStringLiteral("A=b*b-3ac=-1000*-1000-3*1*0.001=999999.997")));
    EXPECT_TRUE(lines.contains(QStringLiteral("x1=[-b-2√A*cos(θ/3)]/3a=0")));
    // 999.999999 printed to 7 significant digits rounds to 1000, and 1.000000001E-06 prints as
    // 1E-06. The formula's 4.999994E-07 estimate would show instead if polishing were not applied.
    EXPECT_TRUE(lines.contains(QStringLiteral("x2=1000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("x3=1E-06")));
}

}  // namespace
}  // namespace molan::test
