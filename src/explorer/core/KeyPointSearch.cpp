#include "KeyPointSearch.h"

#include "Refinement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace molan::explorer {
namespace {

// A zero's refined values must be this much smaller than the grid's around it.
constexpr double kZeroShrink = 1e-3;
// A turning value this small beside its neighbours touches zero.
constexpr double kTouchRatio = 1e-9;
// Key points of one function closer than this part of a grid step are one.
constexpr double kSameFraction = 1e-3;
constexpr double kSlopeStepFraction = 1e-4;
// A turn of a difference whose sample lies within this many of its steps from 0 may touch 0.
constexpr double kTouchingCandidate = 4.0;
constexpr double kContinuityStepFraction = 1e-3;

struct Grid {
    double first = 0.0;
    double last = 0.0;
    int intervals = 2;
    int cap = kMaxCandidatesPerCurve;  // brackets refined per kind and curve
    int* skipped = nullptr;            // counts the brackets left unrefined

    double x(int i) const { return i == intervals ? last : first + (last - first) * i / intervals; }
    double spacing() const { return (last - first) / intervals; }
    double middle() const { return first + (last - first) / 2.0; }
};

struct Curve {
    const RealFunction& f;
    const std::vector<double>& ys;
};

struct Turn {
    double x = 0.0;
    double y = 0.0;
    bool isMaximum = false;
};

struct Features {
    std::vector<double> zeros;
    std::vector<Turn> turns;
    std::vector<double> asymptotes;
};

// At most grid.cap candidates, those whose grid x is nearest the middle.
template <typename XOf>
void keepNearestMiddle(std::vector<int>& indexes, const Grid& grid, XOf xOf)
{
    if (static_cast<int>(indexes.size()) > grid.cap) {
        const double mid = grid.middle();
        std::nth_element(indexes.begin(), indexes.begin() + grid.cap, indexes.end(),
                         [&](int a, int b) { return std::abs(xOf(a) - mid) < std::abs(xOf(b) - mid); });
        *grid.skipped += static_cast<int>(indexes.size()) - grid.cap;
        indexes.resize(grid.cap);
    }
}

std::vector<int> nearestMiddle(std::vector<int> indexes, const Grid& grid)
{
    keepNearestMiddle(indexes, grid, [&grid](int i) { return grid.x(i); });
    return indexes;
}

bool signsDiffer(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

double atLeastUlps(double step, double x)
{
    return std::max(step, 64.0 * std::abs(x) * std::numeric_limits<double>::epsilon());
}

bool poleBeside(const RealFunction& f, double lo, double hi, double reach)
{
    return growsWithoutBound(f, lo, -1.0, reach) || growsWithoutBound(f, hi, 1.0, reach);
}

void addSignChanges(const Curve& c, const Grid& g, bool lookForPoles, Features& out)
{
    std::vector<int> brackets;
    for (int i = 0; i < g.intervals; ++i) {
        if (isDefined(c.ys[i]) && isDefined(c.ys[i + 1]) && signsDiffer(c.ys[i], c.ys[i + 1])) {
            brackets.push_back(i);
        }
    }
    for (const int i : nearestMiddle(std::move(brackets), g)) {
        const Bracket b = bisectSignChange(c.f, {g.x(i), g.x(i + 1), c.ys[i], c.ys[i + 1]});
        if (b.lo == b.hi) {
            if (b.yLo == 0.0) {
                out.zeros.push_back(b.lo);
            } else if (lookForPoles && poleBeside(c.f, b.lo, b.hi, g.spacing())) {
                out.asymptotes.push_back(b.lo);
            }
            continue;
        }
        const double gridSize = std::max(std::abs(c.ys[i]), std::abs(c.ys[i + 1]));
        if (std::max(std::abs(b.yLo), std::abs(b.yHi)) <= kZeroShrink * gridSize) {
            out.zeros.push_back(std::abs(b.yLo) <= std::abs(b.yHi) ? b.lo : b.hi);
        } else if (lookForPoles && poleBeside(c.f, b.lo, b.hi, g.spacing())) {
            out.asymptotes.push_back(std::abs(b.yLo) >= std::abs(b.yHi) ? b.lo : b.hi);
        }
    }
}

// Samples that are exactly 0 with a non-zero neighbour (a curve lying on the
// axis has no zeros to list), and range ends that are 0 up to rounding.
void addZeroSamples(const Curve& c, const Grid& g, Features& out)
{
    for (int i = 0; i <= g.intervals; ++i) {
        if (c.ys[i] != 0.0) {
            continue;
        }
        const bool flatLeft = i == 0 || c.ys[i - 1] == 0.0;
        const bool flatRight = i == g.intervals || c.ys[i + 1] == 0.0;
        if (!(flatLeft && flatRight)) {
            out.zeros.push_back(g.x(i));
        }
    }
    for (const auto& [end, inner] : {std::pair{0, 1}, std::pair{g.intervals, g.intervals - 1}}) {
        const double y = c.ys[end];
        if (isDefined(y) && y != 0.0 && isDefined(c.ys[inner]) && !signsDiffer(y, c.ys[inner]) &&
            std::abs(y) <= kTouchRatio * std::abs(c.ys[inner])) {
            out.zeros.push_back(g.x(end));
        }
    }
}

// One turning candidate: y rises to samples i..j (equal, at most two) and falls after, or the reverse.
void refineTurn(const Curve& c, const Grid& g, int i, int j, double sense, bool lookForPoles, Features& out)
{
    const double lo = g.x(i - 1);
    const double hi = g.x(j + 1);
    const double peak = goldenPeak(c.f, lo, hi, sense);
    const double peakY = c.f(peak);
    const double h = atLeastUlps(g.spacing() * kContinuityStepFraction, peak);
    const double left = c.f(peak - h);
    const double right = c.f(peak + h);
    const double gridChange = std::max(std::abs(c.ys[i] - c.ys[i - 1]), std::abs(c.ys[j] - c.ys[j + 1]));
    const bool continuous = isDefined(peakY) && isDefined(left) && isDefined(right) &&
                            std::abs(left - peakY) <= 0.5 * gridChange && std::abs(right - peakY) <= 0.5 * gridChange;
    const double beside = std::max(std::abs(c.ys[i - 1]), std::abs(c.ys[j + 1]));
    if (!continuous) {
        if (isDefined(peakY) && std::abs(peakY) <= kTouchRatio * beside) {
            out.zeros.push_back(peak);  // reached at a jump, as x − floor x is at whole x
        } else if (lookForPoles && poleBeside(c.f, peak, peak, g.spacing())) {
            out.asymptotes.push_back(peak);
        }
        return;
    }
    double x = slopeTurn(c.f, lo, hi, sense, atLeastUlps(g.spacing() * kSlopeStepFraction, peak));
    double y = c.f(x);
    if (!isDefined(y) || sense * (peakY - y) > kZeroShrink * gridChange) {
        x = peak;
        y = peakY;
    }
    out.turns.push_back({x, y, sense > 0.0});
    if (std::abs(y) <= kTouchRatio * beside) {
        out.zeros.push_back(x);
    }
}

void addTurns(const Curve& c, const Grid& g, bool lookForPoles, Features& out)
{
    struct Candidate {
        int i;
        int j;
        double sense;
    };
    std::vector<Candidate> candidates;
    for (int i = 1; i < g.intervals; ++i) {
        const double before = c.ys[i - 1];
        const double y = c.ys[i];
        if (!isDefined(before) || !isDefined(y) || before == y) {
            continue;
        }
        int j = i;
        if (j + 1 < g.intervals && c.ys[j + 1] == y) {
            ++j;  // a peak can fall between two samples of equal height
        }
        const double after = c.ys[j + 1];
        if (!isDefined(after) || after == y) {
            continue;  // a plateau (floor x) turns nowhere
        }
        // Between two curves only a turn of their difference that nearly
        // reaches 0 can be a touching intersection; the others need no refining.
        const double change = std::max(std::abs(y - before), std::abs(after - y));
        if (!lookForPoles && std::abs(y) > kTouchingCandidate * change) {
            continue;
        }
        if (before < y && after < y) {
            candidates.push_back({i, j, 1.0});
        } else if (before > y && after > y) {
            candidates.push_back({i, j, -1.0});
        }
    }
    std::vector<int> starts;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        starts.push_back(static_cast<int>(k));
    }
    keepNearestMiddle(starts, g, [&](int k) { return g.x(candidates[k].i); });
    for (const int k : starts) {
        refineTurn(c, g, candidates[k].i, candidates[k].j, candidates[k].sense, lookForPoles, out);
    }
}

// Where f stops at an undefined stretch: a zero there (√x at 0), or an asymptote.
void addEdge(const Curve& c, double edge, double dir, const Grid& g, int neighbour, bool& grows, Features& out)
{
    const double y = c.f(edge);
    if (isDefined(y) && std::abs(y) <= kTouchRatio * std::abs(c.ys[neighbour])) {
        out.zeros.push_back(edge);
    }
    grows = growsWithoutBound(c.f, edge, dir, g.spacing());
}

// Each undefined stretch of samples: does |f| grow without bound toward its edges?
void addUndefinedEdges(const Curve& c, const Grid& g, Features& out)
{
    std::vector<int> starts;
    for (int i = 0; i <= g.intervals; ++i) {
        if (!isDefined(c.ys[i]) && (i == 0 || isDefined(c.ys[i - 1]))) {
            starts.push_back(i);
        }
    }
    for (const int i : nearestMiddle(std::move(starts), g)) {
        int j = i;
        while (j < g.intervals && !isDefined(c.ys[j + 1])) {
            ++j;
        }
        const bool hasLeft = i > 0;
        const bool hasRight = j < g.intervals;
        const double left = hasLeft ? definedEdge(c.f, g.x(i - 1), g.x(i)) : 0.0;
        const double right = hasRight ? definedEdge(c.f, g.x(j + 1), g.x(j)) : 0.0;
        bool growsLeft = false;
        bool growsRight = false;
        if (hasLeft) {
            addEdge(c, left, -1.0, g, i - 1, growsLeft, out);
        }
        if (hasRight) {
            addEdge(c, right, 1.0, g, j + 1, growsRight, out);
        }
        if (i == j && hasLeft && hasRight && (growsLeft || growsRight)) {
            out.asymptotes.push_back(left + (right - left) / 2.0);
            continue;
        }
        if (growsLeft) {
            out.asymptotes.push_back(left);
        }
        if (growsRight) {
            out.asymptotes.push_back(right);
        }
    }
}

void dropNearDuplicates(std::vector<double>& xs, double apart)
{
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [apart](double a, double b) { return b - a <= apart; }), xs.end());
}

