/*
 * Samples a plane curve over a parameter interval into polylines in plane coordinates, and refines
 * each step by how it looks in pixels. A Tracer is built for one call and holds the curve, the
 * view, a sample counter, the polyline being built and the result. run cuts the interval into
 * kInitialSegments steps and hands each one to step. step halves recursively and appends points to
 * line_, and it calls edge where exactly one end is undefined. breakLine is the only way a
 * polyline reaches the result, so every break and the end of run go through it. The polar
 * functions wrap r(θ) into such a curve.
 */
#include "ParametricTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace molan::explorer {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kBend = 0.25;         // pixels between a step's midpoint and its chord
constexpr double kLongestChord = 8.0;  // pixels
constexpr double kJump = 1.0;          // pixels a finest step may still span
constexpr int kDeepest = 60;
constexpr int kEdgeSteps = 48;
constexpr double kOffViewMargin = 2.0;  // pixels

struct Sample {
    double t = 0.0;
    double x = 0.0;
    double y = 0.0;
    double px = 0.0;
    double py = 0.0;
    bool defined = false;
};

class Tracer {
public:
    // The budget is raised to at least 2.
    Tracer(const PlaneCurve& curve, const ExplorerView& view, int maxSamples)
        : curve_(curve), view_(view), maxSamples_(std::max(maxSamples, 2))
    {
    }

