// Random equations and inequalities in x and y, built as expression trees
// (+ − × ÷, square, sin, cos, √, ln, exp, x, y, any constant), drawn by the
// quadtree on random views with a budget of work; the same trees traced as
// parametric curves. Never a crash, never past the budget and a cell, every
// pixel one of the kinds, a finished picture fully decided, every traced
// point finite.
//   input: width and height bytes, three view operations of three bytes
//   (kind, then two arguments), a relation byte, then tree nodes of three
//   bytes (operation, two operands) or, for a constant, an operation byte
//   and eight bytes of any double

#include "FuzzSupport.h"
#include "explorer/ExpressionField.h"
#include "explorer/core/ImplicitPlot.h"
#include "explorer/core/ParametricTrace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace molan;
using namespace molan::explorer;
using namespace molan::explorer::expression;

namespace {

constexpr std::int64_t kWork = 60000;
constexpr int kTraceSamples = 20000;

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void moveView(ExplorerView& view, fuzz::ByteReader& in)
{
    const int kind = in.byte() % 4;
    const auto a = static_cast<std::int8_t>(in.byte());
    const auto b = static_cast<std::int8_t>(in.byte());
    switch (kind) {
    case 0: view.zoomAbout(view.widthPixels() / 2.0, view.heightPixels() / 2.0, std::pow(2.0, a / 2.0)); break;
    case 1: view.panByPixels(a * 37.3, b * 29.1); break;
    case 2: view.zoomAbout(0.0, 0.0, std::pow(2.0, a / 2.0), b % 2 == 0 ? ZoomAxes::XOnly : ZoomAxes::YOnly); break;
    default: view.zoomAbout(view.widthPixels() / 3.0, 0.0, std::pow(2.0, a * 2.0)); break;
    }
}

void buildTree(ExpressionField& field, fuzz::ByteReader& in)
{
    field.add(Op::X);
    field.add(Op::Y);
    while (!in.empty() && field.size() < kMaxNodes) {
        const auto op = static_cast<Op>(in.byte() % (static_cast<int>(Op::Exp) + 1));
        const int count = static_cast<int>(field.size());
        if (op == Op::Constant) {
            field.add(op, -1, -1, in.number());
            continue;
        }
        const int a = in.byte() % count;
        const int b = in.byte() % count;
        field.add(op, a, b);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const int width = 1 + in.byte() % 96;
    const int height = 1 + in.byte() % 64;
    ExplorerView view(width, height);
    for (int i = 0; i < 3; ++i) {
        moveView(view, in);
    }
    const auto relation = static_cast<Relation>(in.byte() % 3);
    ExpressionField field;
    buildTree(field, in);

    ImplicitPlot plot(field, relation, view);
    const bool finished = plot.advance(kWork);
    require(plot.workDone() <= kWork + kCellWork, "work within its budget and a cell");
    require(plot.pixels().size() == static_cast<std::size_t>(width) * height, "one byte a pixel");
    for (const std::uint8_t p : plot.pixels()) {
        require(p <= static_cast<std::uint8_t>(PixelKind::Undecided), "a known pixel kind");
        require(!finished || p != static_cast<std::uint8_t>(PixelKind::Undecided), "finished means decided");
    }
    if (finished && plot.proof() == ViewProof::Nothing && relation == Relation::Equal) {
        require(plot.nothingDrawn(), "nothing proven, nothing drawn");
    }

    const TracedCurve traced = traceParametric(
        [&field](double t) { return PlanePoint{field.valueAt(t, 0.5), field.valueAt(-0.5, t)}; }, -3.0, 7.0, view,
        kTraceSamples);
    require(traced.samples <= kTraceSamples + kInitialSegments + 1, "samples within the cap");
    for (const auto& line : traced.lines) {
        require(line.size() >= 2, "no lone points");
        for (const auto& p : line) {
            require(std::isfinite(p.x) && std::isfinite(p.y), "traced points finite");
        }
    }
    return 0;
}