Features featuresOf(const Curve& c, const Grid& g, bool whole)
{
    Features out;
    addSignChanges(c, g, whole, out);
    addZeroSamples(c, g, out);
    addTurns(c, g, whole, out);
    if (whole) {
        addUndefinedEdges(c, g, out);
    }
    dropNearDuplicates(out.zeros, g.spacing() * kSameFraction);
    dropNearDuplicates(out.asymptotes, g.spacing());
    return out;
}

std::vector<double> samplesOf(const RealFunction& f, const Grid& g)
{
    std::vector<double> ys(static_cast<std::size_t>(g.intervals) + 1);
    for (int i = 0; i <= g.intervals; ++i) {
        const double y = f(g.x(i));
        ys[i] = isDefined(y) ? y : std::numeric_limits<double>::quiet_NaN();
    }
    return ys;
}

void addOwnPoints(const ExploredFunction& fn, const Features& found, const Grid& g, std::vector<KeyPoint>& out)
{
    for (const double x : found.zeros) {
        out.push_back({KeyPointKind::Zero, fn.row, -1, x, 0.0});
    }
    for (const Turn& t : found.turns) {
        out.push_back({t.isMaximum ? KeyPointKind::Maximum : KeyPointKind::Minimum, fn.row, -1, t.x, t.y});
    }
    if (g.first <= 0.0 && g.last >= 0.0) {
        const double y = fn.value(0.0);
        if (isDefined(y)) {
            out.push_back({KeyPointKind::YIntercept, fn.row, -1, 0.0, y});
        }
    }
    for (const double x : found.asymptotes) {
        out.push_back({KeyPointKind::Asymptote, fn.row, -1, x, 0.0});
    }
}

