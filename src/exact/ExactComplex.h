#pragma once
// re + im·i with surd parts: the roots of a quadratic with rational coefficients.

#include "Surd.h"

namespace molan::exact {

struct ExactComplex {
    Surd re;
    Surd im;

    friend bool operator==(const ExactComplex&, const ExactComplex&) = default;
};

// The roots of a·x² + b·x + c (a ≠ 0), x1 with +√△ first:
// (−b ± √△) / 2a, or −b/2a ± (√−△ / 2a)·i when △ < 0; a double root twice.
struct QuadraticRoots {
    ExactComplex x1;
    ExactComplex x2;
};
QuadraticRoots quadraticRoots(const Rational& a, const Rational& b, const Rational& c);

}  // namespace molan::exact
