// One plot of a typed function, as 作图 does it: y = sin(x)·x² on −100..100
// compiled, sampled twice per pixel column of the canvas, fitted and traced;
// and the 列表 panel's longest table, 201 rows of a nested absolute value.

#include "formula/CurveTrace.h"
#include "formula/ValueTable.h"
#include "formula/ValueText.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace molan::formula;

void WaveOnMinus100To100(benchmark::State& state)
{
    // x_unit 15 for a largest |x| of 100: 200 / 15 cells of 400 twips, 15 twips a pixel.
    const double columns = 200.0 / 15.0 * 400.0 / 15.0;
    std::size_t points = 0;
    for (auto _ : state) {
        CompileResult compiled = compileFormula(QStringLiteral("sin(x)·x²"));
        auto& formula = std::get<CompiledFormula>(compiled);
        const std::vector<CurvePoint> samples = sampleFormula(formula, -100.0, 100.0, curveSampleCount(columns));
        const double yUnit = std::floor(*showableLargestY(samples) / 6.0) + 1.0;
        const CurveView view{-6.9 * yUnit, 6.25 * yUnit, yUnit * 15.0 / 400.0};
        const std::vector<CurvePolyline> lines = traceCurve(formula, samples, view);
        points = lines.front().size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

void NestedBarsTable(benchmark::State& state)
{
    for (auto _ : state) {
        CompileResult compiled = compileFormula(QStringLiteral("|x^2-2|x|-3|"));
        auto& formula = std::get<CompiledFormula>(compiled);
        int characters = 0;
        for (const TableRow& row : valueTable(formula, -10.0, 0.1, 10.0)) {
            characters += static_cast<int>(valueText(row.x).size() + valueText(row.y).size());
        }
        benchmark::DoNotOptimize(characters);
    }
}

}  // namespace

BENCHMARK(WaveOnMinus100To100)->Unit(benchmark::kMillisecond);
BENCHMARK(NestedBarsTable)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
