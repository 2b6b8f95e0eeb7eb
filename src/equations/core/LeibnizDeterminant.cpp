#include "LeibnizDeterminant.h"

#include "base/JCF.h"

#include <algorithm>
#include <utility>

namespace molan::equations {
namespace {

using Rows = std::array<int, kMaxOrder>;
using Products = std::array<double, kMaxOrder + 1>;

// Steps to the next permutation in dictionary order and returns the first
// position that changed (the order when there is none). A transposition flips
// the parity; reversing the descending tail of t elements removes t(t−1)/2
// inversions.
int advance(Rows& rows, int order, bool& odd)
{
    const auto at = [&rows](int index) -> int& { return rows[static_cast<std::size_t>(index)]; };
    int pivot = order - 2;
    while (pivot >= 0 && at(pivot) > at(pivot + 1)) {
        --pivot;
    }
    if (pivot < 0) {
        return order;
    }
    int successor = order - 1;
    while (at(successor) < at(pivot)) {
        --successor;
    }
    std::swap(at(pivot), at(successor));
    std::reverse(rows.begin() + pivot + 1, rows.begin() + order);
    const int tail = order - 1 - pivot;
    odd = odd != ((1 + tail * (tail - 1) / 2) % 2 == 1);
    return pivot;
}

struct Tail {
    int first;  // column of the first of the last three factors
    double prefix;  // the product of all factors before it
    int a, b, c;  // the three rows left, a < b < c
};

// The six permutations that share everything but the last three rows, in
// dictionary order (abc, acb, bac, bca, cab, cba), each product multiplied out
// from the left as the expansion does; the signs alternate +, −, −, +, +, −
// relative to abc.
double addLastThree(double sum, const SquareMatrix& m, const Tail& t, bool odd)
{
    const int x = t.first;
    const double sign = odd ? -1.0 : 1.0;
    const double withA = t.prefix * m.at(t.a, x);
    const double withB = t.prefix * m.at(t.b, x);
    const double withC = t.prefix * m.at(t.c, x);
    sum = sum + sign * (withA * m.at(t.b, x + 1) * m.at(t.c, x + 2));
    sum = sum + -sign * (withA * m.at(t.c, x + 1) * m.at(t.b, x + 2));
    sum = sum + -sign * (withB * m.at(t.a, x + 1) * m.at(t.c, x + 2));
    sum = sum + sign * (withB * m.at(t.c, x + 1) * m.at(t.a, x + 2));
    sum = sum + sign * (withC * m.at(t.a, x + 1) * m.at(t.b, x + 2));
    sum = sum + -sign * (withC * m.at(t.b, x + 1) * m.at(t.a, x + 2));
    return sum;
}

// Orders below 3: one permutation at a time.
double expandSmall(const SquareMatrix& m)
{
    if (m.order == 1) {
        return 0.0 + 1.0 * m.at(0, 0);
    }
    double sum = 0.0;
    sum = sum + 1.0 * (1.0 * m.at(0, 0) * m.at(1, 1));
    sum = sum + -1.0 * (1.0 * m.at(1, 0) * m.at(0, 1));
    return sum;
}

}  // namespace

double leibnizDeterminant(const SquareMatrix& matrix)
{
    const int order = matrix.order;
    if (order < 1 || order > kMaxOrder) {
        return 0.0;
    }
    if (order < 3) {
        return expandSmall(matrix);
    }
    const int head = order - 3;  // factors that change only between groups of six
    Rows rows{};
    for (int column = 0; column < order; ++column) {
        rows[static_cast<std::size_t>(column)] = column;
    }
    // products[L] is 1 · m(σ1, 1) · … · m(σL, L).
    Products products{};
    products[0] = 1.0;
    int changedFrom = 0;
    bool odd = false;
    double determinant = 0.0;
    const double count = factorial(order);
    for (double k = 1; k <= count; k += 6) {
        for (int column = changedFrom; column < head; ++column) {
            const auto c = static_cast<std::size_t>(column);
            products[c + 1] = products[c] * matrix.at(rows[c], column);
        }
        const auto h = static_cast<std::size_t>(head);
        // After each step the last three rows stand in ascending order.
        determinant = addLastThree(determinant, matrix, {head, products[h], rows[h], rows[h + 1], rows[h + 2]}, odd);
        // Jump to the last of the six (cba, three inversions more) and step on.
        std::swap(rows[h], rows[h + 2]);
        odd = !odd;
        changedFrom = advance(rows, order, odd);
        if (changedFrom >= head) {
            break;
        }
    }
    return determinant;
}

}  // namespace molan::equations
