#pragma once
// The determinant as the permutation (Leibniz) expansion: for every
// permutation σ of the rows, in dictionary order, the product
// 1 · m(σ1, 1) · m(σ2, 2) · … · m(σn, n) taken left to right, times the sign
// of σ, added to a sum that starts at 0.

#include "SquareMatrix.h"

namespace molan::equations {

// Walks the permutations in place and shares each product's leading factors
// with the previous permutation; every operation, and so the result bit for
// bit, is that of the expansion written out permutation by permutation.
double leibnizDeterminant(const SquareMatrix& matrix);

}  // namespace molan::equations
