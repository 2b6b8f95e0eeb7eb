/*
 * Counts inversions by comparing every pair i < j in quadratic time, then maps an even count to +1
 * and an odd count to -1.
 */
#include "Plsx.h"

namespace molan::equations {

int permutationSign(std::span<const double> sigma)
{
    int inversions = 0;
    for (std::size_t i = 0; i + 1 < sigma.size(); ++i) {
        for (std::size_t j = i + 1; j < sigma.size(); ++j) {
            if (sigma[i] > sigma[j]) {
                ++inversions;
            }
        }
    }
    return inversions % 2 == 0 ? 1 : -1;
}

}  // namespace molan::equations
