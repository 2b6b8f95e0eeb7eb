#pragma once
// Plsx — the documented module that signs a permutation (permutationSign).
// The sign of a permutation from its inversion count:
//   {1, 2, 3} -> +1,  {2, 1, 3} -> -1,  {3, 1, 2} -> +1 (two inversions).

#include <span>

namespace molan::equations {

// +1 for an even, -1 for an odd number of pairs i < j with sigma[i] > sigma[j].
int permutationSign(std::span<const double> sigma);

}  // namespace molan::equations
