#pragma once
// Systems of two and three linear equations by Cramer's rule. The solution
// draws each determinant as three lines between "┃" bars before giving the
// quotients; a singular system is classified instead.
//
//   x + 2y = 3, 4x + 5y = 6        -> D=-3, Dx=3, Dy=-6, x=3/-3=-1, y=-6/-3=2
//   x + y = 1, 2x + 2y = 2         -> 此方程组有无穷多组解
//
// With exact coefficients D, Dx, Dy (and Dz) are exact, so a singular system
// is recognised as one (0.1x + 0.2y = 0.3, 0.3x + 0.6y = 0.9 has infinitely
// many solutions) and the values printed are the exact ones rounded once.

#include "ExactAnswer.h"
#include "SolutionText.h"

namespace molan::equations {

// a1 x + b1 y = c1, a2 x + b2 y = c2
struct TwoEquations {
    double a1 = 0.0, b1 = 0.0, c1 = 0.0;
    double a2 = 0.0, b2 = 0.0, c2 = 0.0;
};

// ai x + bi y + ci z = di for i = 1, 2, 3
struct ThreeEquations {
    double a1 = 0.0, b1 = 0.0, c1 = 0.0, d1 = 0.0;
    double a2 = 0.0, b2 = 0.0, c2 = 0.0, d2 = 0.0;
    double a3 = 0.0, b3 = 0.0, c3 = 0.0, d3 = 0.0;
};

// exact: the coefficients in the order above as the boxes said them, when they said them exactly.
Solution solveTwoEquations(int problemNo, const TwoEquations& s, const ExactCoefficients<6>& exact = std::nullopt,
                           ExactLine line = ExactLine::Off);
Solution solveThreeEquations(int problemNo, const ThreeEquations& s,
                             const ExactCoefficients<12>& exact = std::nullopt, ExactLine line = ExactLine::Off);

}  // namespace molan::equations
