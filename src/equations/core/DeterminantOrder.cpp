/*
 * Classifies a typed order. The range checks run first, so 1.5 is BelowTwo, 9.5 is AboveNine, and
 * NaN fails every comparison and ends as NotWhole.
 */
#include "DeterminantOrder.h"

#include "SquareMatrix.h"

#include <cmath>

namespace molan::equations {

OrderError checkOrder(double order)
{
    if (order < kMinOrder) {
        return OrderError::BelowTwo;
    }
    if (order > kMaxOrder) {
        return OrderError::AboveNine;
    }
    if (order != std::floor(order)) {
        return OrderError::NotWhole;
    }
    return OrderError::None;
}

}  // namespace molan::equations
