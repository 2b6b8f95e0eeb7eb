// Several typed rows on the explorer's view through zooms, pans, Home and
// hiding rows: every redraw re-samples, traces and searches key points, and
// paints. Every key point and traced point must be finite and every text
// shown (the 读作 lines, the key-point list, tick labels, the pointer
// readout) free of "inf" and "nan"; the view never leaves its limits.
//   input: a byte of rows (1 … 8), each row a length byte and its text, then
//   operations of four bytes: kind, then three argument bytes

#include "FuzzSupport.h"

#include "explorer/core/AxisTicks.h"
#include "explorer/core/ExplorerScene.h"
#include "explorer/core/KeyPointText.h"
#include "explorer/window/PlotPainter.h"
#include "explorer/core/PointerText.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace molan;
using namespace molan::explorer;

namespace {

constexpr int kMaxOperations = 12;

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void checkScene(const ExplorerScene& scene, const ExplorerView& view, const std::vector<QString>& typed)
{
    const ViewRect& r = view.rect();
    require(r.xMax > r.xMin && r.yMax > r.yMin, "view not empty");
    require(r.xMax - r.xMin <= kWidestSpan && r.yMax - r.yMin <= kWidestSpan, "view within its widest");
    bool typedNonFinite = false;
    for (std::size_t i = 0; i < scene.rows().size(); ++i) {
        typedNonFinite = typedNonFinite || fuzz::mentionsNonFinite(typed[i]);
        if (!fuzz::mentionsNonFinite(typed[i])) {
            fuzz::checkShown(scene.rows()[i].readingLine, "读作 line");
        }
        for (const auto& line : scene.rows()[i].curve) {
            for (const auto& point : line) {
                require(std::isfinite(point.x) && std::isfinite(point.y), "traced point finite");
            }
        }
    }
    for (const KeyPoint& point : scene.keyPoints()) {
        require(std::isfinite(point.x) && std::isfinite(point.y), "key point finite");
        require(point.x >= r.xMin && point.x <= r.xMax, "key point on the visible x range");
    }
    if (!typedNonFinite) {
        for (const QString& line : keyPointLines(scene.keyPoints(), scene.keyPointsNotFound())) {
            fuzz::checkShown(line, "key-point list");
        }
    }
    for (const AxisTick& tick : piTicks(r.xMin, r.xMax, view.widthPixels(), 80.0)) {
        fuzz::checkShown(tick.label, "x tick label");
    }
    for (const AxisTick& tick : axisTicks(r.yMin, r.yMax, view.heightPixels(), 50.0)) {
        fuzz::checkShown(tick.label, "y tick label");
    }
    fuzz::checkShown(pointerText(r.xMin, r.yMax, view.xPerPixel(), view.yPerPixel()), "pointer readout");
}

void operate(fuzz::ByteReader& in, ExplorerView& view, ExplorerScene& scene)
{
    const std::uint8_t kind = in.byte() % 5;
    const double a = in.byte();
    const double b = in.byte();
    const std::uint8_t c = in.byte();
    switch (kind) {
    case 0: {  // the wheel: up to 40 notches either way, about a point of the plot
        const double notches = (static_cast<int>(c) - 128) / 3.0;
        const ZoomAxes axes = c % 3 == 0 ? ZoomAxes::XOnly : (c % 3 == 1 ? ZoomAxes::YOnly : ZoomAxes::Both);
        view.zoomAbout(a / 255.0 * view.widthPixels(), b / 255.0 * view.heightPixels(), std::pow(1.25, notches), axes);
        break;
    }
    case 1:  // a drag, up to a few plot widths
        view.panByPixels((a - 128.0) * (1 + c % 8), (b - 128.0) * (1 + c % 8));
        break;
    case 2: view.home(); break;
    case 3: scene.setShown(static_cast<int>(a) % kMaxRows, c % 2 == 0); break;
    default: view.resize(20 + static_cast<int>(a) * 4, 20 + static_cast<int>(b) * 3); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    fuzz::ByteReader in(data, size);
    const int rows = 1 + in.byte() % kMaxRows;
    std::vector<QString> typed;
    for (int i = 0; i < rows; ++i) {
        typed.push_back(in.text(64));
    }
    ExplorerScene scene;
    scene.setRows(typed);
    ExplorerView view(240, 180);
    PlotLook look;
    for (int i = 0; i < kMaxRows; ++i) {
        look.rowColours.push_back(QColor::fromHsv(i * 45, 200, 200));
    }
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    for (int step = 0; step <= kMaxOperations; ++step) {
        scene.update(view);
        checkScene(scene, view, typed);
        look.highlighted = scene.keyPoints().empty() ? -1 : 0;
        QPainter painter(&image);
        paintPlot(painter, view, scene, look);
        if (in.empty()) {
            break;
        }
        operate(in, view, scene);
    }
    return 0;
}
