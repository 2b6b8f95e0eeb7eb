#pragma once
// An equation row of the second degree in x and y with exact coefficients,
// brought to A·x² + B·xy + C·y² + D·x + E·y + F = 0 for the conic analysis.
//
//   x²/4 + y²/3 = 1        -> 1/4, 0, 1/3, 0, 0, −1
//   (x−1)²/4 + (y+2)² = 1   -> 1/4, 0, 1, −1/2, 4, 13/4
//   x·y = 1                 -> 0, 1, 0, 0, 0, −1
//   y = x² (a function row) -> nothing: only equation rows are conics here
//   sin(x)+y² = 1, x³ = y   -> nothing

#include "exact/ConicAnalysis.h"
#include "formula/FormulaRow.h"

#include <optional>

namespace molan::explorer {

std::optional<exact::ConicEquation> conicEquationOf(const formula::ReadRow& row);

// Whether an equation or inequality whose sides are polynomials with exact
// coefficients holds at every point of the plane, decided in rationals:
// an equation when its sides are the same polynomial, an inequality of
// degree 0, 1 or 2 always. Nothing when not decided here (no polynomial, or
// an inequality of even degree above 2).
//
//   (x+y)^2 = x^2+2x*y+y^2  -> true        x^2-2x*y+y^2 >= 0 -> true
//   x^2+y^2 > 0             -> false (not at the origin)
//   x^4+y^4 >= 0            -> nothing
std::optional<bool> holdsEverywhere(const formula::ReadRow& row);

}  // namespace molan::explorer
