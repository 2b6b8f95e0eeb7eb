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

// The x in [lo, hi] where the central difference of sense·f turns from rising
// to falling; step is the difference's half width.
double slopeTurn(const RealFunction& f, double lo, double hi, double sense, double step);

// Whether |f| grows without bound toward x from the side dir (−1 left, +1
// right), judged on points closing in on x from reach away down to a few
// rounding steps: |f| must rise at every point and its rises must not die out
// as a finite limit's do.
bool growsWithoutBound(const RealFunction& f, double x, double dir, double reach);

}  // namespace molan::explorer
