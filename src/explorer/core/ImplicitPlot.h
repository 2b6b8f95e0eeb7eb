#pragma once
// Equations F(x, y) = 0 and inequalities F(x, y) < 0, F(x, y) ≤ 0 drawn on
// the view's pixels (a reader brings every relation to one of these forms:
// G = H as G − H = 0, G > H as H − G < 0).
//
// The view is cut into square cells, split in four down to single pixels.
// A cell is dropped only when F's interval on it proves that no point of the
// curve is there (0 not in the interval, or F defined nowhere); a cell whose
// interval proves the inequality at every point is shaded whole. A pixel that
// survives is drawn only when a point of the curve is found in it:
//   - a sample (corners, centre) where F is exactly 0;
//   - two samples of opposite signs, with F proven continuous on the pixel
//     (so a zero lies between them), or, where it may not be (a pole, a jump),
//     with |F| shrinking as the sign change is bisected;
//   - else the pixel is cut into quarters down to 1/8 pixel, each kept by
//     the same interval test and sampled the same way (thin ovals);
//   - else, where a 1/8-pixel cell still survives, a short search for the
//     smallest |F| that reaches 10⁻⁸ of |F|'s size on the pixel (curves F
//     only touches, as x² + y² = 0 at its one point or (x − y)² = 0).
// So every drawn pixel holds a point of the curve found by sampling, and
// none where the intervals prove there is none.
//
// Pixels in a 2 × 2 block that survives are first tried at their corners,
// which neighbours share: a sign change there with F proven continuous on the
// block draws the pixel without an interval of its own.
//
// The work is counted (one per point evaluation, kIntervalWork per interval
// evaluation); advance() stops at a budget of work, advanceUntil() at a time,
// leaving the cells not yet decided marked Undecided: a first picture at
// once, finer ones as they are called again. No cell costs more than about
// kCellWork, so either bounds the time whatever F is.
//
//   x² + y² − 4 on the Home view  -> a ring of Curve pixels of radius 100 px
//   x² − y < 0                     -> Inside above the parabola, Curve on it
//   x² + y² + 1 = 0               -> no pixel; proof() == ViewProof::Nothing

#include "ExplorerView.h"
#include "IntervalArithmetic.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace molan::explorer {

// F as the reader compiles it. Both must describe the same function.
class IntervalField {
public:
    virtual ~IntervalField() = default;
    // An enclosure of F on the box x × y, and where in the box F is defined.
    virtual BoxValue valueOn(const Interval& x, const Interval& y) const = 0;
    // F at a point; NaN where F is undefined.
    virtual double valueAt(double x, double y) const = 0;
};

enum class Relation { Equal, Less, LessOrEqual };  // F = 0, F < 0, F ≤ 0

// One byte a pixel. A renderer can hand the bytes to an 8-bit indexed image
// with one colour per kind: Curve in the row's colour, Inside shaded (the
// curve of a strict inequality dashed), Undecided as it likes (coarse cells
// of a picture still in progress), Empty transparent.
enum class PixelKind : std::uint8_t { Empty = 0, Curve = 1, Inside = 2, Undecided = 3 };

// What the intervals prove about the relation on the whole view: that no
// point of the view satisfies it, or that every point does. None when
// unproven (see nothingDrawn() for what the picture shows).
enum class ViewProof { None, Nothing, Everywhere };

inline constexpr std::int64_t kIntervalWork = 3;
inline constexpr std::int64_t kCellWork = 40000;
// Enough for every curve of the tests and benchmarks on a 1000 × 700 view.
inline constexpr std::int64_t kFullPictureWork = 20'000'000;

class ImplicitPlot {
public:
    // The field must outlive the plot. Nothing is computed until advance().
    ImplicitPlot(const IntervalField& field, Relation relation, const ExplorerView& view);
    ~ImplicitPlot();
    ImplicitPlot(ImplicitPlot&&) noexcept;

    using Clock = std::chrono::steady_clock;

    // Works until done or until about `work` more units are spent; true when done.
    bool advance(std::int64_t work);
    // The same until a time: a first picture for a redraw, finer ones on later calls.
    bool advanceUntil(Clock::time_point deadline);
    bool finished() const { return finished_; }
    // What exact algebra proved beforehand: the relation holds at every point.
    // The picture is then shaded whole and finished.
    void holdEverywhere();

    int width() const { return width_; }
    int height() const { return height_; }
    // Row-major, width() × height() PixelKind values; row 0 is the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    PixelKind at(int x, int y) const
    {
        return static_cast<PixelKind>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
    }

    // Meaningful once finished().
    ViewProof proof() const;
    bool nothingDrawn() const;
    std::int64_t workDone() const { return work_; }

private:
    struct Cell {
        int x;
        int y;
        int size;
        std::uint8_t known;  // proofs inherited from the cells around it
    };
    struct PixelSamples;

    struct Verdict {
        std::uint8_t known = 0;
        bool full = false;          // every point satisfies the relation
        bool free = false;          // none does
        bool boundaryFree = false;  // F is nowhere 0
    };

    bool run(std::int64_t work, std::optional<Clock::time_point> deadline);
    void start();
    void processCell(const Cell& cell);
    Verdict judge(const BoxValue& value, std::uint8_t inherited) const;
    bool decided(const Verdict& verdict, int x0, int y0, int x1, int y1);
    void startPixel(int px, int py);
    void pixel(int px, int py, bool blockContinuous, std::uint8_t known);
    void settlePixel(int px, int py, const BoxValue& value, const Verdict& verdict);
    static std::array<std::pair<int, int>, 5> cellPoints(int i0, int j0, int size);
    bool sampleCell(PixelSamples& s, const std::array<std::pair<int, int>, 5>& points, std::array<double, 5>& f,
                    bool continuous);
    bool crossesAtOnce(PixelSamples& s, bool continuous);
    void finishCell(std::uint8_t known);
    void fill(int x0, int y0, int x1, int y1, PixelKind kind);
    void markPending(PixelKind kind);
    BoxValue interval(double px0, double py0, double px1, double py1);
    double sample(double px, double py);
    double corner(int px, int py);
    double latticeValue(PixelSamples& s, int i, int j);
    bool holdsCurvePoint(const BoxValue& value, PixelSamples& samples);
    bool examine(PixelSamples& s, int i0, int j0, int size, const BoxValue& value);
    bool crossing(double ua, double va, double fa, double ub, double vb, double fb, bool continuous);
    bool touches(PixelSamples& s);

    const IntervalField& field_;
    Relation relation_;
    ExplorerView view_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    // F at the pixel corners sampled so far, by open addressing on (x, y) + 1.
    std::vector<std::uint64_t> cornerKeys_;
    std::vector<double> cornerValues_;
    std::size_t cornerCount_ = 0;
    std::vector<Cell> level_;
    std::vector<Cell> next_;
    std::size_t index_ = 0;
    std::int64_t work_ = 0;
    bool started_ = false;
    std::unique_ptr<PixelSamples> samples_;
    bool finished_ = false;
    bool pendingMarked_ = false;
    bool drewSomething_ = false;
    bool provenNothing_ = true;
    bool provenEverywhere_ = true;
};

}  // namespace molan::explorer
