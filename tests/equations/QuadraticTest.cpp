/*
 * Instantiates the shared SolverText table for solveQuadratic. SolverTextTest runs each row: it
 * calls the solver with problem number 1 and the coefficients {a, b, c}, expects no error, and
 * compares the text split at CR LF against the listed lines. The rows cover each branch of the
 * worked text: a linear equation when a is 0, no equation left when a and b are both 0, a double
 * root, two real roots, and a complex pair. They also cover a rounded discriminant and a small
 * root that is taken from the product of the roots.
 */
#include "SolverCase.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

// Each row ends with two empty entries because the text ends with two CR LF pairs after 解题完毕. With
// a = 0 the header is kept and the root is written as a quotient, so {0, 2, -1} gives x=1/2=0.5.
// With a = b = 0 the text has only the refusal line, with no problem header. With a = -1 the
// imaginary part keeps its sign after "i", giving "+i-0.866…".
INSTANTIATE_TEST_SUITE_P(
    Quadratic, SolverText,
    ::testing::Values(
        SolverCase{"initialCoefficients",
                   [] { return solveQuadratic(1, {1, 1, -1}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=1×1-4×1×-1=5", u"∵△＞0", u"∴方程有两个不同的实根",
                    u"根据求根公式，可得：", u"x1=0.618033988749895", u"x2=-1.61803398874989", u"解题完毕", u"", u""}},
        SolverCase{"linear",
                   [] { return solveQuadratic(1, {0, 2, -1}); },
                   {u"第1题", u"该方程为一次方程。", u"x=1/2=0.5", u"解题完毕", u"", u""}},
        SolverCase{"noEquationLeft",
                   [] { return solveQuadratic(1, {0, 0, 5}); },
                   {u"此方程无解或无穷多解。", u"", u""}},
        SolverCase{"doubleRoot",
                   [] { return solveQuadratic(1, {1, -2, 1}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=-2×-2-4×1×1=0", u"∵△=0", u"∴方程有二重实根",
                    u"根据求根公式，可得：", u"x=1", u"解题完毕", u"", u""}},
        SolverCase{"complexPair",
                   [] { return solveQuadratic(1, {1, 1, 1}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=1×1-4×1×1=-3", u"∵△<0", u"∴方程有一对共轭虚根",
                    u"根据求根公式，可得：", u"x1=-0.5+i0.866025403784439", u"x2=-0.5-i0.866025403784439", u"解题完毕",
                    u"", u""}},
        SolverCase{"complexPairNegativeA",
                   [] { return solveQuadratic(1, {-1, 1, -1}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=1×1-4×-1×-1=-3", u"∵△<0", u"∴方程有一对共轭虚根",
                    u"根据求根公式，可得：", u"x1=0.5+i-0.866025403784439", u"x2=0.5-i-0.866025403784439", u"解题完毕",
                    u"", u""}},
        // The root -0 is written 0.
        SolverCase{"negativeZeroRootWrittenZero",
                   [] { return solveQuadratic(1, {3, 0, 0}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=0×0-4×3×0=0", u"∵△=0", u"∴方程有二重实根",
                    u"根据求根公式，可得：", u"x=0", u"解题完毕", u"", u""}},
        // The exact discriminant is 0; the computed one is a little below.
        SolverCase{"roundedDiscriminantPicksComplexPair",
                   [] { return solveQuadratic(1, {0.1, 0.6, 0.9}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=0.6×0.6-4×0.1×0.9=-5.55111512312578E-17", u"∵△<0",
                    u"∴方程有一对共轭虚根", u"根据求根公式，可得：", u"x1=-3+i3.72529029846191E-08",
                    u"x2=-3-i3.72529029846191E-08", u"解题完毕", u"", u""}},
        // Roots 99999999.99999999 and 1.0000000000000000E-08 (product 1, sum 1E8);
        // the formula alone gives 7.45E-09 for the small one.
        SolverCase{"smallRootFromTheProduct",
                   [] { return solveQuadratic(1, {1, -100000000, 1}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=-100000000×-100000000-4×1×1=1E+16", u"∵△＞0",
                    u"∴方程有两个不同的实根", u"根据求根公式，可得：", u"x1=100000000", u"x2=1E-08", u"解题完毕", u"",
                    u""}},
        SolverCase{"smallRootFromTheProductPositiveB",
                   [] { return solveQuadratic(1, {1, 100000000, 1}); },
                   {u"第1题", u"先求根的情况的判别式", u"△=100000000×100000000-4×1×1=1E+16", u"∵△＞0",
                    u"∴方程有两个不同的实根", u"根据求根公式，可得：", u"x1=-1E-08", u"x2=-100000000", u"解题完毕", u"",
                    u""}}),
    solverCaseName);

}  // namespace
}  // namespace molan::test
