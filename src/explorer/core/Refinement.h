#pragma once
// The refinement steps of the key-point search: each starts from a bracket
// found on the sample grid and narrows it to neighbouring doubles. Every loop
// stops after a fixed number of steps whatever f does.

#include "KeyPoint.h"

#include <cmath>

namespace molan::explorer {

inline bool isDefined(double y) { return std::isfinite(y); }

struct Bracket {
    double lo = 0.0;
    double hi = 0.0;
    double yLo = 0.0;
    double yHi = 0.0;
};

// yLo and yHi of opposite signs. Halves toward the sign change until lo and
// hi are neighbouring doubles, or lands on an exact zero (lo == hi) or an
// undefined point (lo == hi, both y NaN).
Bracket bisectSignChange(const RealFunction& f, Bracket start);

// Between a defined and an undefined x: the defined x next to the border.
double definedEdge(const RealFunction& f, double definedX, double undefinedX);

// The x in [lo, hi] where sense·f is largest, by golden section; f undefined
// counts as largest, so a pole draws the search in.
double goldenPeak(const RealFunction& f, double lo, double hi, double sense);

// Where the slope of f is 0 in [lo, hi], next to the estimate near: the
// slope is a seven-point central difference, which rounding in f disturbs far
// less than a two-point one, so a smooth turn is found to about 1e-12 of its
// scale. Its points start step apart and close in where the turn's own scale
// is smaller (sin(1/x) near 0). NaN when the slope is undefined there or keeps
// its sign (a kink, whose turn golden section finds better).
double slopeZero(const RealFunction& f, double lo, double hi, double near, double step);

// Whether |f| grows without bound toward x from the side dir (−1 left, +1
// right), judged on points closing in on x from reach away down to a few
// rounding steps: |f| must rise at every point and its rises must not die out
// as a finite limit's do.
bool growsWithoutBound(const RealFunction& f, double x, double dir, double reach);

// Whether x, where f is 0, is a zero of its own: f is not 0 right beside it on
// either side (floor x is 0 on a whole stretch), and on at least one side f
// keeps its sign and falls toward 0 all the way from reach away down to
// 10⁻¹² of x's scale, or until it rounds to 0 for good (sin x − tan x
// near 0). Rounding noise does not fall so (two rows that coincide), nor does
// a limit other than 0 (sin x / x beside 0); and where f rounds to 0 around a
// hole ((x² − 1)/(x − 1) − 2 around 1) the hole is no zero.
bool isolatedZero(const RealFunction& f, double x, double reach);

// Whether f crosses 0 at x, found between around's ends (yLo and yHi of
// opposite signs): on both sides, up to reach away or to the end, f keeps that
// end's sign and falls toward 0 as above. Bisecting the sign changes that
// rounding noise makes ends at no such point.
bool crossesZero(const RealFunction& f, const Bracket& around, double x, double reach);

}  // namespace molan::explorer
