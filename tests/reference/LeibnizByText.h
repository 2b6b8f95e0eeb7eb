#pragma once
// The permutation expansion exactly as the determinant procedure describes it:
// the permutations listed as text by listPermutations, split at the commas,
// read digit by digit, signed by permutationSign and counted by factorial.
// Slow (it builds 3.6 million characters for order 9); it is the reference
// leibnizDeterminant is held to in tests and the benchmark, and is not part of
// the program.

#include "equations/core/SquareMatrix.h"

#include <QString>

namespace molan::equations {

// "1" followed by 2, 3, … up to the order (9 at most): 4 -> "1234".
QString orderDigits(int order);

// digits: "12…n" for the matrix's order n.
double leibnizDeterminantByText(const SquareMatrix& matrix, const QString& digits);

}  // namespace molan::equations
