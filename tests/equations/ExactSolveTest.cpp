// Solvers given the coefficients as a student types them: decided on the
// exact values, printed as those values rounded once, with the 精确值 line.

#include "SolverCase.h"
#include "base/BoxNumber.h"
#include "exact/ExactBoxNumber.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace molan::test {
namespace {

using equations::ExactLine;

// The boxes' texts read as the window reads them: doubles and exact values.
template <std::size_t N>
struct Typed {
    // Zero-initialised; typed overwrites each slot in the order the texts are given.
    std::array<double, N> values{};
    // Stays empty until typed engages it; an empty value, as std::nullopt in
    // RoundedCoefficientsClaimNoExactForm, makes the solver print only approximations and no 精确值
    // line.
    equations::ExactCoefficients<N> exact;
};

// Reads every text twice, with readBoxNumber into values and with readExactBoxNumber into exact,
// so both sides of a Typed come from one string; each caller passes exactly N texts, e.g.
// quadratic passes three, for a, b and c.
template <std::size_t N>
Typed<N> typed(std::initializer_list<const char16_t*> texts)
{
    Typed<N> read;
    // Engages the optional array before the loop writes into it through the dereference.
    read.exact.emplace();
    std::size_t i = 0;
    for (const char16_t* text : texts) {
        // Slot i of values and of exact holds the same box text, so the double and exact arrays
        // line up index for index.
        read.values[i] = *readBoxNumber(QString::fromUtf16(text));
        (*read.exact)[i] = *exact::readExactBoxNumber(QString::fromUtf16(text));
        ++i;
    }
    return read;
}

// Coefficients go in the order a, b, c of a·x² + b·x + c, as the 0.1, -0.6, 0.9 case prints
// △=-0.6×-0.6-4×0.1×0.9; the leading 1 is the problem number behind 第1题. Only
// exactLineOffLeavesTheLogAsItWas passes ExactLine::Off, to show the log without the 精确值 line.
equations::Solution quadratic(std::initializer_list<const char16_t*> texts, ExactLine line = ExactLine::On)
{
    const Typed<3> k = typed<3>(texts);
    return solveQuadratic(1, {k.values[0], k.values[1], k.values[2]}, k.exact, line);
}

// Four coefficients a, b, c, d of the cubic, always with the 精确值 line on; cubic({1, 0, 0, -1}) is
// x³ − 1.
equations::Solution cubic(std::initializer_list<const char16_t*> texts)
{
    const Typed<4> k = typed<4>(texts);
    return solveCubic(1, {k.values[0], k.values[1], k.values[2], k.values[3]}, k.exact, ExactLine::On);
}

// Six coefficients row by row, a1 b1 c1 then a2 b2 c2, for a1·x + b1·y = c1 and a2·x + b2·y = c2:
// with {1, 1, 5/3, 1, -1, 3}, D = |1 1; 1 -1| = -2, and Dx puts 5/3 and 3 in the first column.
equations::Solution twoEquations(std::initializer_list<const char16_t*> texts)
{
    const Typed<6> k = typed<6>(texts);
    const auto& v = k.values;
    return solveTwoEquations(1, {v[0], v[1], v[2], v[3], v[4], v[5]}, k.exact, ExactLine::On);
}

// Twelve coefficients, four per equation (x, y, z, then the right side), so a first row of 1, 1,
// 1, 1 reads as x + y + z = 1.
equations::Solution threeEquations(std::initializer_list<const char16_t*> texts)
{
    const Typed<12> k = typed<12>(texts);
    const auto& v = k.values;
    return solveThreeEquations(1, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]}, k.exact,
                               ExactLine::On);
}

