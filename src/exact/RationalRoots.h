#pragma once
// Rational roots of a polynomial with rational coefficients, found from
// estimates of its real roots: each estimate's continued-fraction
// convergents are tried exactly, so a root is only ever claimed when the
// polynomial is exactly 0 there.
//
//   x³ − 3.3x² + 3.63x − 1.331, estimate 1.0999994  -> 11/10
//   x³ − 2, estimate 1.2599                          -> nothing (∛2 is irrational)

#include "Rational.h"

#include <optional>
#include <vector>

namespace molan::exact {

// Coefficients from the highest power down.
using Polynomial = std::vector<Rational>;

Rational valueAt(const Polynomial& polynomial, const Rational& x);

// The simplest rational near the estimate at which the polynomial is 0.
std::optional<Rational> rationalRootNear(const Polynomial& polynomial, double estimate);

// The polynomial divided by (x − root), for a root of it.
Polynomial withoutRoot(const Polynomial& polynomial, const Rational& root);

}  // namespace molan::exact
