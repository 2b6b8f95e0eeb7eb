#pragma once
// The determinant of rational entries, exactly: each row scaled to whole
// numbers, fraction-free (Bareiss) elimination, the scales divided out
// again. Where elimination in doubles loses a small determinant of large
// entries, this keeps every digit.
//
//   [[100000001, 100000000], [100000000, 99999999]]  -> -1
//   the 4×4 Hilbert matrix                           -> 1/6048000

#include "exact/Rational.h"

#include <vector>

namespace molan::equations {

// The cells row by row; order² of them.
exact::Rational exactDeterminant(const std::vector<exact::Rational>& cells, int order);

}  // namespace molan::equations
