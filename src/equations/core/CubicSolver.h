#pragma once
// a x³ + b x² + c x + d = 0 by Shengjin's formulas: the multiple-root
// discriminants A, B, C, the overall discriminant △ = B² − 4AC and one of the
// four cases. Each real root is polished on the polynomial (CubicRootPolish.h)
// and written in single precision; a root, real part or
// imaginary part below 1E-8 in magnitude is written as 0.
//
//   x³ − x      -> case ④, T=0, roots -1, 1, 0
//   x³ + x + 1  -> case ②, y1=-0.9654762, y2=27.96548, x1=-0.6823278
//   x³ − 3x + 2 -> case ③, x1=-2, x2=x3=1
//
// With exact coefficients A, B, C and △ are exact, so the case is decided
// exactly (0.1, −0.3, 0.3, −0.1 is a triple root), the printed values are the
// exact ones rounded once, and rational roots are written exactly: the rest
// then come from the quadratic factor left.

#include "ExactAnswer.h"
#include "SolutionText.h"

namespace molan::equations {

struct CubicCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

// exact: a, b, c, d as the boxes said them, when they said them exactly.
Solution solveCubic(int problemNo, const CubicCoefficients& k, const ExactCoefficients<4>& exact = std::nullopt,
                    ExactLine line = ExactLine::Off);

}  // namespace molan::equations
