#pragma once
// JCF (阶乘函数): the factorial, shared by the calculator's token pass and
// the determinant evaluator.

namespace molan {

// n × (n − 1) × … down to the first factor below 2, multiplied from the
// smallest factor up: 5 -> 120, 4.5 -> 39.375, 0 and negatives -> 1,
// 150 -> 5.71338395644585E+262. Past the double range it is +infinity;
// NaN gives NaN.
double factorial(double n);

}  // namespace molan
