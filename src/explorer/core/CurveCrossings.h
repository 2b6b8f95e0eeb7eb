#pragma once
// Where rows of different kinds meet (交点): a function y = f(x), a traced
// curve P(t) (parametric, or polar as (r cos θ, r sin θ)) and an equation
// F(x, y) = 0. Two functions are left to findKeyPoints.
//
//   function and curve       zeros of y(t) − f(x(t)) over the curve's range
//   function and equation    zeros of F(x, f(x)) across the view
//   curve and equation       zeros of F(P(t))
//   two curves               sign changes of the polylines' crossing, then Newton in (t, s)
//   two equations            boxes where interval arithmetic cannot rule out
//                            F = 0 and G = 0 both, then Newton in (x, y)
// Touching meets are found in the first three (as touching zeros); two
// curves or two equations that only touch may be missed. Every point is
// refined to a point where both rows have values, and lies in the view.
//
//   y = x and x² + y² = 2          -> (−1, −1), (1, 1)
//   x = cos t, y = sin t and y = 0  -> (−1, 0), (1, 0)

#include "ExplorerView.h"
#include "FormulaField.h"
#include "KeyPoint.h"
#include "ParametricTrace.h"

#include <vector>

namespace molan::explorer {

struct CrossingRow {
    enum class Shape { Function, Curve, Equation };
    int row = 0;
    Shape shape = Shape::Function;
    RealFunction function;                // Function
    PlaneCurve curve;                     // Curve, over from..to
    double from = 0.0;
    double to = 0.0;
    const FormulaField* field = nullptr;  // Equation
};

// Intersection key points of every pair of rows but two functions, row < otherRow.
std::vector<KeyPoint> findCrossings(const std::vector<CrossingRow>& rows, const ExplorerView& view);

}  // namespace molan::explorer