// Each case names itself, builds its Solution in a lambda and lists the expected log lines, with
// the 精确值 line just before 解题完毕. For systemWithFractionalSolution, x = Dx/D = (−14/3)/(−2) = 7/3,
// printed rounded as 2.33333333333333 and exactly as 7/3. In noEquationAddsNothing, a and b are
// both 0, so there is no header and no exact line.
INSTANTIATE_TEST_SUITE_P(
    Exact, SolverText,
    ::testing::Values(
        // 0.36 − 4 · 0.09 is 0 exactly: a double root, where doubles find △ < 0.
        SolverCase{"decimalQuadraticWithADoubleRoot",
                   [] { return quadratic({u"0.1", u"-0.6", u"0.9"}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=-0.6×-0.6-4×0.1×0.9=0", u"∵△=0", u"∴方程有二重实根",
                    u"根据求根公式，可得：", u"x=3", u"精确值：x=3", u"解题完毕", u"", u""}},
        SolverCase{"goldenRatio",
                   [] { return quadratic({u"1", u"1", u"-1"}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=1×1-4×1×-1=5", u"∵△＞0", u"∴方程有两个不同的实根",
                    u"根据求根公式，可得：", u"x1=0.618033988749895", u"x2=-1.61803398874989",
                    u"精确值：x1=(\u22121+√5)/2，x2=(\u22121\u2212√5)/2", u"解题完毕", u"", u""}},
        SolverCase{"exactLineOffLeavesTheLogAsItWas",
                   [] { return quadratic({u"1", u"1", u"-1"}, ExactLine::Off); },
                   {u"第1题", u"先求根的情况的判别式", u"△=1×1-4×1×-1=5", u"∵△＞0", u"∴方程有两个不同的实根",
                    u"根据求根公式，可得：", u"x1=0.618033988749895", u"x2=-1.61803398874989", u"解题完毕", u"", u""}},
        SolverCase{"complexPair",
                   [] { return quadratic({u"1", u"1", u"1"}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=1×1-4×1×1=-3", u"∵△<0", u"∴方程有一对共轭虚根",
                    u"根据求根公式，可得：", u"x1=-0.5+i0.866025403784439", u"x2=-0.5-i0.866025403784439",
                    u"精确值：x1=\u22121/2+(√3/2)i，x2=\u22121/2\u2212(√3/2)i", u"解题完毕", u"", u""}},
        SolverCase{"linear",
                   [] { return quadratic({u"0", u"4", u"3"}); },
                   {u"第1题", u"该方程为一次方程。", u"x=-3/4=-0.75", u"精确值：x=\u22123/4", u"解题完毕", u"", u""}},
        SolverCase{"noEquationAddsNothing",
                   [] { return quadratic({u"0", u"0", u"3"}); },
                   {u"此方程无解或无穷多解。", u"", u""}},
        // (x − 1)³ / 10: A = 0.09 − 0.09 and B = −0.09 + 0.09 are 0 exactly.
        SolverCase{"decimalCubicWithATripleRoot",
                   [] { return cubic({u"0.1", u"-0.3", u"0.3", u"-0.1"}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=-0.3*-0.3-3*0.1*0.3=0",
                    u"B=b*c-9ad=-0.3*0.3-9*0.1*-0.1=0", u"C=c*c-3bd=0.3*0.3-3*-0.3*-0.1=0", u"△=B*B-4AC=0*0-4*0*0=0",
                    u"∵A=B=0", u"∴根据盛金公式①，有三重实根", u"x1=x2=x3=-b/(3a)=1", u"精确值：x1=x2=x3=1", u"解题完毕",
                    u"", u""}},
        SolverCase{"cubeOfElevenTenths",
                   [] { return cubic({u"1", u"-3.3", u"3.63", u"-1.331"}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=-3.3*-3.3-3*1*3.63=0",
                    u"B=b*c-9ad=-3.3*3.63-9*1*-1.331=0", u"C=c*c-3bd=3.63*3.63-3*-3.3*-1.331=0",
                    u"△=B*B-4AC=0*0-4*0*0=0", u"∵A=B=0", u"∴根据盛金公式①，有三重实根", u"x1=x2=x3=-b/(3a)=1.1",
                    u"精确值：x1=x2=x3=11/10", u"解题完毕", u"", u""}},
        SolverCase{"cubicWithADoubleRoot",
                   [] { return cubic({u"1", u"0", u"-3", u"2"}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*-3=9", u"B=b*c-9ad=0*-3-9*1*2=-18",
                    u"C=c*c-3bd=-3*-3-3*0*2=9", u"△=B*B-4AC=-18*-18-4*9*9=0", u"∵△=0",
                    u"∴根据盛金公式③，方程有三个实根，其中有一对重根", u"x1=-b/a+B/A=-2", u"x2=x3=-B/2A=1",
                    u"精确值：x1=\u22122，x2=x3=1", u"解题完毕", u"", u""}},
        // (x − 1)(x² + x + 1): the rational root makes the pair exact.
        SolverCase{"cubicWithOneRationalRoot",
                   [] { return cubic({u"1", u"0", u"0", u"-1"}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*0=0", u"B=b*c-9ad=0*0-9*1*-1=9",
                    u"C=c*c-3bd=0*0-3*0*-1=0", u"△=B*B-4AC=9*9-4*0*0=81", u"∵△>0",
                    u"∴根据盛金公式②，方程有一个实根和一对共轭虚根", u"令y1，y2分别为Ab+3a(-B±√△)/2-b/(3a) ，则：",
                    u"y1=-27", u"y2=0", u"x1=[-b-y1^(1/3)-y2^(1/3)]/3a=1",
                    u"x2，x3=[-2b+y1^(1/3)+y2^(1/3)]/6a ± √3 ·[y1^(1/3)+y2^(1/3)}i/6a", u"x2=-0.5+(-0.8660254)i",
                    u"x3=-0.5-(-0.8660254)i", u"", u"精确值：x1=1，x2=\u22121/2\u2212(√3/2)i，x3=\u22121/2+(√3/2)i",
                    u"解题完毕", u"", u""}},
        // (x − 2)(x² − 2): three real roots, 2 and ±√2.
        SolverCase{"threeRealRootsOneRational",
                   [] { return cubic({u"1", u"-2", u"-2", u"4"}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=-2*-2-3*1*-2=10", u"B=b*c-9ad=-2*-2-9*1*4=-32",
                    u"C=c*c-3bd=-2*-2-3*-2*4=28", u"△=B*B-4AC=-32*-32-4*10*28=-96", u"∵△<0",
                    u"∴根据盛金公式④，方程有三个不相等的实根", u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]",
                    u"T=0.885437744847146", u"θ=arccos0.885437744847146", u"x1=[-b-2√A*cos(θ/3)]/3a=-1.414214",
                    u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a", u"x2=2", u"x3=1.414214",
                    u"精确值：x1=\u2212√2，x2=2，x3=√2", u"解题完毕", u"", u""}},
        SolverCase{"cubicWithoutARationalRoot",
                   [] { return cubic({u"1", u"0", u"1", u"1"}); },
                   {u"第1题", u"先确定重根判别式：", u"A=b*b-3ac=0*0-3*1*1=-3", u"B=b*c-9ad=0*1-9*1*1=-9",
                    u"C=c*c-3bd=1*1-3*0*1=1", u"△=B*B-4AC=-9*-9-4*-3*1=93", u"∵△>0",
                    u"∴根据盛金公式②，方程有一个实根和一对共轭虚根", u"令y1，y2分别为Ab+3a(-B±√△)/2-b/(3a) ，则：",
                    u"y1=-0.9654762", u"y2=27.96548", u"x1=[-b-y1^(1/3)-y2^(1/3)]/3a=-0.6823278",
                    u"x2，x3=[-2b+y1^(1/3)+y2^(1/3)]/6a ± √3 ·[y1^(1/3)+y2^(1/3)}i/6a", u"x2=0.3411639+(-1.161541)i",
                    u"x3=0.3411639-(-1.161541)i", u"", u"精确值：没有简单的精确形式", u"解题完毕", u"", u""}},
        // 0.1x + 0.2y = 0.3 is 0.3x + 0.6y = 0.9 divided by 3: D = Dx = Dy = 0 exactly.
        SolverCase{"decimalSystemWithInfinitelyManySolutions",
                   [] { return twoEquations({u"0.1", u"0.2", u"0.3", u"0.3", u"0.6", u"0.9"}); },
                   {u"第1题", u"建立行列式：", u"  ┃0.1  0.2┃", u"D=┃    ┃=0", u"  ┃0.3  0.6┃", u"",
                    u"   ┃0.3  0.2┃", u"Dx=┃    ┃=0", u"   ┃0.9  0.6┃", u"", u"   ┃0.1  0.3┃", u"Dy=┃    ┃=0",
                    u"   ┃0.3  0.9┃", u"", u"此方程组有无穷多组解", u"解题完毕", u"", u""}},
        SolverCase{"systemWithFractionalSolution",
                   [] { return twoEquations({u"1", u"1", u"5/3", u"1", u"-1", u"3"}); },
                   {u"第1题", u"建立行列式：", u"  ┃1  1┃", u"D=┃    ┃=-2", u"  ┃1  -1┃", u"",
                    u"   ┃1.66666666666667  1┃", u"Dx=┃    ┃=-4.66666666666667", u"   ┃3  -1┃", u"",
                    u"   ┃1  1.66666666666667┃", u"Dy=┃    ┃=1.33333333333333", u"   ┃1  3┃", u"",
                    u"x=-4.66666666666667/-2=2.33333333333333", u"y=1.33333333333333/-2=-0.666666666666667",
                    u"精确值：x=7/3，y=\u22122/3", u"解题完毕", u"", u""}}),
    solverCaseName);

// Lines that only the exact decision gets right, picked out of longer logs.
TEST(ExactDecisions, SingularThreeBySixSystemsAreNeverSolved)
{
    // In the coefficient rows 0.1 0.2 0.3, 0.4 0.5 0.6 and 0.7 0.8 0.9, the third row is twice the
    // second minus the first, so D is exactly 0. Right sides 0.6, 1.5 and 2.4 keep that relation,
    // giving infinitely many solutions, while 2.5 breaks it, giving none. Both must take the
    // singular branch.
    for (const char16_t* last : {u"2.4", u"2.5"}) {
        // Lines are split on the CRLF that ends each log line.
        const QStringList lines = threeEquations({u"0.1", u"0.2", u"0.3", u"0.6", u"0.4", u"0.5", u"0.6", u"1.5", u"0.7",
                                                  u"0.8", u"0.9", last})
                                      .text.split(QStringLiteral("\r\n"));
        // The joined log is streamed out only when the expectation fails, to show the whole
        // solution.
        EXPECT_TRUE(lines.contains(QStringLiteral("∵D=0"))) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("∴方程组无解或有无穷多解")));
        // A singular system gets no exact line at all.
        EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("精确值")));
    }
}

TEST(ExactDecisions, ThreeEquationsWithOneSolutionGetTheExactLine)
{
    // x + y + z = 1, x − y = 1/2, 2z = 1: z = 1/2, x = 1/2, y = 0
    const QStringList lines = threeEquations({u"1", u"1", u"1", u"1", u"1", u"-1", u"0", u"1/2", u"0", u"0", u"2", u"1"})
                                  .text.split(QStringLiteral("\r\n"));
    // Check: 2z = 1 gives z = 1/2; then x + y = 1/2 and x − y = 1/2 give x = 1/2 and y = 0.
    EXPECT_TRUE(lines.contains(QStringLiteral("精确值：x=1/2，y=0，z=1/2"))) << lines.join(u'|').toStdString();
}

// The large real root divided out leaves x² − 1E-06x + 1E-12 (about): 5E-07 ± 8.660254E-07i.
TEST(ExactDecisions, TinyComplexPairBesideALargeRoot)
{
    // The same cubic goes through both paths, once with exact coefficients read from the texts and
    // once through the overload given only doubles. Both must print the same rounded pair, so the
    // exact decision leaves the approximate lines as they were.
    for (const equations::Solution& solution :
         {cubic({u"1", u"-1000", u"0.001", u"-1E-09"}),
          solveCubic(1, {1, -1000, 0.001, -1E-09})}) {
        const QStringList lines = solution.text.split(QStringLiteral("\r\n"));
        // With x² − 1E-06x + 1E-12, the real part is 1E-06/2 = 5E-07 and the imaginary size is
        // √(1E-12 − 2.5E-13) = √7.5E-13 ≈ 8.660254E-07.
        EXPECT_TRUE(lines.contains(QStringLiteral("x2=5E-07+(-8.660254E-07)i"))) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("x3=5E-07-(-8.660254E-07)i")));
    }
}

TEST(ExactDecisions, RoundedCoefficientsClaimNoExactForm)
{
    // Passing std::nullopt as the exact coefficients, even with ExactLine::On, must yield the
    // 系数不全是精确数 notice instead of an exact line, although the same doubles 1, 1, -1 get one in the
    // goldenRatio case.
    const QStringList lines = solveQuadratic(1, {1, 1, -1}, std::nullopt, ExactLine::On).text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("系数不全是精确数，只给近似值")));
    EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("精确值")));
}

}  // namespace
}  // namespace molan::test
