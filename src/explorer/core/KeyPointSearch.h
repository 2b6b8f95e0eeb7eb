#pragma once
// The key points of the shown functions on the visible x range, whatever
// their y: zeros (touching ones and those at the range's ends included),
// local maxima and minima, the y-intercept, the intersections of every pair
// (touching ones included) and vertical asymptotes.
//
// Each is bracketed on a grid of evenly spaced samples and then refined to
// neighbouring doubles (an extremum's x by golden section, then as the zero
// of a seven-point slope). A sign change is a zero only when f shrinks toward
// it; across a pole or a jump it is not. Beside each pole the stretch to the
// nearest sample is searched too. An asymptote is where |f| grows without
// bound on at least one side; a finite jump (floor x, x/|x|) is none.
//
// Every point lies where the functions have values (sin x / x has no zero at
// 0, x·ln x none at 0). Where a function is constant on a stretch, exactly
// (floor x) or up to rounding (sin²x + cos²x), it has no zero or extremum
// there; nor have two rows intersections where they coincide.
//
//   x² − 2 on −10..10   -> 零点 ±1.414213562, 极小值 (0, −2), 与y轴交点 (0, −2)
//   1/(x − 1) on −10..10 -> 渐近线 x = 1, 与y轴交点 (0, −1)
//
// Work is bounded: the functions and their pairs share kRefinementBudget
// refinements, split evenly (at least kFewestCandidatesPerCurve and at most
// kMaxCandidatesPerCurve brackets of each kind per function or pair, those
// nearest the middle of the range), each refinement in a bounded number of
// steps. The brackets left unrefined are counted.

#include "KeyPoint.h"

#include <vector>

namespace molan::explorer {

inline constexpr int kMaxGridIntervals = 4000;
inline constexpr int kMaxCandidatesPerCurve = 200;
inline constexpr int kFewestCandidatesPerCurve = 12;
inline constexpr int kRefinementBudget = 720;

// gridIntervals: samples apart across xMin..xMax (clamped to 2 … kMaxGridIntervals);
// one per pixel column is what the window uses.
// unrefined, when given, receives the number of brackets left unrefined.
std::vector<KeyPoint> findKeyPoints(const std::vector<ExploredFunction>& functions, double xMin, double xMax,
                                    int gridIntervals, int* unrefined = nullptr);

// The zeros of gap on from..to, touching ones included, found as an
// intersection's are: size is the scale whose rounding limits gap at a point
// (the larger of the two things it compares). At most kMaxCandidatesPerCurve.
std::vector<double> findZeros(const RealFunction& gap, const RealFunction& size, double from, double to,
                              int gridIntervals);

}  // namespace molan::explorer
