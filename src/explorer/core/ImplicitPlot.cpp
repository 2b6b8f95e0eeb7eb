/*
 * Draws the set where a field satisfies F = 0, F < 0 or F ≤ 0 on the view's pixels, in resumable
 * slices. A power-of-two quadtree over the window is processed breadth first: an interval bound on
 * each cell proves it full or free, or else splits it, and 2×2 blocks pass single pixels to point
 * sampling. A pixel is settled from its corner signs, then by a sub-interval-guided search over a
 * 17 × 17 lattice, then by a descent toward a touching zero. Pixel corners are cached in a hash
 * table shared by neighbours.
 */
#include "ImplicitPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace molan::explorer {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Points inside a pixel lie on a lattice of sixteenths; the finest cells are eighths.
constexpr int kLattice = 16;
// Lattice points per side: indexes 0 and 16 both lie on the pixel's edges.
constexpr int kLatticeSide = kLattice + 1;
// examine stops subdividing once a lattice cell is this many lattice steps wide.
constexpr int kDeepest = 2;
constexpr int kCrossingSteps = 8;
constexpr int kTouchSteps = 48;
// touches accepts a point whose |F| is at most this fraction of the largest |F| sampled on the
// pixel.
constexpr double kTouchRatio = 1e-8;

constexpr std::uint8_t kKnownFree = 1;  // no point of the cell satisfies the relation
constexpr std::uint8_t kKnownFull = 2;  // every point does

// Strict: a zero or NaN on either side never counts as opposite.
bool opposite(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

// Masks to the table size, which must therefore be a power of two; corner keeps its tables so.
std::size_t slotOf(std::uint64_t key, std::size_t slots)
{
    const std::uint64_t h = key * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h ^ (h >> 32)) & (slots - 1);
}

// The smallest power of two not below n: 1000 gives 1024.
int ceilPowerOfTwo(int n)
{
    int size = 1;
    while (size < n) {
        size *= 2;
    }
    return size;
}

}  // namespace

// The samples of one pixel on its lattice, and what the search for a touching zero starts from.
struct ImplicitPlot::PixelSamples {
    int px = 0;
    int py = 0;
    bool continuous = false;  // F proven continuous on the whole pixel
    // A value is known when its stamp is this pixel's, so nothing is cleared between pixels.
    std::uint32_t generation = 0;
    std::array<std::uint32_t, kLatticeSide * kLatticeSide> stamp{};
    std::array<double, kLatticeSide * kLatticeSide> value;
    // Set once examine reaches a cell of kDeepest width; bestU, bestV and bestF then hold the
    // finite sample with the smallest |F| seen there, in pixel coordinates.
    bool deepSurvivor = false;
    double bestU = 0.0;
    double bestV = 0.0;
    double bestF = kNaN;
    double scale = 0.0;  // the largest |F| sampled on the pixel
};

// The pixel size is read from the view once, here; plane coordinates still go through view_ on
// each evaluation.
ImplicitPlot::ImplicitPlot(const IntervalField& field, Relation relation, const ExplorerView& view)
    : field_(field), relation_(relation), view_(view), width_(view.widthPixels()), height_(view.heightPixels()),
      samples_(std::make_unique<PixelSamples>())
{
}

ImplicitPlot::~ImplicitPlot() = default;
ImplicitPlot::ImplicitPlot(ImplicitPlot&&) noexcept = default;

// None until the run finishes; finishCell clears each flag as soon as one settled cell lacks the
// matching known bit.
ViewProof ImplicitPlot::proof() const
{
    if (!finished_) {
        return ViewProof::None;
    }
    if (provenEverywhere_) {
        return ViewProof::Everywhere;
    }
    return provenNothing_ ? ViewProof::Nothing : ViewProof::None;
}

bool ImplicitPlot::nothingDrawn() const { return !drewSomething_; }

// Shades the whole window as inside and marks the plot finished and proven, without evaluating the
// field.
void ImplicitPlot::holdEverywhere()
{
    pixels_.assign(static_cast<std::size_t>(width_) * height_, static_cast<std::uint8_t>(PixelKind::Inside));
    started_ = true;
    finished_ = true;
    drewSomething_ = true;
    provenEverywhere_ = true;
}

