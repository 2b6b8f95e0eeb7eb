#include "CurveTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace molan::formula {
namespace {

// Halvings of one interval: past 64 a double interval has long collapsed.
constexpr int kMaxHalvings = 64;
// Points that close in on a break from one side, each halving the distance.
constexpr int kMaxApproachPoints = 48;
// Beyond this many visible heights above or below the band a y is clipped.
constexpr double kBandReach = 1000.0;

bool finite(const CurvePoint& point) { return std::isfinite(point.y); }
double midpoint(double a, double b) { return a / 2.0 + b / 2.0; }

// Where a branch stops: the last point on its own side of the break.
struct Break {
    CurvePoint leftEnd;
    CurvePoint rightStart;
};

class Tracer {
public:
    Tracer(CompiledFormula& formula, const CurveView& view) : formula_(formula), view_(view)
    {
        const double height = view.yHigh - view.yLow;
        threshold_ = view.yPerPixel > 0.0 && std::isfinite(view.yPerPixel) ? view.yPerPixel : height / 300.0;
        lowest_ = view.yLow - kBandReach * height;
        highest_ = view.yHigh + kBandReach * height;
        if (!std::isfinite(lowest_) || !std::isfinite(highest_)) {
            lowest_ = std::numeric_limits<double>::lowest() / 4.0;
            highest_ = std::numeric_limits<double>::max() / 4.0;
        }
    }

    std::vector<CurvePolyline> run(const std::vector<CurvePoint>& samples)
    {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (i == 0) {
                if (finite(samples[0])) {
                    add(samples[0]);
                }
                continue;
            }
            step(samples[i - 1], samples[i]);
        }
        endLine();
        return std::move(lines_);
    }

private:
    void step(const CurvePoint& previous, const CurvePoint& next)
    {
        if (finite(previous) && finite(next)) {
            Break gap;
            if (joinable(previous, next, gap)) {
                add(next);
            } else {
                endBranch(previous, gap.leftEnd);
                startBranch(gap.rightStart, next);
            }
        } else if (finite(previous)) {
            endBranch(previous, lastFinite(previous, next));
        } else if (finite(next)) {
            startBranch(firstFinite(previous, next), next);
        }
    }

    // True when f runs from a to b without a break at pixel resolution;
    // otherwise gap holds the two sides of the break.
    bool joinable(CurvePoint a, CurvePoint b, Break& gap)
    {
        if ((a.y > view_.yHigh && b.y > view_.yHigh) || (a.y < view_.yLow && b.y < view_.yLow)) {
            return true;  // whatever lies between stays off the canvas
        }
        for (int halving = 0; halving < kMaxHalvings; ++halving) {
            if (std::abs(b.y - a.y) <= threshold_) {
                return true;
            }
            const CurvePoint middle = at(midpoint(a.x, b.x));
            if (middle.x <= a.x || middle.x >= b.x) {
                break;
            }
            if (!finite(middle)) {
                gap = {lastFinite(a, middle), firstFinite(middle, b)};
                return false;
            }
            if (std::abs(middle.y - a.y) >= std::abs(b.y - middle.y)) {
                b = middle;
            } else {
                a = middle;
            }
        }
        gap = {a, b};
        return false;
    }

    // The finite point nearest to where f stops being finite, between a
    // finite a and a non-finite b (in either order of x).
    CurvePoint lastFinite(CurvePoint good, CurvePoint bad)
    {
        for (int halving = 0; halving < kMaxHalvings; ++halving) {
            const CurvePoint middle = at(midpoint(good.x, bad.x));
            if (middle.x == good.x || middle.x == bad.x) {
                break;
            }
            (finite(middle) ? good : bad) = middle;
        }
        return good;
    }
    CurvePoint firstFinite(CurvePoint bad, CurvePoint good) { return lastFinite(good, bad); }

    // Continues the current branch from its last point toward the break and
    // ends it there.
    void endBranch(const CurvePoint& from, const CurvePoint& end)
    {
        for (const CurvePoint& point : approach(from, end.x)) {
            add(point);
        }
        add(end);
        endLine();
    }

    // Starts a branch at the break and closes in from there on the sample.
    void startBranch(const CurvePoint& start, const CurvePoint& to)
    {
        add(start);
        const std::vector<CurvePoint> points = approach(to, start.x);
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            add(*point);
        }
        add(to);
    }

    // Points from `from` toward x = target, each half as far from the target
    // as the one before, until one is not finite or leaves the band.
    std::vector<CurvePoint> approach(const CurvePoint& from, double target)
    {
        std::vector<CurvePoint> points;
        double distance = from.x - target;
        for (int i = 0; i < kMaxApproachPoints; ++i) {
            distance /= 2.0;
            const CurvePoint point = at(target + distance);
            if (!finite(point) || point.x == target || (!points.empty() && point.x == points.back().x)) {
                break;
            }
            points.push_back(point);
            if (point.y > view_.yHigh || point.y < view_.yLow) {
                break;
            }
        }
        return points;
    }

    CurvePoint at(double x) { return {x, formula_.valueAt(x)}; }

    void add(const CurvePoint& point)
    {
        if (!current_.empty() && current_.back().x == point.x && current_.back().y == point.y) {
            return;
        }
        current_.push_back({point.x, std::clamp(point.y, lowest_, highest_)});
    }

    void endLine()
    {
        if (!current_.empty()) {
            lines_.push_back(std::move(current_));
            current_.clear();
        }
    }

    CompiledFormula& formula_;
    CurveView view_;
    double threshold_ = 0.0;
    double lowest_ = 0.0;
    double highest_ = 0.0;
    CurvePolyline current_;
    std::vector<CurvePolyline> lines_;
};

}  // namespace

std::vector<CurvePolyline> traceCurve(CompiledFormula& formula, const std::vector<CurvePoint>& samples,
                                      const CurveView& view)
{
    return Tracer(formula, view).run(samples);
}

}  // namespace molan::formula
