// A redraw of the explorer as dragging causes it: eight functions
// (polynomials, trigonometric, a pole, a nested absolute value) on a
// 1000 × 700 view, re-sampled and traced, their key points found, then
// painted. Each iteration moves the view by a pixel so nothing is reused.

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/ImplicitPlot.h"
#include "explorer/window/PlotPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace molan::explorer;

const std::vector<QString> kEight{
    QStringLiteral("x³ − 3x"), QStringLiteral("x^2-2"),     QStringLiteral("sin x"),      QStringLiteral("cos 2x"),
    QStringLiteral("tan x"),   QStringLiteral("1/(x-1)"),   QStringLiteral("|2|x|-1|"),   QStringLiteral("x^4/10-x^2")};

PlotLook look()
{
    PlotLook l;
    for (int i = 0; i < kMaxRows; ++i) {
        l.rowColours.push_back(QColor::fromHsv(i * 45, 200, 200));
    }
    return l;
}

// The rows redrawn as a drag moves the view by a pixel each time.
void dragAndUpdate(benchmark::State& state, const std::vector<QString>& rows)
{
    ExplorerScene scene;
    scene.setRows(rows);
    ExplorerView view(1000, 700);
    for (auto _ : state) {
        view.panByPixels(1.0, 0.0);
        scene.update(view);
        benchmark::DoNotOptimize(scene.keyPoints().data());
    }
    state.counters["keyPoints"] = static_cast<double>(scene.keyPoints().size());
}

void SceneUpdate(benchmark::State& state) { dragAndUpdate(state, kEight); }

void SceneUpdateAndPaint(benchmark::State& state)
{
    ExplorerScene scene;
    scene.setRows(kEight);
    ExplorerView view(1000, 700);
    const PlotLook colours = look();
    QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.panByPixels(1.0, 0.0);
        scene.update(view);
        QPainter painter(&image);
        paintPlot(painter, view, scene, colours);
    }
}

// The hardest case for the search: eight fast waves crossing each other
// hundreds of times in view, so the candidate limits bound the work.
void FastWavesUpdate(benchmark::State& state)
{
    std::vector<QString> waves;
    for (int i = 0; i < kMaxRows; ++i) {
        waves.push_back(QStringLiteral("sin(%1x)").arg(40 + i));
    }
    dragAndUpdate(state, waves);
}

// Rows of every kind that meet one another: the curves and pictures, and
// the meeting points of each pair (two equations by intervals and Newton).
void MixedKindsUpdate(benchmark::State& state)
{
    dragAndUpdate(state, {QStringLiteral("x^2+y^2=4"), QStringLiteral("x^2/9+y^2/2=1"), QStringLiteral("x*y=1"),
                          QStringLiteral("x=2cos(t), y=sin(t)"), QStringLiteral("r=1+cos(θ)"),
                          QStringLiteral("x^2-2"), QStringLiteral("sin x")});
}

// The first pictures of equations and inequalities as a redraw shows them:
// the hardest row alone, then eight together. "unfinished" counts the rows
// left for the refinement that follows while the window is idle.
void FirstPictures(benchmark::State& state)
{
    const std::vector<QString> eight{
        QStringLiteral("sin(x*y)=0.5"), QStringLiteral("x^2+y^2=4"), QStringLiteral("x^2/4+y^2/3=1"),
        QStringLiteral("x^2/4-y^2/5=1"), QStringLiteral("y^2=4x"),   QStringLiteral("x^2-y^2=0"),
        QStringLiteral("x*y=1"),         QStringLiteral("y>x^2")};
    ExplorerScene scene;
    scene.setRows(std::vector<QString>(eight.begin(), eight.begin() + state.range(0)));
    ExplorerView view(1000, 700);
    for (auto _ : state) {
        view.panByPixels(1.0, 0.0);
        scene.update(view);
        benchmark::DoNotOptimize(scene.rows().data());
    }
    int unfinished = 0;
    for (const SceneRow& row : scene.rows()) {
        unfinished += row.picture && !row.picture->finished() ? 1 : 0;
    }
    state.counters["unfinished"] = unfinished;
}

}  // namespace

BENCHMARK(FastWavesUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneUpdateAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(MixedKindsUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPictures)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
