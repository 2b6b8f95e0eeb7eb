// One step of a parameter's slider with eight rows that all use it: the
// values set, every row re-sampled and traced, the key points (zeros,
// extrema, intersections, asymptotes) found again, and, in the second case,
// the plot painted. Must stay ≤ 16 ms.

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/ParameterList.h"
#include "explorer/window/PlotPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace molan::explorer;

const std::vector<QString> kEight{
    QStringLiteral("a*x³ − 3x"), QStringLiteral("x^2-2a"),     QStringLiteral("a sin x"),       QStringLiteral("cos(a x)"),
    QStringLiteral("tan x + a"), QStringLiteral("1/(x-a)"),    QStringLiteral("|2|x|-a|"),      QStringLiteral("x^4/10-a*x^2")};

// The slider back and forth over its whole range, one position a step.
class Slider {
public:
    Slider() { list.setUsed({u'a'}); }
    void step()
    {
        int next = list.position(u'a') + direction;
        if (next < 0 || next > list.lastPosition(u'a')) {
            direction = -direction;
            next = list.position(u'a') + direction;
        }
        list.moveTo(u'a', next);
    }
    ParameterList list;
    int direction = 1;
};

void SliderStep(benchmark::State& state)
{
    ExplorerScene scene;
    scene.setRows(kEight);
    ExplorerView view(1000, 700);
    Slider slider;
    for (auto _ : state) {
        slider.step();
        scene.setParameterValues(slider.list.values());
        scene.update(view);
        benchmark::DoNotOptimize(scene.keyPoints().data());
    }
    state.counters["keyPoints"] = static_cast<double>(scene.keyPoints().size());
}

void SliderStepAndPaint(benchmark::State& state)
{
    ExplorerScene scene;
    scene.setRows(kEight);
    ExplorerView view(1000, 700);
    PlotLook look;
    for (int i = 0; i < kMaxRows; ++i) {
        look.rowColours.push_back(QColor::fromHsv(i * 45, 200, 200));
    }
    QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
    Slider slider;
    for (auto _ : state) {
        slider.step();
        scene.setParameterValues(slider.list.values());
        scene.update(view);
        QPainter painter(&image);
        paintPlot(painter, view, scene, look);
    }
}

}  // namespace

BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);
BENCHMARK(SliderStepAndPaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
