/*
 * Finds where pairs of rows meet. findCrossings visits each unordered pair once, and pair orders
 * the two by Shape and picks a method. A function, curve or equation paired with a row of a
 * different shape becomes a one-variable root search through findZeros. Two curves are cut into
 * chords; chord crossings are found through a ChordGrid and refined by Newton in (t, s). Two
 * equations have the view halved into boxes under interval arithmetic, and each small box seeds
 * Newton in (x, y). Every candidate goes through Collector, which keeps only finite points inside
 * the view, merges repeats for the same pair, and stores the smaller row first.
 */
#include "CurveCrossings.h"

#include "KeyPointSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace molan::explorer {
namespace {

using Shape = CrossingRow::Shape;

// Steps of t a traced curve is searched over for zeros.
constexpr int kCurveIntervals = 4000;
// Chords each of two curves is cut into to find where they cross.
constexpr int kCurveChords = 2048;
// Two equations: boxes judged at most (enough for two conics many times
// over), and the box size (in pixels) Newton starts from.
constexpr int kMostBoxes = 3000;
// Box halving stops once both sides are at most this many pixels wide.
constexpr double kSmallestBoxPixels = 2.0;
// The iteration cap; a start that has not converged by then gives nothing.
constexpr int kNewtonSteps = 60;
// A Newton step this small beside the point's size has converged.
constexpr double kConvergedStep = 1e-14;
// Points closer than this part of a pixel are one.
constexpr double kSamePointPixels = 1e-6;

struct Vec {
    double x = 0.0;
    double y = 0.0;
};

bool finite(Vec v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Holds references to the view and the output vector, so it must not outlive either. Each add
// scans every point found so far.
class Collector {
public:
    Collector(const ExplorerView& view, std::vector<KeyPoint>& out) : view_(view), out_(out) {}

    void add(int a, int b, double x, double y)
    {
        const ViewRect& r = view_.rect();
        if (!std::isfinite(x) || !std::isfinite(y) || x < r.xMin || x > r.xMax || y < r.yMin || y > r.yMax) {
            return;
        }
        // The merge tolerance per axis in plane units: a millionth of a pixel's width or height.
        const double dx = view_.xPerPixel() * kSamePointPixels;
        const double dy = view_.yPerPixel() * kSamePointPixels;
        for (const KeyPoint& p : out_) {
            if (p.row == std::min(a, b) && p.otherRow == std::max(a, b) && std::abs(p.x - x) <= dx &&
                std::abs(p.y - y) <= dy) {
                return;  // a closed curve's two ends, or two seeds of one point
            }
        }
        out_.push_back({KeyPointKind::Intersection, std::min(a, b), std::max(a, b), x, y});
    }

    const ExplorerView& view() const { return view_; }

private:
    const ExplorerView& view_;
    std::vector<KeyPoint>& out_;
};

double largerSize(double a, double b) { return std::max(std::abs(a), std::abs(b)); }

// gap is y(t) − f(x(t)) along the curve; size gives findZeros the magnitude of the larger side as
// a scale. A zero is kept only where f has a finite value, so a sign change across a point where f
// is undefined does not count.
void functionAndCurve(const CrossingRow& f, const CrossingRow& c, Collector& out)
{
    const RealFunction gap = [&](double t) {
        const PlanePoint p = c.curve(t);
        return p.y - f.function(p.x);
    };
    const RealFunction size = [&](double t) {
        const PlanePoint p = c.curve(t);
        return largerSize(p.y, f.function(p.x));
    };
    for (const double t : findZeros(gap, size, c.from, c.to, kCurveIntervals)) {
        const PlanePoint p = c.curve(t);
        if (std::isfinite(f.function(p.x))) {
            out.add(f.row, c.row, p.x, p.y);
        }
    }
}

// Searched across the view's x-range with as many intervals as the view is pixels wide. The
// point's y is f(x).
void functionAndEquation(const CrossingRow& f, const CrossingRow& e, Collector& out)
{
    const RealFunction gap = [&](double x) { return e.field->valueAt(x, f.function(x)); };
    const RealFunction size = [&](double x) { return e.field->sizeAt(x, f.function(x)); };
    const ViewRect& r = out.view().rect();
    for (const double x : findZeros(gap, size, r.xMin, r.xMax, out.view().widthPixels())) {
        out.add(f.row, e.row, x, f.function(x));
    }
}

// Searched over the curve's own parameter range in kCurveIntervals steps, with F(P(t)) as the gap.
void curveAndEquation(const CrossingRow& c, const CrossingRow& e, Collector& out)
{
    const RealFunction gap = [&](double t) {
        const PlanePoint p = c.curve(t);
        return e.field->valueAt(p.x, p.y);
    };
    const RealFunction size = [&](double t) {
        const PlanePoint p = c.curve(t);
        return e.field->sizeAt(p.x, p.y);
    };
    for (const double t : findZeros(gap, size, c.from, c.to, kCurveIntervals)) {
        const PlanePoint p = c.curve(t);
        out.add(c.row, e.row, p.x, p.y);
    }
}

// Newton's method on a map of the plane to itself, from a start; the Jacobian
// by central differences of the given steps. Nothing when it does not settle.
template <typename Map>
std::optional<Vec> newton(const Map& map, Vec start, Vec step)
{
    Vec at = start;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const Vec value = map(at);
        if (!finite(value)) {
            return std::nullopt;
        }
        // An exact zero ends the search at once; this also avoids dividing a zero residual by the
        // Jacobian.
        if (value.x == 0.0 && value.y == 0.0) {
            return at;
        }
        const Vec xPlus = map({at.x + step.x, at.y});
        const Vec xMinus = map({at.x - step.x, at.y});
        const Vec yPlus = map({at.x, at.y + step.y});
        const Vec yMinus = map({at.x, at.y - step.y});
        // The Jacobian entries: a = ∂X/∂x, b = ∂X/∂y, c = ∂Y/∂x and d = ∂Y/∂y, each a central
        // difference over twice the step.
        const double a = (xPlus.x - xMinus.x) / (2 * step.x);
        const double b = (yPlus.x - yMinus.x) / (2 * step.y);
        const double c = (xPlus.y - xMinus.y) / (2 * step.x);
        const double d = (yPlus.y - yMinus.y) / (2 * step.y);
        const double det = a * d - b * c;
        if (!std::isfinite(det) || det == 0.0) {
            return std::nullopt;
        }
        // The step is J⁻¹ · value, using the 2×2 inverse [d −b; −c a] / det.
        const Vec move{(d * value.x - b * value.y) / det, (a * value.y - c * value.x) / det};
        if (!finite(move)) {
            return std::nullopt;
        }
        at = {at.x - move.x, at.y - move.y};
        // Convergence is measured against max(1, |coordinate|): absolute near 0, relative for
        // large coordinates.
        if (std::abs(move.x) <= kConvergedStep * std::max(1.0, std::abs(at.x)) &&
            std::abs(move.y) <= kConvergedStep * std::max(1.0, std::abs(at.y))) {
            // The converged point is accepted only where the map still has a value.
            return finite(map(at)) ? std::optional<Vec>(at) : std::nullopt;
        }
    }
    return std::nullopt;
}

// A curve cut into chords at evenly spaced t: points, NaN where undefined.
std::vector<Vec> chordPoints(const CrossingRow& c)
{
    // kCurveChords + 1 points, so chord i runs from point i to point i + 1. Undefined points are
    // NaN, and chordMayShow rejects any chord touching one.
    std::vector<Vec> points(kCurveChords + 1);
    for (int i = 0; i <= kCurveChords; ++i) {
        const PlanePoint p = c.curve(c.from + (c.to - c.from) * i / kCurveChords);
        points[i] = {p.x, p.y};
    }
    return points;
}

// Where the chords i and j cross, as parts of each (0 … 1).
std::optional<Vec> chordsCross(Vec p0, Vec p1, Vec q0, Vec q1)
{
    const Vec r{p1.x - p0.x, p1.y - p0.y};
    const Vec s{q1.x - q0.x, q1.y - q0.y};
    const double denominator = r.x * s.y - r.y * s.x;
    if (denominator == 0.0 || !std::isfinite(denominator)) {
        return std::nullopt;
    }
    const Vec w{q0.x - p0.x, q0.y - p0.y};
    const double u = (w.x * s.y - w.y * s.x) / denominator;
    const double v = (w.x * r.y - w.y * r.x) / denominator;
    if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0) {
        return std::nullopt;
    }
    return Vec{u, v};
}

