// The permutation expansion of an order-n determinant, n = 2 … 9; order 9
// walks all 362,880 permutations. ByText is the expansion through the listed
// permutation text, for comparison.

#include "reference/LeibnizByText.h"
#include "equations/core/LeibnizDeterminant.h"

#include <benchmark/benchmark.h>

namespace {

using molan::equations::SquareMatrix;

SquareMatrix sampleMatrix(int order)
{
    SquareMatrix matrix;
    matrix.order = order;
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) {
            // Each entry is 1 + 0.25·((7·row + 3·column) mod 11), with 3.5 taken off the diagonal.
            // For example, row 1, column 2 gives (7 + 6) mod 11 = 2, so the entry is 1.5, and row
            // 0, column 0 gives 1 − 3.5 = −2.5.
            matrix.at(row, column) = 1.0 + 0.25 * ((row * 7 + column * 3) % 11) - (row == column ? 3.5 : 0.0);
        }
    }
    return matrix;
}

void BM_LeibnizDeterminant(benchmark::State& state)
{
    // The matrix is built once, outside the timed loop, so each run measures only the expansion.
    const SquareMatrix matrix = sampleMatrix(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(molan::equations::leibnizDeterminant(matrix));
    }
}
// DenseRange(2, 9) registers one run for each order from 2 to 9.
BENCHMARK(BM_LeibnizDeterminant)->DenseRange(2, 9)->Unit(benchmark::kMicrosecond);

void BM_LeibnizDeterminantByText(benchmark::State& state)
{
    const int order = static_cast<int>(state.range(0));
    const SquareMatrix matrix = sampleMatrix(order);
    // The digit text is made before the loop, so its cost is not timed.
    const QString digits = molan::equations::orderDigits(order);
    for (auto _ : state) {
        benchmark::DoNotOptimize(molan::equations::leibnizDeterminantByText(matrix, digits));
    }
}
// Only order 9 runs here.
BENCHMARK(BM_LeibnizDeterminantByText)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
