// The ellipsoid surface area: a sphere (the smallest grid, 121 × 121) and the
// worst case, semi-axes so unequal that the grid has 4,121 × 4,121 samples.

#include "grapher/core/EllipseCalculations.h"

#include <benchmark/benchmark.h>

namespace {

void surface(benchmark::State& state, double a, double b, double c)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(molan::grapher::ellipsoidSurface(a, b, c));
    }
    state.counters["steps"] = *molan::grapher::ellipsoidStepCount(a, b, c);
}

void Sphere(benchmark::State& state) { surface(state, 1.0, 1.0, 1.0); }
void WorstCase(benchmark::State& state) { surface(state, 1e6, 1e-6, 1e-6); }
void EllipsePerimeter(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(molan::grapher::ellipsePerimeter(5.0, 3.0));
    }
}

}  // namespace

BENCHMARK(Sphere)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(EllipsePerimeter)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