void addIntersections(const ExploredFunction& a, const std::vector<double>& ysA, const ExploredFunction& b,
                      const std::vector<double>& ysB, const Grid& g, std::vector<KeyPoint>& out)
{
    const RealFunction gap = [&](double x) { return a.value(x) - b.value(x); };
    std::vector<double> gaps(ysA.size());
    for (std::size_t i = 0; i < ysA.size(); ++i) {
        gaps[i] = ysA[i] - ysB[i];
    }
    Features found = featuresOf({gap, gaps}, g, false);
    for (const double x : found.zeros) {
        const double y = a.value(x);
        if (isDefined(y)) {
            out.push_back({KeyPointKind::Intersection, a.row, b.row, x, y});
        }
    }
}

}  // namespace

std::vector<KeyPoint> findKeyPoints(const std::vector<ExploredFunction>& functions, double xMin, double xMax,
                                    int gridIntervals, int* unrefined)
{
    std::vector<KeyPoint> points;
    int skipped = 0;
    if (unrefined) {
        *unrefined = 0;
    }
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !(xMax > xMin) || !std::isfinite(xMax - xMin)) {
        return points;
    }
    // The functions and every pair share one budget of refinements.
    const int curves = static_cast<int>(functions.size() * (functions.size() + 1) / 2);
    const int cap = std::clamp(kRefinementBudget / std::max(curves, 1), kFewestCandidatesPerCurve, kMaxCandidatesPerCurve);
    const Grid grid{xMin, xMax, std::clamp(gridIntervals, 2, kMaxGridIntervals), cap, &skipped};
    std::vector<std::vector<double>> samples;
    samples.reserve(functions.size());
    for (const ExploredFunction& fn : functions) {
        samples.push_back(samplesOf(fn.value, grid));
        addOwnPoints(fn, featuresOf({fn.value, samples.back()}, grid, true), grid, points);
    }
    for (std::size_t a = 0; a < functions.size(); ++a) {
        for (std::size_t b = a + 1; b < functions.size(); ++b) {
            addIntersections(functions[a], samples[a], functions[b], samples[b], grid, points);
        }
    }
    if (unrefined) {
        *unrefined = skipped;
    }
    return points;
}

}  // namespace molan::explorer
