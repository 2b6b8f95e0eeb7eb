/*
 * Sums sign·m(σ1, 1)·…·m(σn, n) over every row permutation σ. advance visits the permutations in
 * dictionary order, and prefix products are kept, so each step recomputes only the columns from
 * the first changed position onward. An order outside 1..kMaxOrder gives 0.
 */
#include "LeibnizDeterminant.h"

#include "calculator/JCF.h"

#include <algorithm>
#include <utility>

namespace molan::equations {
namespace {

using Rows = std::array<int, kMaxOrder>;

// Steps to the next permutation in dictionary order and returns the first
// position that changed. A transposition flips the parity; reversing the
// descending tail of t elements removes t(t−1)/2 inversions.
int advance(Rows& rows, int order, bool& odd)
{
    int pivot = order - 2;
    while (pivot >= 0 && rows[static_cast<std::size_t>(pivot)] > rows[static_cast<std::size_t>(pivot) + 1]) {
        --pivot;
    }
    if (pivot < 0) {
        return order;
    }
    const auto at = [&rows](int index) -> int& { return rows[static_cast<std::size_t>(index)]; };
    int successor = order - 1;
    while (at(successor) < at(pivot)) {
        --successor;
    }
    std::swap(at(pivot), at(successor));
    std::reverse(rows.begin() + pivot + 1, rows.begin() + order);
    const int tail = order - 1 - pivot;
    // For order 3, [0, 1, 2] becomes [0, 2, 1] with pivot 1 and tail 1: one swap and no reversal
    // inversions, so the parity flips to odd and columns from 1 on are recomputed.
    odd = odd != ((1 + tail * (tail - 1) / 2) % 2 == 1);
    return pivot;
}

}  // namespace

double leibnizDeterminant(const SquareMatrix& matrix)
{
    const int order = matrix.order;
    if (order < 1 || order > kMaxOrder) {
        return 0.0;
    }
    Rows rows{};
    // products[L] is 1 · m(σ1, 1) · … · m(σL, L).
    std::array<double, kMaxOrder + 1> products{};
    products[0] = 1.0;
    // Starting at 0 makes the first pass fill every prefix product.
    int changedFrom = 0;
    for (int column = 0; column < order; ++column) {
        rows[static_cast<std::size_t>(column)] = column;
    }
    bool odd = false;
    double determinant = 0.0;
    const double count = calculator::factorial(order);
    // factorial(order) bounds the loop, but the loop ends as soon as advance reports that the last
    // permutation was used.
    for (double k = 1; k <= count; ++k) {
        for (int column = changedFrom; column < order; ++column) {
            const auto c = static_cast<std::size_t>(column);
            products[c + 1] = products[c] * matrix.at(rows[c], column);
        }
        const int sign = odd ? -1 : 1;
        determinant = determinant + sign * products[static_cast<std::size_t>(order)];
        changedFrom = advance(rows, order, odd);
        if (changedFrom == order) {
            break;
        }
    }
    return determinant;
}

}  // namespace molan::equations
