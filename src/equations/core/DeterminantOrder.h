#pragma once
// The order typed for a determinant, and the digit text that lists its rows.

#include <QString>

namespace molan::equations {

enum class OrderVerdict { Accepted, BelowTwo, AboveNine, NotWhole };

// Accepted for a whole number from 2 to 9. A fraction in that range would give
// a digit text, a permutation count and a matrix size that disagree.
OrderVerdict judgeOrder(double order);

// "1" followed by 2, 3, … up to the order: 4 -> "1234".
QString orderDigits(int order);

}  // namespace molan::equations
