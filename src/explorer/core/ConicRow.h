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

}  // namespace molan::explorer
