#pragma once
// a x² + b x + c = 0, with the linear fallback b x + c = 0 when a is zero.
// Every branch is chosen by an exact comparison with zero.
//
//   a=1, b=1, c=-1 -> △=1×1-4×1×-1=5, x1=0.618033988749895, x2=-1.61803398874989
//   a=0, b=2, c=-1 -> x=1/2=0.5
//   a=0, b=0       -> "此方程无解或无穷多解。" only, without header or end marker

#include "SolutionText.h"

namespace molan::equations {

struct QuadraticCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

Solution solveQuadratic(int problemNo, const QuadraticCoefficients& k);

}  // namespace molan::equations
