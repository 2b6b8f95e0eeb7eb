// Exact answers: a quadratic from its typed coefficients to its log text with
// the 精确值 line, and the exact determinant of order 9 with nine-digit entries.

#include "equations/core/DeterminantEntries.h"
#include "equations/core/ExactDeterminant.h"
#include "equations/core/QuadraticSolver.h"
#include "base/BoxNumber.h"
#include "exact/ExactBoxNumber.h"

#include <benchmark/benchmark.h>

namespace {

using namespace molan;

void BM_ExactQuadratic(benchmark::State& state)
{
    // Each text is read both as a double and as an exact rational, and "-2/7" is a fraction.
    const QString texts[] = {QStringLiteral("0.3"), QStringLiteral("-1.7"), QStringLiteral("-2/7")};
    for (auto _ : state) {
        std::array<exact::Rational, 3> k;
        std::array<double, 3> v{};
        // The reading sits inside the timed loop, so parsing both kinds of number counts toward
        // the result.
        for (std::size_t i = 0; i < 3; ++i) {
            v[i] = *readBoxNumber(texts[i]);
            k[i] = *exact::readExactBoxNumber(texts[i]);
        }
        // Passing the text's size to DoNotOptimize keeps the whole solve from being optimised
        // away.
        benchmark::DoNotOptimize(
            equations::solveQuadratic(1, {v[0], v[1], v[2]}, k, equations::ExactLine::On).text.size());
    }
}
BENCHMARK(BM_ExactQuadratic)->Unit(benchmark::kMicrosecond);

void BM_ExactDeterminantOrderNine(benchmark::State& state)
{
    QString entries;
    for (int i = 0; i < 81; ++i) {
        // Each entry is 100000000 plus a remainder below 900000000, so it always has nine digits
        // (i = 0 gives 100000000). The LL literals matter because 80 · 7919 · 104729 is past the
        // int range.
        entries += QString::number(100000000 + (i * 7919LL * 104729LL) % 900000000) + u' ';
    }
    for (auto _ : state) {
        // The 81 entries are parsed again on each iteration, so reading is timed along with the
        // determinant.
        const equations::EntriesRead read = equations::readEntries(entries, 9);
        benchmark::DoNotOptimize(equations::exactDeterminant(*read.exactCells, 9));
    }
}
BENCHMARK(BM_ExactDeterminantOrderNine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