bool ImplicitPlot::advance(std::int64_t work) { return run(work, std::nullopt); }

bool ImplicitPlot::advanceUntil(std::chrono::steady_clock::time_point deadline)
{
    return run(std::numeric_limits<std::int64_t>::max(), deadline);
}

bool ImplicitPlot::run(std::int64_t work, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    if (finished_) {
        return true;
    }
    if (!started_) {
        start();
    }
    // Cells still queued were marked Undecided at the end of the previous call. They are reset to
    // Empty first, so cells later found free do not keep that mark.
    if (pendingMarked_) {
        markPending(PixelKind::Empty);
        pendingMarked_ = false;
    }
    // At least one cell a call, so that calls with tiny budgets still end.
    work = std::max<std::int64_t>(work, 1);
    // The sum is formed only when it cannot overflow.
    const std::int64_t limit = work > std::numeric_limits<std::int64_t>::max() - work_ ? work : work_ + work;
    for (int cells = 0;; ++cells) {
        // When a level is used up, the queued children become the next level, so larger cells go
        // first; no children left means the plot is done.
        if (index_ == level_.size()) {
            if (next_.empty()) {
                finished_ = true;
                break;
            }
            level_.swap(next_);
            next_.clear();
            index_ = 0;
        }
        // The first cell of a call is always processed; the clock is read only on every fourth
        // cell.
        if (cells > 0 && (work_ >= limit || (deadline && cells % 4 == 0 && Clock::now() >= *deadline))) {
            break;
        }
        processCell(level_[index_++]);
    }
    // A finished plot releases its corner cache and queues; an unfinished one shows its remaining
    // cells as Undecided until the next call.
    if (finished_) {
        cornerKeys_ = {};
        cornerValues_ = {};
        level_ = {};
        next_ = {};
    } else {
        markPending(PixelKind::Undecided);
        pendingMarked_ = true;
    }
    return finished_;
}

void ImplicitPlot::start()
{
    started_ = true;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, static_cast<std::uint8_t>(PixelKind::Empty));
    // One root cell of power-of-two size covers the window, 1024 for 1000 × 700; parts past the
    // edges are clipped when the cell is processed.
    level_.push_back({0, 0, ceilPowerOfTwo(std::max(width_, height_)), 0});
}

void ImplicitPlot::fill(int x0, int y0, int x1, int y1, PixelKind kind)
{
    for (int y = y0; y < y1; ++y) {
        // Byte-wise row fill, so each PixelKind value must fit in one byte.
        std::memset(pixels_.data() + static_cast<std::size_t>(y) * width_ + x0, static_cast<int>(kind),
                    static_cast<std::size_t>(x1 - x0));
    }
    if (kind == PixelKind::Curve || kind == PixelKind::Inside) {
        drewSomething_ = true;
    }
}

void ImplicitPlot::markPending(PixelKind kind)
{
    auto mark = [&](const Cell& c) {
        fill(c.x, c.y, std::min(c.x + c.size, width_), std::min(c.y + c.size, height_), kind);
    };
    for (std::size_t i = index_; i < level_.size(); ++i) {
        mark(level_[i]);
    }
    for (const Cell& c : next_) {
        mark(c);
    }
}

void ImplicitPlot::finishCell(std::uint8_t known)
{
    // Each settled cell ANDs its known bits into the two whole-view flags.
    provenNothing_ = provenNothing_ && (known & kKnownFree) != 0;
    provenEverywhere_ = provenEverywhere_ && (known & kKnownFull) != 0;
}

BoxValue ImplicitPlot::interval(double px0, double py0, double px1, double py1)
{
    // An interval evaluation costs kIntervalWork, while a point sample costs one.
    work_ += kIntervalWork;
    const Interval x(view_.xAt(px0), view_.xAt(px1));
    // Screen rows grow downward, so the lower y bound comes from the bottom edge py1.
    const Interval y(view_.yAt(py1), view_.yAt(py0));
    BoxValue v = field_.valueOn(x, y);
    // A defined value with a NaN bound is widened to the whole line and marked partly defined, so
    // no NaN bound reaches judge.
    if (v.defined != Defined::Nowhere && (std::isnan(v.range.lower()) || std::isnan(v.range.upper()))) {
        v = BoxValue(Interval::whole(), Defined::Partly, false);
    }
    return v;
}

