#pragma once
// a x² + b x + c = 0, with the linear fallback b x + c = 0 when a is zero.
// Every branch is chosen by an exact comparison with zero: on the exact
// coefficients when the boxes gave them (0.1, −0.6, 0.9 has △ = 0, a double
// root), otherwise on the doubles. Values known exactly are printed as the
// exact value rounded once.
//
//   a=1, b=1, c=-1 -> △=1×1-4×1×-1=5, x1=0.618033988749895, x2=-1.61803398874989
//                     精确值：x1=(−1+√5)/2，x2=(−1−√5)/2   (when asked for)
//   a=0, b=2, c=-1 -> x=1/2=0.5
//   a=0, b=0       -> "此方程无解或无穷多解。" only, without header or end marker

#include "ExactAnswer.h"
#include "SolutionText.h"

namespace molan::equations {

struct QuadraticCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// exact: a, b, c as the boxes said them, when they said them exactly.
Solution solveQuadratic(int problemNo, const QuadraticCoefficients& k,
                        const ExactCoefficients<3>& exact = std::nullopt, ExactLine line = ExactLine::Off);

}  // namespace molan::equations
