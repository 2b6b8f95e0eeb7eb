#pragma once
// Shengjin's formulas lose the small roots of a cubic whose roots differ
// greatly in size: for x³ − 1000x² + 0.001x they give 4.999994E-07 and
// 5.000006E-07 for the roots 0 and 1.000000001E-06. The roots written are
// therefore polished on the polynomial itself first.
//
//   polishedRoot(x³ − 2, 1.26)                    -> 1.25992104989487…
//   polishedThreeRoots(x³ − 1000x² + 0.001x, {4.999994E-07, 1000, 5.000006E-07})
//                                                -> {0, 999.999999, 1.000000001E-06}

#include "CubicSolver.h"

#include <array>

namespace molan::equations {

// A few Newton steps on a x³ + b x² + c x + d from the estimate; a step is
// taken only while it makes the polynomial's value smaller, so an estimate
// near a turning point or a multiple root is never thrown away.
double polishedRoot(const CubicCoefficients& k, double estimate);

// Three real roots, each estimate replaced by the root it stands for, in the
// same places: the root of largest magnitude is polished, the other two come
// from the quadratic left when it is divided out (its constant from d, so
// that nothing cancels) and are polished in turn.
std::array<double, 3> polishedThreeRoots(const CubicCoefficients& k, const std::array<double, 3>& estimates);

// The complex pair re ± im·i of a cubic with one real root: the roots of the
// quadratic left when that root is divided out, its linear coefficient taken
// the way that cancels least (for x³ − 1000x² + 0.001x − 1E-09 the pair is
// 5E-07 ± 8.660254E-07i, which the formulas lose). im is not negative.
struct ComplexPair {
    double re;
    double im;
};
ComplexPair deflatedComplexPair(const CubicCoefficients& k, double realRoot);

}  // namespace molan::equations
