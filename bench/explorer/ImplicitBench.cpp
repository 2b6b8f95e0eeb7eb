// Drawing equations and inequalities in x and y on a 1000 × 700 view, each
// row an expression tree evaluated node by node as a compiled formula is: one
// row at a time, the eight together, and the first picture of the hardest
// one on a small budget. Also parametric and polar curves traced. Each
// iteration moves the view by a pixel, back and forth, so nothing is reused.

#include "explorer/ExpressionField.h"
#include "explorer/core/ImplicitPlot.h"
#include "explorer/core/ParametricTrace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace molan::explorer;
using namespace molan::explorer::expression;

// Right by a pixel on odd iterations, back on even ones.
void nudge(ExplorerView& view, int& iteration)
{
    view.panByPixels(++iteration % 2 == 1 ? 1.0 : -1.0, 0.0);
}

struct Row {
    std::unique_ptr<ExpressionField> field;
    Relation relation;
};

template <class Build>
Row row(Relation relation, Build build)
{
    Row r{std::make_unique<ExpressionField>(), relation};
    const Term x{r.field.get(), r.field->add(Op::X)};
    const Term y{r.field.get(), r.field->add(Op::Y)};
    build(x, y);
    return r;
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    all.push_back(row(Relation::Equal, [](Term x, Term y) { square(x) + square(y) - 4.0; }));
    all.push_back(row(Relation::Equal, [](Term x, Term y) { square(x) / 4.0 + square(y) / 3.0 - 1.0; }));
    all.push_back(row(Relation::Equal, [](Term x, Term y) { square(x) / 4.0 - square(y) / 5.0 - 1.0; }));
    all.push_back(row(Relation::Equal, [](Term x, Term y) { square(y) - 4.0 * x; }));
    all.push_back(row(Relation::Equal, [](Term x, Term y) { square(x) - square(y); }));
    all.push_back(row(Relation::Equal, [](Term x, Term y) { x * y - 1.0; }));
    all.push_back(row(Relation::Equal, [](Term x, Term y) { sin(x * y) - 0.5; }));
    all.push_back(row(Relation::Less, [](Term x, Term y) { square(x) - y; }));
    return all;
}

const char* const kNames[] = {"circle", "ellipse",     "hyperbola",   "parabola",
                              "x²−y²=0", "xy=1", "sin(xy)=1/2", "y>x²"};

void OneRow(benchmark::State& state)
{
    const std::vector<Row> all = rows();
    const Row& r = all[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(kNames[state.range(0)]);
    ExplorerView view(1000, 700);
    std::int64_t work = 0;
    int iteration = 0;
    for (auto _ : state) {
        nudge(view, iteration);
        ImplicitPlot plot(*r.field, r.relation, view);
        plot.advance(kFullPictureWork);
        work = plot.workDone();
        benchmark::DoNotOptimize(plot.pixels().data());
    }
    state.counters["work"] = static_cast<double>(work);
}

void EightRows(benchmark::State& state)
{
    const std::vector<Row> all = rows();
    ExplorerView view(1000, 700);
    int iteration = 0;
    for (auto _ : state) {
        nudge(view, iteration);
        for (const Row& r : all) {
            ImplicitPlot plot(*r.field, r.relation, view);
            plot.advance(kFullPictureWork);
            benchmark::DoNotOptimize(plot.pixels().data());
        }
    }
}

// The first picture of sin(xy) = 1/2 given 20 ms, as a redraw during a drag
// would ask; "undecided" is the share of pixels left for later calls.
void FirstPicture(benchmark::State& state)
{
    const std::vector<Row> all = rows();
    ExplorerView view(1000, 700);
    double undecided = 0.0;
    int iteration = 0;
    for (auto _ : state) {
        nudge(view, iteration);
        ImplicitPlot plot(*all[6].field, Relation::Equal, view);
        plot.advanceUntil(ImplicitPlot::Clock::now() + std::chrono::milliseconds(20));
        const auto& p = plot.pixels();
        undecided = static_cast<double>(std::count(p.begin(), p.end(), std::uint8_t(PixelKind::Undecided))) / p.size();
    }
    state.counters["undecided"] = undecided;
}

void Cardioid(benchmark::State& state)
{
    ExplorerView view(1000, 700);
    view.zoomAbout(500, 350, 3.0);
    int samples = 0;
    int iteration = 0;
    for (auto _ : state) {
        nudge(view, iteration);
        const TracedCurve c = tracePolar([](double t) { return 1 + std::cos(t); }, 0, 2 * std::numbers::pi, view);
        samples = c.samples;
        benchmark::DoNotOptimize(c.lines.data());
    }
    state.counters["samples"] = samples;
}

void Cycloid(benchmark::State& state)
{
    ExplorerView view(1000, 700);
    int samples = 0;
    int iteration = 0;
    for (auto _ : state) {
        nudge(view, iteration);
        const TracedCurve c = traceParametric(
            [](double t) { return PlanePoint{t - std::sin(t), 1 - std::cos(t)}; }, 0, 4 * std::numbers::pi, view);
        samples = c.samples;
        benchmark::DoNotOptimize(c.lines.data());
    }
    state.counters["samples"] = samples;
}

}  // namespace

BENCHMARK(OneRow)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(EightRows)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(Cardioid)->Unit(benchmark::kMillisecond);
BENCHMARK(Cycloid)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