double ImplicitPlot::sample(double px, double py)
{
    ++work_;
    const double f = field_.valueAt(view_.xAt(px), view_.yAt(py));
    // Infinities become NaN as well, so every non-finite sample is handled alike by opposite and
    // the finiteness checks.
    return std::isfinite(f) ? f : kNaN;
}

double ImplicitPlot::corner(int px, int py)
{
    // Grows before the table passes half full, starting at 4096 slots and doubling, and reinserts
    // every key by linear probing.
    if (2 * (cornerCount_ + 1) > cornerKeys_.size()) {
        std::vector<std::uint64_t> keys(std::max<std::size_t>(4096, 2 * cornerKeys_.size()), 0);
        std::vector<double> values(keys.size());
        for (std::size_t i = 0; i < cornerKeys_.size(); ++i) {
            if (cornerKeys_[i] != 0) {
                std::size_t at = slotOf(cornerKeys_[i], keys.size());
                while (keys[at] != 0) {
                    at = (at + 1) & (keys.size() - 1);
                }
                keys[at] = cornerKeys_[i];
                values[at] = cornerValues_[i];
            }
        }
        cornerKeys_.swap(keys);
        cornerValues_.swap(values);
    }
    // The row goes in the high half and the column in the low; the + 1 keeps corner (0, 0) off key
    // 0, which marks an empty slot.
    const std::uint64_t key = (static_cast<std::uint64_t>(py) << 32 | static_cast<std::uint32_t>(px)) + 1;
    std::size_t at = slotOf(key, cornerKeys_.size());
    while (cornerKeys_[at] != 0) {
        if (cornerKeys_[at] == key) {
            return cornerValues_[at];
        }
        at = (at + 1) & (cornerKeys_.size() - 1);
    }
    cornerKeys_[at] = key;
    ++cornerCount_;
    return cornerValues_[at] = sample(px, py);
}

ImplicitPlot::Verdict ImplicitPlot::judge(const BoxValue& v, std::uint8_t inherited) const
{
    const bool nowhere = v.defined == Defined::Nowhere;
    const bool everywhere = v.defined == Defined::Everywhere;
    const double lo = v.range.lower();
    const double hi = v.range.upper();
    Verdict verdict;
    verdict.boundaryFree = !v.mayBeZero();
    verdict.free = verdict.boundaryFree;
    // For Equal, a cell is full only when F is defined everywhere on it and is exactly zero there.
    verdict.full = everywhere && lo == 0.0 && hi == 0.0;
    if (relation_ == Relation::Less) {
        // For Less, F ≥ 0 throughout, or F defined nowhere, rules the cell out. Example: [0, 3] is
        // free but may still hold the boundary F = 0, so the cell is not dropped and its children
        // inherit the free bit.
        verdict.free = nowhere || lo >= 0.0;
        verdict.full = everywhere && hi < 0.0;
    } else if (relation_ == Relation::LessOrEqual) {
        verdict.free = nowhere || lo > 0.0;
        verdict.full = everywhere && hi <= 0.0;
    }
    // Bits proven for an ancestor carry down to its children.
    verdict.known =
        static_cast<std::uint8_t>(inherited | (verdict.free ? kKnownFree : 0) | (verdict.full ? kKnownFull : 0));
    return verdict;
}

// Shades or drops a cell the interval decides; false when it cannot.
bool ImplicitPlot::decided(const Verdict& verdict, int x0, int y0, int x1, int y1)
{
    if (verdict.full) {
        fill(x0, y0, x1, y1, relation_ == Relation::Equal ? PixelKind::Curve : PixelKind::Inside);
        finishCell(verdict.known);
        return true;
    }
    if (verdict.free && verdict.boundaryFree) {
        finishCell(verdict.known);
        return true;
    }
    return false;
}

