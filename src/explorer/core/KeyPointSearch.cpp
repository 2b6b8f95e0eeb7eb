#include "KeyPointSearch.h"

#include "Refinement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace molan::explorer {
namespace {

// A turning value this small beside its neighbours touches zero.
constexpr double kTouchRatio = 1e-9;
// Key points of one function closer than this part of a grid step are one.
constexpr double kSameFraction = 1e-3;
// The slope of a smooth turn is taken over points this part of a grid step apart.
constexpr double kSlopeStepFraction = 0.1;
// A turn found from the slope must be as high as golden section's to this many
// units in the last place; one that is not lies at a kink, where golden section is right.
constexpr double kTurnAgreementUlps = 64.0;
// Values that differ by at most this many units in the last place are level:
// sin²x + cos²x wobbles about 1 by rounding alone.
constexpr double kLevelUlps = 1024.0;
// A stretch of at least this many level samples is flat when its changes turn
// back (or stop) at least once every kLevelTurnSpacing samples, as rounding
// noise does and no curve that rises or falls there.
constexpr int kLevelRun = 8;
constexpr int kLevelTurnSpacing = 4;
// A turn of a difference whose sample lies within this many of its steps from 0 may touch 0.
constexpr double kTouchingCandidate = 4.0;
constexpr double kContinuityStepFraction = 1e-3;
// The first look beside a pole is this part of a grid step away from it.
constexpr double kBesidePoleFraction = 1e-12;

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
    // The size whose rounding limits f at x: |f| for a function, the larger
    // row for the difference of two.
    RealFunction size;
    std::vector<char> flat = {};  // samples on a stretch where f is constant up to rounding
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

// At most grid.cap candidates, those whose grid x is nearest the middle;
// the others count as unrefined brackets when they are ones.
template <typename T, typename XOf>
void keepNearestMiddle(std::vector<T>& candidates, const Grid& grid, XOf xOf, bool countLeftOut = true)
{
    if (static_cast<int>(candidates.size()) > grid.cap) {
        const double mid = grid.middle();
        std::nth_element(candidates.begin(), candidates.begin() + grid.cap, candidates.end(),
                         [&](const T& a, const T& b) { return std::abs(xOf(a) - mid) < std::abs(xOf(b) - mid); });
        if (countLeftOut) {
            *grid.skipped += static_cast<int>(candidates.size()) - grid.cap;
        }
        candidates.resize(grid.cap);
    }
}

std::vector<int> nearestMiddle(std::vector<int> indexes, const Grid& grid)
{
    keepNearestMiddle(indexes, grid, [&grid](int i) { return grid.x(i); });
    return indexes;
}

bool signsDiffer(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

double levelTolerance(double size) { return kLevelUlps * std::numeric_limits<double>::epsilon() * size; }

// The samples on stretches where level(i) holds for a run of samples and the
// values only wobble there: the rows coincide, or the function is constant,
// with rounding noise at most; no isolated point lies on such a stretch.
template <typename Level>
std::vector<char> flatStretches(const std::vector<double>& values, Level level)
{
    std::vector<char> flat(values.size(), 0);
    const int count = static_cast<int>(values.size());
    for (int start = 0; start < count;) {
        if (!level(start)) {
            ++start;
            continue;
        }
        int end = start;
        while (end + 1 < count && level(end + 1)) {
            ++end;
        }
        int turns = 0;
        for (int k = start + 2; k <= end; ++k) {
            const double before = values[k - 1] - values[k - 2];
            const double after = values[k] - values[k - 1];
            turns += after == 0.0 || !(before * after > 0.0);
        }
        const int length = end - start + 1;
        if (length >= kLevelRun && turns >= std::max(2, length / kLevelTurnSpacing)) {
            std::fill(flat.begin() + start, flat.begin() + end + 1, 1);
        }
        start = end + 1;
    }
    return flat;
}

double atLeastUlps(double step, double x)
{
    return std::max(step, 64.0 * std::abs(x) * std::numeric_limits<double>::epsilon());
}

bool poleBeside(const RealFunction& f, double lo, double hi, double reach)
{
    return growsWithoutBound(f, lo, -1.0, reach) || growsWithoutBound(f, hi, 1.0, reach);
}

// A zero in the bracket, whose ends' values have opposite signs: where
// bisection narrows to neighbouring doubles whose values are far below the
// ends', or else lands on 0 or narrows to any values, if f is seen to cross
// 0 there. Otherwise, with lookForPoles, an asymptote when |f| grows there.
void addSignChange(const Curve& c, const Grid& g, Bracket start, bool lookForPoles, Features& out)
{
    const Bracket b = bisectSignChange(c.f, start);
    if (b.lo == b.hi && !isDefined(b.yLo)) {
        if (lookForPoles && poleBeside(c.f, b.lo, b.hi, g.spacing())) {
            out.asymptotes.push_back(b.lo);
        }
        return;
    }
    const double x = std::abs(b.yLo) <= std::abs(b.yHi) ? b.lo : b.hi;
    const double ends = std::min(std::abs(start.yLo), std::abs(start.yHi));
    const bool resolved = b.lo != b.hi && std::max(std::abs(b.yLo), std::abs(b.yHi)) <= kTouchRatio * ends;
    if (resolved || crossesZero(c.f, start, x, g.spacing())) {
        out.zeros.push_back(x);
    } else if (b.lo != b.hi && lookForPoles && poleBeside(c.f, b.lo, b.hi, g.spacing())) {
        out.asymptotes.push_back(std::abs(b.yLo) >= std::abs(b.yHi) ? b.lo : b.hi);
    }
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
        addSignChange(c, g, {g.x(i), g.x(i + 1), c.ys[i], c.ys[i + 1]}, lookForPoles, out);
    }
}

// Beside a pole at x the curve may cross 0 between the pole and the nearest
// sample, unseen by the grid (1/x − 1000 at 0.001): compare the sign just
// beside the pole with that sample's on each side.
void addCrossingsBesidePole(const Curve& c, const Grid& g, double pole, Features& out)
{
    if (!(pole > g.first && pole < g.last)) {
        return;
    }
    const int k = std::clamp(static_cast<int>(std::floor((pole - g.first) / g.spacing())), 0, g.intervals);
    int left = k;
    while (left > 0 && !(g.x(left) < pole)) {
        --left;
    }
    int right = k;
    while (right < g.intervals && !(g.x(right) > pole)) {
        ++right;
    }
    for (const auto& [sample, dir] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        const double sampleX = g.x(sample);
        const double sampleY = c.ys[sample];
        if (!isDefined(sampleY) || !(dir * (sampleX - pole) > 0.0)) {
            continue;
        }
        // The nearest point beside the pole where f has a value.
        double beside = NAN;
        double besideY = NAN;
        for (double d = atLeastUlps(g.spacing() * kBesidePoleFraction, pole); d < std::abs(sampleX - pole); d *= 10.0) {
            beside = pole + dir * d;
            besideY = c.f(beside);
            if (isDefined(besideY)) {
                break;
            }
        }
        if (isDefined(besideY) && signsDiffer(besideY, sampleY)) {
            const Bracket b =
                dir > 0.0 ? Bracket{beside, sampleX, besideY, sampleY} : Bracket{sampleX, beside, sampleY, besideY};
            addSignChange(c, g, b, false, out);
        }
    }
}

// Samples that are exactly 0 where f does not stay 0 (a curve lying on the
// axis, or floor x on 0 ≤ x < 1, has no zeros to list), and range ends that
// are 0 up to rounding.
void addZeroSamples(const Curve& c, const Grid& g, Features& out)
{
    for (int i = 0; i <= g.intervals; ++i) {
        if (c.ys[i] == 0.0 && isolatedZero(c.f, g.x(i), g.spacing())) {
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
        if (isDefined(peakY) && std::abs(peakY) <= kTouchRatio * beside && isolatedZero(c.f, peak, g.spacing())) {
            out.zeros.push_back(peak);  // reached at a jump, as x − floor x is at whole x
        } else if (lookForPoles && poleBeside(c.f, peak, peak, g.spacing())) {
            out.asymptotes.push_back(peak);
        }
        return;
    }
    // Golden section stops where rounding hides the height's change, about
    // √ε of the scale away from a smooth turn; the slope's zero is far
    // closer. At a kink the slope misses the turn and stands lower.
    double x = slopeZero(c.f, lo, hi, peak, atLeastUlps(g.spacing() * kSlopeStepFraction, peak));
    double y = isDefined(x) ? c.f(x) : x;
    const double agreement = kTurnAgreementUlps * std::numeric_limits<double>::epsilon() * c.size(peak);
    if (!isDefined(y) || !(sense * (peakY - y) <= agreement)) {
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
        if (!isDefined(after) || after == y || (!c.flat.empty() && c.flat[i])) {
            continue;  // a plateau (floor x) turns nowhere, nor does rounding noise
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

// Where f stops at an undefined stretch: a zero there (√x at 0, but not
// x·ln x, which only tends to 0), a zero between the edge and the sample
// beside it, or an asymptote.
void addEdge(const Curve& c, double edge, double dir, const Grid& g, int neighbour, bool& grows, Features& out)
{
    const double y = c.f(edge);
    if (y == 0.0 && isolatedZero(c.f, edge, g.spacing())) {
        out.zeros.push_back(edge);
    }
    const double sampleY = c.ys[neighbour];
    if (isDefined(y) && signsDiffer(y, sampleY)) {
        const double sampleX = g.x(neighbour);
        const Bracket b = dir < 0.0 ? Bracket{sampleX, edge, sampleY, y} : Bracket{edge, sampleX, y, sampleY};
        addSignChange(c, g, b, false, out);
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

// poles: where the sign may change unseen beside a pole; a function's own
// asymptotes when whole.
Features featuresOf(const Curve& c, const Grid& g, bool whole, const std::vector<double>& poles = {})
{
    Features out;
    addSignChanges(c, g, whole, out);
    addZeroSamples(c, g, out);
    addTurns(c, g, whole, out);
    if (whole) {
        addUndefinedEdges(c, g, out);
    }
    dropNearDuplicates(out.asymptotes, g.spacing());
    for (const double pole : whole ? out.asymptotes : poles) {
        addCrossingsBesidePole(c, g, pole, out);
    }
    dropNearDuplicates(out.zeros, g.spacing() * kSameFraction);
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

// Two rows that coincide on a stretch, up to rounding ((x² − 1)/(x − 1) and
// x + 1 everywhere but at 1), meet there on the whole stretch, not at points:
// those samples of their difference count as undefined.
void addIntersections(const ExploredFunction& a, const std::vector<double>& ysA, const ExploredFunction& b,
                      const std::vector<double>& ysB, std::vector<double> poles, const Grid& g,
                      std::vector<KeyPoint>& out)
{
    const RealFunction gap = [&](double x) { return a.value(x) - b.value(x); };
    const RealFunction size = [&](double x) { return std::max(std::abs(a.value(x)), std::abs(b.value(x))); };
    std::vector<double> gaps(ysA.size());
    for (std::size_t i = 0; i < ysA.size(); ++i) {
        gaps[i] = ysA[i] - ysB[i];
    }
    const std::vector<char> together = flatStretches(gaps, [&](int i) {
        return isDefined(gaps[i]) && std::abs(gaps[i]) <= levelTolerance(std::max(std::abs(ysA[i]), std::abs(ysB[i])));
    });
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        if (together[i]) {
            gaps[i] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    // Beside many poles (tan 40x) only those nearest the middle are searched, as sign changes are.
    keepNearestMiddle(poles, g, [](double x) { return x; }, false);
    Features found = featuresOf({gap, gaps, size}, g, false, poles);
    for (const double x : found.zeros) {
        const double y = a.value(x);
        if (isDefined(y) && isDefined(b.value(x))) {
            out.push_back({KeyPointKind::Intersection, a.row, b.row, x, y});
        }
    }
}

// A function constant up to rounding on a stretch (sin²x + cos²x) turns nowhere there.
std::vector<char> levelStretches(const std::vector<double>& ys)
{
    const auto close = [&ys](std::size_t i, std::size_t k) {
        return isDefined(ys[i]) && isDefined(ys[k]) &&
               std::abs(ys[i] - ys[k]) <= levelTolerance(std::max(std::abs(ys[i]), std::abs(ys[k])));
    };
    return flatStretches(ys, [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        return (at > 0 && close(at - 1, at)) || (at + 1 < ys.size() && close(at, at + 1));
    });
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
    std::vector<std::vector<double>> poles;
    samples.reserve(functions.size());
    for (const ExploredFunction& fn : functions) {
        samples.push_back(samplesOf(fn.value, grid));
        const RealFunction size = [&fn](double x) { return std::abs(fn.value(x)); };
        const Features found = featuresOf({fn.value, samples.back(), size, levelStretches(samples.back())}, grid, true);
        addOwnPoints(fn, found, grid, points);
        poles.push_back(found.asymptotes);
    }
    for (std::size_t a = 0; a < functions.size(); ++a) {
        for (std::size_t b = a + 1; b < functions.size(); ++b) {
            std::vector<double> either = poles[a];
            either.insert(either.end(), poles[b].begin(), poles[b].end());
            addIntersections(functions[a], samples[a], functions[b], samples[b], std::move(either), grid, points);
        }
    }
    if (unrefined) {
        *unrefined = skipped;
    }
    return points;
}

std::vector<double> findZeros(const RealFunction& gap, const RealFunction& size, double from, double to,
                              int gridIntervals)
{
    if (!std::isfinite(from) || !std::isfinite(to) || !(to > from) || !std::isfinite(to - from)) {
        return {};
    }
    int skipped = 0;
    const Grid grid{from, to, std::clamp(gridIntervals, 2, kMaxGridIntervals), kMaxCandidatesPerCurve, &skipped};
    const std::vector<double> gaps = samplesOf(gap, grid);
    return featuresOf({gap, gaps, size}, grid, false).zeros;
}

}  // namespace molan::explorer