    TracedCurve run(double from, double to)
    {
        // Non-finite bounds give no lines, complete true and samples 0.
        if (std::isfinite(from) && std::isfinite(to)) {
            Sample previous = at(from);
            if (previous.defined) {
                // An undefined first point starts nothing; edge opens the line at the first
                // defined stretch instead.
                line_.push_back({previous.x, previous.y});
            }
            // With from == to only the first sample is taken, and its one-point line is dropped by
            // breakLine.
            for (int i = 1; i <= kInitialSegments && from != to; ++i) {
                // The last step ends exactly at to, so rounding in from + (to − from)·i/N cannot
                // leave the end short. With 0 … 2π, i = 256 gives π.
                const double t = i == kInitialSegments ? to : from + (to - from) * i / kInitialSegments;
                const Sample next = at(t);
                step(previous, next, 0);
                previous = next;
            }
            // The trailing polyline is flushed here; without this call it would be lost.
            breakLine();
        }
        result_.samples = samples_;
        // The result is moved out, so a Tracer serves a single run.
        return std::move(result_);
    }

private:
    Sample at(double t)
    {
        ++samples_;
        const PlanePoint p = curve_(t);
        // A point whose pixel coordinates overflow counts as undefined even when x and y are
        // finite.
        Sample s{t, p.x, p.y, view_.pixelX(p.x), view_.pixelY(p.y), false};
        s.defined = std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.px) && std::isfinite(s.py);
        return s;
    }

    bool spent()
    {
        if (samples_ < maxSamples_) {
            return false;
        }
        // Once the budget is reached, complete stays false for the rest of the run.
        result_.complete = false;
        return true;
    }

    void append(const Sample& s) { line_.push_back({s.x, s.y}); }

    void breakLine()
    {
        // A lone point is dropped, so every stored polyline has two points or more.
        if (line_.size() >= 2) {
            result_.lines.push_back(std::move(line_));
        }
        line_.clear();
    }

    // Both ends and the chord between them lie well outside the view.
    bool offView(const Sample& a, const Sample& b) const
    {
        // The margin is the step's own pixel length plus two. For ends at px −30 and −20, reach is
        // 12 and −20 + 12 < 0, so the step is off view.
        const double reach = std::hypot(b.px - a.px, b.py - a.py) + kOffViewMargin;
        return std::max(a.px, b.px) + reach < 0.0 || std::min(a.px, b.px) - reach > view_.widthPixels() ||
               std::max(a.py, b.py) + reach < 0.0 || std::min(a.py, b.py) - reach > view_.heightPixels();
    }

    // The line so far ends at a (when a is defined); traces up to b.
    void step(const Sample& a, const Sample& b, int depth)
    {
        // Nothing is drawn where both ends are undefined; a later step that reaches a defined end
        // opens the line through edge.
        if (!a.defined && !b.defined) {
            return;
        }
        if (a.defined != b.defined) {
            edge(a, b, depth);
            return;
        }
        // An off-view step is still appended unrefined, so the line stays continuous through it.
        if (offView(a, b)) {
            append(b);
            return;
        }
        // When mid equals an end, t cannot be split any further.
        const double mid = a.t + (b.t - a.t) / 2.0;
        if (depth >= kDeepest || mid == a.t || mid == b.t) {
            // A finest step longer than kJump pixels is taken as a jump. The line breaks before b,
            // so b starts a new polyline.
            if (std::hypot(b.px - a.px, b.py - a.py) > kJump) {
                breakLine();
            }
            append(b);
            return;
        }
        // With the budget spent, b is joined straight to a.
        if (spent()) {
            append(b);
            return;
        }
        const Sample m = at(mid);
        // An undefined midpoint gives two halves with one undefined end each, and both go to edge.
        if (!m.defined) {
            step(a, m, depth + 1);
            step(m, b, depth + 1);
            return;
        }
        const double chord = std::hypot(b.px - a.px, b.py - a.py);
        // off is m's pixel distance from the chord a–b, by cross product over chord length, or its
        // distance from a when the chord is degenerate. For a = (0,0), b = (8,0) and m = (4,0.2),
        // off is 0.2 and the step is accepted.
        const double off = chord > 1e-9
                               ? std::abs((b.px - a.px) * (m.py - a.py) - (b.py - a.py) * (m.px - a.px)) / chord
                               : std::hypot(m.px - a.px, m.py - a.py);
        if (off <= kBend && chord <= kLongestChord) {
            append(m);
            append(b);
            return;
        }
        step(a, m, depth + 1);
        step(m, b, depth + 1);
    }

    // One end undefined: close in on the edge of the defined stretch, trace
    // up to it, and break the line there.
    void edge(const Sample& a, const Sample& b, int depth)
    {
        // Bisection keeps one defined and one undefined end until they meet, the budget runs out
        // or kEdgeSteps halvings are done.
        Sample defined = a.defined ? a : b;
        Sample undefined = a.defined ? b : a;
        for (int k = 0; k < kEdgeSteps && !spent(); ++k) {
            const double mid = defined.t + (undefined.t - defined.t) / 2.0;
            if (mid == defined.t || mid == undefined.t) {
                break;
            }
            const Sample m = at(mid);
            (m.defined ? defined : undefined) = m;
        }
        // From a defined a, the line runs up to the edge and ends there.
        if (a.defined) {
            if (defined.t != a.t) {
                step(a, defined, depth + 1);
            }
            breakLine();
        } else {
            // From an undefined a, a fresh line starts at the edge and runs on to b.
            breakLine();
            append(defined);
            if (defined.t != b.t) {
                step(defined, b, depth + 1);
            }
        }
    }

    // These are references, so the curve and the view must outlive the Tracer, which lives only
    // inside traceParametric.
    const PlaneCurve& curve_;
    const ExplorerView& view_;
    int maxSamples_;
    int samples_ = 0;
    formula::CurvePolyline line_;
    TracedCurve result_;
};

}  // namespace

TracedCurve traceParametric(const PlaneCurve& curve, double from, double to, const ExplorerView& view, int maxSamples)
{
    return Tracer(curve, view, maxSamples).run(from, to);
}

PlaneCurve polarCurve(PolarRadius radius)
{
    return [radius = std::move(radius)](double theta) {
        const double r = radius(theta);
        // A non-finite r becomes a NaN point, which the Tracer treats as undefined.
        if (!std::isfinite(r)) {
            return PlanePoint{kNaN, kNaN};
        }
        return PlanePoint{r * std::cos(theta), r * std::sin(theta)};
    };
}

TracedCurve tracePolar(const PolarRadius& radius, double from, double to, const ExplorerView& view, int maxSamples)
{
    return traceParametric(polarCurve(radius), from, to, view, maxSamples);
}

}  // namespace molan::explorer