void ImplicitPlot::processCell(const Cell& cell)
{
    const int x1 = std::min(cell.x + cell.size, width_);
    const int y1 = std::min(cell.y + cell.size, height_);
    const BoxValue v = interval(cell.x, cell.y, x1, y1);
    const Verdict verdict = judge(v, cell.known);
    if (decided(verdict, cell.x, cell.y, x1, y1)) {
        return;
    }
    // Only a one-pixel window gives a root of size 1; every other single pixel arrives through
    // pixel.
    if (cell.size == 1) {
        startPixel(cell.x, cell.y);
        settlePixel(cell.x, cell.y, v, verdict);
        return;
    }
    // Quarters starting outside the window are skipped. Larger quarters wait for the next level,
    // while a 2×2 block settles its pixels at once, handing them its continuity proof and known
    // bits.
    const int half = cell.size / 2;
    for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{half, 0}, std::pair{0, half}, std::pair{half, half}}) {
        if (cell.x + dx >= width_ || cell.y + dy >= height_) {
            continue;
        }
        if (half > 1) {
            next_.push_back({cell.x + dx, cell.y + dy, half, verdict.known});
        } else {
            pixel(cell.x + dx, cell.y + dy, v.provesContinuous(), verdict.known);
        }
    }
}

void ImplicitPlot::startPixel(int px, int py)
{
    PixelSamples& s = *samples_;
    s.px = px;
    s.py = py;
    s.deepSurvivor = false;
    s.bestF = kNaN;
    s.scale = 0.0;
    // Bumping the generation invalidates all lattice values at once; on wraparound the stamps are
    // cleared so an old stamp cannot match.
    if (++s.generation == 0) {
        s.stamp.fill(0);
        s.generation = 1;
    }
}

// Most pixels on a curve show a sign change at once, and F proven continuous
// on the block around them makes it a zero: no interval of their own needed.
void ImplicitPlot::pixel(int px, int py, bool blockContinuous, std::uint8_t known)
{
    startPixel(px, py);
    if (crossesAtOnce(*samples_, blockContinuous)) {
        fill(px, py, px + 1, py + 1, PixelKind::Curve);
        finishCell(known);
        return;
    }
    const BoxValue v = interval(px, py, px + 1, py + 1);
    const Verdict verdict = judge(v, known);
    if (!decided(verdict, px, py, px + 1, py + 1)) {
        settlePixel(px, py, v, verdict);
    }
}

void ImplicitPlot::settlePixel(int px, int py, const BoxValue& v, const Verdict& verdict)
{
    PixelSamples& samples = *samples_;
    if (!verdict.boundaryFree && holdsCurvePoint(v, samples)) {
        fill(px, py, px + 1, py + 1, PixelKind::Curve);
    } else if (relation_ != Relation::Equal && !verdict.free) {
        // With no curve point found, an inequality pixel not proven free is shaded by the sign of
        // F at lattice point (8, 8), the pixel centre.
        const double centre = latticeValue(samples, kLattice / 2, kLattice / 2);
        if (relation_ == Relation::Less ? centre < 0.0 : centre <= 0.0) {
            fill(px, py, px + 1, py + 1, PixelKind::Inside);
        }
    }
    finishCell(verdict.known);
}

double ImplicitPlot::latticeValue(PixelSamples& s, int i, int j)
{
    const std::size_t at = static_cast<std::size_t>(j) * kLatticeSide + i;
    // Points on the pixel's corners (i and j each 0 or 16) come from the shared corner cache, so
    // (16, 0) is corner(px + 1, py); all other points are sampled.
    if (s.stamp[at] != s.generation) {
        s.stamp[at] = s.generation;
        s.value[at] = i % kLattice == 0 && j % kLattice == 0
                          ? corner(s.px + i / kLattice, s.py + j / kLattice)
                          : sample(s.px + i / double(kLattice), s.py + j / double(kLattice));
    }
    return s.value[at];
}

bool ImplicitPlot::holdsCurvePoint(const BoxValue& value, PixelSamples& s)
{
    s.continuous = value.provesContinuous();
    // examine must run first, because it sets deepSurvivor and the best point that touches starts
    // from.
    return examine(s, 0, 0, kLattice, value) || touches(s);
}

