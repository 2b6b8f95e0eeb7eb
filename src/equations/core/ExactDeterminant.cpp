/*
 * Computes the exact determinant. Each row is multiplied by the lcm of its denominators, so [1/2,
 * 1/3] gets rowScale 6 and becomes [3, 2]. Fraction-free elimination then runs on those integers,
 * and the product of the row scales is divided back out at the end. Precondition: cells holds
 * order² values and order is at least 1.
 */
#include "ExactDeterminant.h"

#include <utility>

namespace molan::equations {

using exact::Integer;
using exact::Rational;

exact::Rational exactDeterminant(const std::vector<Rational>& cells, int order)
{
    const auto n = static_cast<std::size_t>(order);
    std::vector<std::vector<Integer>> rows(n, std::vector<Integer>(n));
    Rational scale(1);
    for (std::size_t r = 0; r < n; ++r) {
        Integer rowScale(1);
        for (std::size_t c = 0; c < n; ++c) {
            rowScale = lcm(rowScale, cells[r * n + c].get_den());
        }
        for (std::size_t c = 0; c < n; ++c) {
            const Rational& cell = cells[r * n + c];
            rows[r][c] = cell.get_num() * (rowScale / cell.get_den());
        }
        scale *= rowScale;
    }
    int sign = 1;
    Integer previousPivot(1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // A zero pivot is swapped with the first lower row that is nonzero in column k, and each
        // swap flips the sign. If no such row exists, that column is zero on and below the
        // diagonal, and the determinant is 0.
        if (sgn(rows[k][k]) == 0) {
            std::size_t swapWith = k + 1;
            while (swapWith < n && sgn(rows[swapWith][k]) == 0) {
                ++swapWith;
            }
            if (swapWith == n) {
                return Rational(0);
            }
            std::swap(rows[k], rows[swapWith]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < n; ++j) {
                // Sylvester's identity makes this division exact.
                Integer next = rows[i][j] * rows[k][k] - rows[i][k] * rows[k][j];
                // previousPivot starts at 1, so the first step divides by 1. After step k, every
                // remaining entry is a minor of the scaled matrix.
                mpz_divexact(rows[i][j].get_mpz_t(), next.get_mpz_t(), previousPivot.get_mpz_t());
            }
        }
        previousPivot = rows[k][k];
    }
    // The last entry is the scaled matrix's determinant, up to the row swaps. For order 1 the loop
    // never runs and this is the single cell.
    Rational determinant(rows[n - 1][n - 1] * sign);
    return determinant / scale;
}

}  // namespace molan::equations