// Both ends must be finite and the chord's bounding box must overlap the view.
bool chordMayShow(Vec a, Vec b, const ViewRect& r)
{
    return finite(a) && finite(b) && std::max(a.x, b.x) >= r.xMin && std::min(a.x, b.x) <= r.xMax &&
           std::max(a.y, b.y) >= r.yMin && std::min(a.y, b.y) <= r.yMax;
}

// The view cut into square-ish cells, each listing the chords of one curve
// that may pass through it, so that a chord of the other is tried only
// against its neighbours.
class ChordGrid {
public:
    // Each chord that may show is listed in every cell its bounding box covers. seen_ has one slot
    // per point, so it can be indexed by any chord index. view_ is a reference, so the grid must
    // not outlive the rectangle.
    ChordGrid(const std::vector<Vec>& points, const ViewRect& view) : view_(view)
    {
        cells_.resize(kCells * kCells);
        for (int j = 0; j + 1 < static_cast<int>(points.size()); ++j) {
            if (chordMayShow(points[j], points[j + 1], view)) {
                forCells(points[j], points[j + 1], [&](std::vector<int>& cell) { cell.push_back(j); });
            }
        }
        seen_.assign(points.size(), -1);
    }

    // Each chord near a to b once, for the chord `asking`.
    template <typename Visit>
    void near(Vec a, Vec b, int asking, const Visit& visit)
    {
        // A chord listed in several cells is visited once per asking chord, because seen_[j]
        // records the last asker. The askers in twoCurves are distinct chord indices, so the marks
        // never need resetting, and −1 never matches an asker.
        forCells(a, b, [&](std::vector<int>& cell) {
            for (const int j : cell) {
                if (seen_[j] != asking) {
                    seen_[j] = asking;
                    visit(j);
                }
            }
        });
    }

private:
    static constexpr int kCells = 64;