// The corners of a lattice cell in turn around it, then its centre.
std::array<std::pair<int, int>, 5> ImplicitPlot::cellPoints(int i0, int j0, int size)
{
    const int half = size / 2;
    return {{{i0, j0}, {i0 + size, j0}, {i0 + size, j0 + size}, {i0, j0 + size}, {i0 + half, j0 + half}}};
}

// Samples a lattice cell; true when one is 0 or two of opposite signs enclose a zero.
bool ImplicitPlot::sampleCell(PixelSamples& s, const std::array<std::pair<int, int>, 5>& points,
                              std::array<double, 5>& f, bool continuous)
{
    for (std::size_t k = 0; k < points.size(); ++k) {
        f[k] = latticeValue(s, points[k].first, points[k].second);
        if (f[k] == 0.0) {
            return true;
        }
        if (std::isfinite(f[k])) {
            s.scale = std::max(s.scale, std::abs(f[k]));
        }
    }
    static constexpr std::array<std::pair<std::size_t, std::size_t>, 8> kPairs{
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}}};
    // The four edges around the cell first, then the four spokes from its centre.
    for (const auto& [a, b] : kPairs) {
        if (opposite(f[a], f[b]) &&
            crossing(s.px + points[a].first / double(kLattice), s.py + points[a].second / double(kLattice), f[a],
                     s.px + points[b].first / double(kLattice), s.py + points[b].second / double(kLattice), f[b],
                     continuous)) {
            return true;
        }
    }
    return false;
}

// The corners alone, which neighbouring pixels share: a curve through the
// pixel nearly always leaves two of them on opposite sides.
bool ImplicitPlot::crossesAtOnce(PixelSamples& s, bool continuous)
{
    std::array<double, 4> f{};
    for (std::size_t k = 0; k < f.size(); ++k) {
        // k = 0..3 visits (0,0), (16,0), (16,16) and (0,16), so consecutive k are adjacent
        // corners.
        f[k] = latticeValue(s, k == 1 || k == 2 ? kLattice : 0, k >= 2 ? kLattice : 0);
        if (f[k] == 0.0) {
            return true;
        }
    }
    for (std::size_t k = 0; k < f.size(); ++k) {
        const std::size_t n = (k + 1) % f.size();
        const auto u = [&](std::size_t c) { return s.px + (c == 1 || c == 2 ? 1.0 : 0.0); };
        const auto v = [&](std::size_t c) { return s.py + (c >= 2 ? 1.0 : 0.0); };
        if (opposite(f[k], f[n]) && crossing(u(k), v(k), f[k], u(n), v(n), f[n], continuous)) {
            return true;
        }
    }
    return false;
}

// One cell of the pixel's lattice, size lattice steps wide, whose interval may hold 0.
bool ImplicitPlot::examine(PixelSamples& s, int i0, int j0, int size, const BoxValue& value)
{
    const int half = size / 2;
    const std::array<std::pair<int, int>, 5> points = cellPoints(i0, j0, size);
    std::array<double, 5> f{};
    if (sampleCell(s, points, f, value.provesContinuous())) {
        return true;
    }
    auto u = [&](std::size_t k) { return s.px + points[k].first / double(kLattice); };
    auto v = [&](std::size_t k) { return s.py + points[k].second / double(kLattice); };
    if (size == kDeepest) {
        s.deepSurvivor = true;
        for (std::size_t k = 0; k < points.size(); ++k) {
            // The negated test lets the first finite sample replace the initial NaN bestF.
            if (std::isfinite(f[k]) && !(std::abs(f[k]) >= std::abs(s.bestF))) {
                s.bestF = f[k];
                s.bestU = u(k);
                s.bestV = v(k);
            }
        }
        return false;
    }
    // Each quarter gets its own interval, and only quarters that may hold zero are searched, with
    // their own continuity proof; sizes run 16, 8, 4, 2.
    for (const auto& [di, dj] : {std::pair{0, 0}, std::pair{half, 0}, std::pair{0, half}, std::pair{half, half}}) {
        const double left = s.px + (i0 + di) / double(kLattice);
        const double top = s.py + (j0 + dj) / double(kLattice);
        const double step = half / double(kLattice);
        const BoxValue quarter = interval(left, top, left + step, top + step);
        if (quarter.mayBeZero() && examine(s, i0 + di, j0 + dj, half, quarter)) {
            return true;
        }
    }
    return false;
}

