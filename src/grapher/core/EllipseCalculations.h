#pragma once
// The ellipse and ellipsoid calculators. Each result is empty when the
// semi-axes are out of range (a ≤ 0, b < 0 for the ellipse; a ≤ 0, b ≤ 0,
// c < 0 for the ellipsoid) or so large or small that the arithmetic leaves
// the double range.
//
//   ellipseArea(2, 3)            -> 18.8495559215387
//   ellipsePerimeter(1, 1)       -> 6.28318530717958 (2π with π = 3.14159265358979)
//   ellipsoidSurface(2, 3, 0)    -> 37.6991118430775 (both faces of the flat disc)
//   ellipsoidStepCount(1, 2, 3)  -> 600

#include "base/NumericRules.h"

#include <optional>

namespace molan::grapher {

inline constexpr double kTwoPi = 6.28318530717958;

// Composite Boole rule weight of sample i of 0..n (n a multiple of 4).
double booleWeight(int i, int n);

std::optional<double> ellipseArea(double a, double b);
// 4a ∫₀^{π/2} √(1 − e²cos²t) dt over 20,000 Boole intervals.
std::optional<double> ellipsePerimeter(double a, double b);

// Intervals per direction for the ellipsoid: 8·round(500·r) + 120, r the
// spread of the semi-axes (0 for a sphere); empty when r is not a number.
std::optional<int> ellipsoidStepCount(double a, double b, double c);
// 8ab ∫∫ cos φ √(1 + (k(θ) − 1)cos²φ) dφ dθ over [0, π/2]², Boole in both directions.
std::optional<double> ellipsoidSurface(double a, double b, double c);

}  // namespace molan::grapher