    // Maps x to a column from 0 to 63, clamped so that chords reaching past the view land in the
    // edge cells. For example, on a view from 0 to 64, x = 10.5 gives column 10.
    int column(double x) const
    {
        const double at = (x - view_.xMin) / (view_.xMax - view_.xMin) * kCells;
        return static_cast<int>(std::clamp(at, 0.0, kCells - 1.0));
    }
    int row(double y) const
    {
        const double at = (y - view_.yMin) / (view_.yMax - view_.yMin) * kCells;
        return static_cast<int>(std::clamp(at, 0.0, kCells - 1.0));
    }

    template <typename Each>
    void forCells(Vec a, Vec b, const Each& each)
    {
        // Covers the chord's whole bounding box, so a diagonal chord also lists cells it does not
        // pass through; this only adds chord tests that fail.
        for (int i = column(std::min(a.x, b.x)); i <= column(std::max(a.x, b.x)); ++i) {
            for (int k = row(std::min(a.y, b.y)); k <= row(std::max(a.y, b.y)); ++k) {
                each(cells_[static_cast<std::size_t>(k) * kCells + i]);
            }
        }
    }

    const ViewRect& view_;
    std::vector<std::vector<int>> cells_;
    std::vector<int> seen_;
};

void twoCurves(const CrossingRow& p, const CrossingRow& q, Collector& out)
{
    const ViewRect& r = out.view().rect();
    const std::vector<Vec> ps = chordPoints(p);
    const std::vector<Vec> qs = chordPoints(q);
    // The parameter width of one chord of each curve.
    const double dt = (p.to - p.from) / kCurveChords;
    const double ds = (q.to - q.from) / kCurveChords;
    const auto gap = [&](Vec ts) {
        const PlanePoint a = p.curve(ts.x);
        const PlanePoint b = q.curve(ts.y);
        return Vec{a.x - b.x, a.y - b.y};
    };
    ChordGrid grid(qs, r);
    for (int i = 0; i < kCurveChords; ++i) {
        if (!chordMayShow(ps[i], ps[i + 1], r)) {
            continue;
        }
        grid.near(ps[i], ps[i + 1], i, [&](int j) {
            const std::optional<Vec> cross = chordsCross(ps[i], ps[i + 1], qs[j], qs[j + 1]);
            if (!cross) {
                return;
            }
            // The chord fractions u and v are mapped back to parameters: t = from + dt·(i + u), s
            // = from + ds·(j + v).
            const Vec start{p.from + dt * (i + cross->x), q.from + ds * (j + cross->y)};
            const std::optional<Vec> ts = newton(gap, start, {dt * 1e-4, ds * 1e-4});
            // The refined point must lie in both parameter ranges and within two chord widths of
            // its start; a Newton run that wandered to another crossing is discarded.
            if (ts && ts->x >= p.from && ts->x <= p.to && ts->y >= q.from && ts->y <= q.to &&
                std::abs(ts->x - start.x) <= 2 * dt && std::abs(ts->y - start.y) <= 2 * ds) {
                const PlanePoint a = p.curve(ts->x);
                out.add(p.row, q.row, a.x, a.y);
            }
        });
    }
}

