#pragma once
// The order typed for a determinant.

namespace molan::equations {

// Why a typed order is refused.
enum class OrderError { None, BelowTwo, AboveNine, NotWhole };

// None for a whole number from 2 to 9. A fraction in that range would make
// the entry count asked for and the matrix size disagree.
OrderError checkOrder(double order);

}  // namespace molan::equations