// a and b on opposite sides of 0. With F continuous between them there is a
// zero; else it is bisected, and a zero rather than a pole or a jump makes
// |F| shrink toward it.
bool ImplicitPlot::crossing(double ua, double va, double fa, double ub, double vb, double fb, bool continuous)
{
    // Continuity plus opposite signs yields a zero by the intermediate value theorem.
    if (continuous) {
        return true;
    }
    const double start = std::max(std::abs(fa), std::abs(fb));
    for (int k = 0; k < kCrossingSteps; ++k) {
        const double um = (ua + ub) / 2.0;
        const double vm = (va + vb) / 2.0;
        const double fm = sample(um, vm);
        if (fm == 0.0) {
            return true;
        }
        // A non-finite midpoint indicates a pole or gap rather than a zero.
        if (!std::isfinite(fm)) {
            return false;
        }
        if ((fm < 0.0) == (fa < 0.0)) {
            ua = um;
            va = vm;
            fa = fm;
        } else {
            ub = um;
            vb = vm;
            fb = fm;
        }
    }
    // Example: for F linear along the segment, the bracket halves each step, so after 8 steps both
    // ends lie within 2 × start / 256, under start / 4; near a pole the ends grow instead.
    return std::max(std::abs(fa), std::abs(fb)) <= start / 4.0;
}

// A curve F touches without changing sign: search down |F| by steps along
// the axes, halving the step where none helps, and give up once |F| stops
// falling (the smallest |F| is not 0, or lies in a neighbouring pixel).
bool ImplicitPlot::touches(PixelSamples& s)
{
    // Requires a deepest-level start point, a positive sampled scale and a finite best value.
    if (!s.deepSurvivor || !(s.scale > 0.0) || !std::isfinite(s.bestF)) {
        return false;
    }
    double u = s.bestU;
    double v = s.bestV;
    double f = s.bestF;
    double step = 1.0 / kLattice;
    std::array<double, 3> atHalvings{kNaN, kNaN, kNaN};
    int halvings = 0;
    for (int k = 0; k < kTouchSteps; ++k) {
        bool moved = false;
        for (const auto& [du, dv] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            // Moves are clamped to the pixel, and a move the clamp cancels is skipped.
            const double nu = std::clamp(u + du * step, double(s.px), s.px + 1.0);
            const double nv = std::clamp(v + dv * step, double(s.py), s.py + 1.0);
            if (nu == u && nv == v) {
                continue;
            }
            const double fn = sample(nu, nv);
            if (fn == 0.0) {
                return true;
            }
            if (!std::isfinite(fn)) {
                continue;
            }
            if (opposite(f, fn)) {
                if (crossing(u, v, f, nu, nv, fn, s.continuous)) {
                    return true;
                }
                continue;
            }
            // The first direction that lowers |F| is taken, and the next sweep uses the same step.
            if (std::abs(fn) < std::abs(f)) {
                u = nu;
                v = nv;
                f = fn;
                moved = true;
                break;
            }
        }
        if (!moved) {
            // atHalvings holds |F| at the last three halvings; once three exist, the search stops
            // when |F| has not at least halved since three halvings ago.
            const double before = atHalvings[static_cast<std::size_t>(halvings % 3)];
            if (halvings >= 3 && std::abs(f) > before / 2.0) {
                break;
            }
            atHalvings[static_cast<std::size_t>(halvings % 3)] = std::abs(f);
            ++halvings;
            step /= 2.0;
        }
    }
    // Example: with a largest sampled |F| of 4, a point counts as touching when its |F| ≤ 4e-8.
    return std::abs(f) <= kTouchRatio * s.scale;
}

}  // namespace molan::explorer