struct Box {
    double x0, x1, y0, y1;
};

// The interval values enclose F and G over the whole box, so a box where either cannot be zero
// holds no common point.
bool bothMayVanish(const FormulaField& f, const FormulaField& g, const Box& b)
{
    const Interval x(b.x0, b.x1);
    const Interval y(b.y0, b.y1);
    return f.valueOn(x, y).mayBeZero() && g.valueOn(x, y).mayBeZero();
}

// Boxes that may hold a common point, halved down to half a pixel; each
// smallest one seeds Newton. Too many boxes means the curves run together
// (or the intervals are too wide to tell): then none is reported.
void twoEquations(const CrossingRow& e, const CrossingRow& h, Collector& out)
{
    const ExplorerView& view = out.view();
    const ViewRect& r = view.rect();
    const double smallestX = view.xPerPixel() * kSmallestBoxPixels;
    const double smallestY = view.yPerPixel() * kSmallestBoxPixels;
    // Boxes form a stack, so they are halved depth first.
    std::vector<Box> boxes{{r.xMin, r.xMax, r.yMin, r.yMax}};
    std::vector<Box> seeds;
    int judged = 0;
    while (!boxes.empty()) {
        const Box b = boxes.back();
        boxes.pop_back();
        // Passing the limit abandons the pair entirely, including any seeds already gathered.
        if (++judged > kMostBoxes) {
            return;
        }
        if (!bothMayVanish(*e.field, *h.field, b)) {
            continue;
        }
        if (b.x1 - b.x0 <= smallestX && b.y1 - b.y0 <= smallestY) {
            seeds.push_back(b);
            continue;
        }
        // Only sides still wider than the smallest size are halved. A side that is already small
        // splits at its end, making half the parts empty, and those are dropped below; so a box
        // splits into 2 or 4 parts.
        const double mx = b.x1 - b.x0 > smallestX ? (b.x0 + b.x1) / 2 : b.x1;
        const double my = b.y1 - b.y0 > smallestY ? (b.y0 + b.y1) / 2 : b.y1;
        for (const Box& part : std::array<Box, 4>{{{b.x0, mx, b.y0, my}, {mx, b.x1, b.y0, my},
                                                    {b.x0, mx, my, b.y1}, {mx, b.x1, my, b.y1}}}) {
            if (part.x1 > part.x0 && part.y1 > part.y0) {
                boxes.push_back(part);
            }
        }
    }
    // The map Newton drives to (0, 0): both equations' values at the point.
    const auto both = [&](Vec p) { return Vec{e.field->valueAt(p.x, p.y), h.field->valueAt(p.x, p.y)}; };
    for (const Box& b : seeds) {
        const Vec start{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
        const std::optional<Vec> p = newton(both, start, {smallestX * 1e-4, smallestY * 1e-4});
        // A seed's result counts only within four smallest box sizes of the seed's centre.
        if (p && std::abs(p->x - start.x) <= 4 * smallestX && std::abs(p->y - start.y) <= 4 * smallestY) {
            out.add(e.row, h.row, p->x, p->y);
        }
    }
}

// Swapping relies on the enum order Function < Curve < Equation, so afterwards a's shape is never
// past b's and each mixed pair is handled in one order. Collector stores min and max rows, so the
// swap does not change how rows are recorded.
void pair(const CrossingRow& a, const CrossingRow& b, Collector& out)
{
    if (a.shape == Shape::Function && b.shape == Shape::Function) {
        return;
    }
    if (b.shape < a.shape) {
        pair(b, a, out);
        return;
    }
    if (a.shape == Shape::Function) {
        b.shape == Shape::Curve ? functionAndCurve(a, b, out) : functionAndEquation(a, b, out);
    } else if (a.shape == Shape::Curve) {
        b.shape == Shape::Curve ? twoCurves(a, b, out) : curveAndEquation(a, b, out);
    } else {
        twoEquations(a, b, out);
    }
}

}  // namespace

// Every unordered pair of rows is tried once, so the work grows with the square of the row count.
std::vector<KeyPoint> findCrossings(const std::vector<CrossingRow>& rows, const ExplorerView& view)
{
    std::vector<KeyPoint> points;
    Collector out(view, points);
    for (std::size_t a = 0; a < rows.size(); ++a) {
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
            pair(rows[a], rows[b], out);
        }
    }
    return points;
}

}  // namespace molan::explorer
