// Parametric and polar curves traced into polylines, measured against the
// curves sampled densely by hand: every point of every drawn segment lies
// within a pixel of the true curve, and every true point in view within a
// pixel of a drawn segment; no line joins two branches across a pole or a gap.

#include "CurveTruth.h"
#include "explorer/core/ParametricTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace molan::explorer {
namespace {

using truth::CurveTruth;
using truth::shiftedView;

constexpr double kPi = std::numbers::pi;

struct TraceCase {
    const char* name;
    std::function<TracedCurve(const ExplorerView&)> trace;
    double zoom;
    std::function<void(CurveTruth&)> truth;
    int lines;  // unbroken pieces expected
};

std::pair<double, double> at(double x, double y) { return {x, y}; }

// The stretch of s in [0, 1] where the segment's point lies in the view (from > to when none).
std::pair<double, double> partInView(const CurveTruth& truth, const ExplorerView& view, double x1, double y1,
                                     double x2, double y2)
{
    double from = 0.0;
    double to = 1.0;
    const auto keep = [&](double start, double delta, double high) {
        // start + s·delta within [0, high]
        if (delta == 0.0) {
            if (start < 0.0 || start > high) {
                to = -1.0;
            }
            return;
        }
        const double a = (0.0 - start) / delta;
        const double b = (high - start) / delta;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    };
    keep(truth.u(x1), truth.u(x2) - truth.u(x1), view.widthPixels());
    keep(truth.v(y1), truth.v(y2) - truth.v(y1), view.heightPixels());
    return {from, to};
}

std::vector<TraceCase> curves()
{
    return {
        {"Cardioid",
         [](const ExplorerView& v) { return tracePolar([](double t) { return 1 + std::cos(t); }, 0, 2 * kPi, v); }, 3.0,
         // (1 + cos θ)(cos θ, sin θ) written out: cos θ + cos²θ, sin θ + sin θ cos θ
         [](CurveTruth& t) {
             t.addCurve([](double s) { return at(std::cos(s) + std::cos(s) * std::cos(s),
                                                 std::sin(s) + std::sin(s) * std::cos(s)); },
                        0, 2 * kPi);
         },
         1},
        {"Cycloid",
         [](const ExplorerView& v) {
             const auto cycloid = [](double t) { return PlanePoint{t - std::sin(t), 1 - std::cos(t)}; };
             return traceParametric(cycloid, 0, 4 * kPi, v);
         },
         1.0,
         // The point of a rolling unit circle after it has turned by φ, sampled densely.
         [](CurveTruth& t) { t.addCurve([](double s) { return at(s - std::sin(s), 1 - std::cos(s)); }, 0, 4 * kPi); },
         1},
        // A circle of radius 2.4 px whose first steps are whole turns but 0.3 rad:
        // their ends nearly meet, and only the midpoint off the chord tells.
        {"AliasedSmallCircle",
         [](const ExplorerView& v) {
             return traceParametric([](double t) { return PlanePoint{0.06 * std::cos(t), 0.06 * std::sin(t)}; }, 0,
                                    kInitialSegments * (2 * kPi - 0.3), v);
         },
         2.0,
         [](CurveTruth& t) {
             t.addCurve([](double s) { return at(0.06 * std::cos(s), 0.06 * std::sin(s)); }, 0, 2 * kPi);
         },
         1},
        // r = √(cos 2θ) is undefined where cos 2θ < 0: two loops, each ending at the origin.
        {"Lemniscate",
         [](const ExplorerView& v) {
             return tracePolar([](double t) { return std::sqrt(std::cos(2 * t)); }, 0, 2 * kPi, v);
         },
         4.0,
         // Bernoulli's lemniscate (x² + y²)² = x² − y² by its rational parametrisation.
         [](CurveTruth& t) {
             t.addCurve([](double s) {
                 const double d = 1 + std::sin(s) * std::sin(s);
                 return at(std::cos(s) / d, std::sin(s) * std::cos(s) / d);
             }, 0, 2 * kPi);
         },
         3},  // θ from 0 to π/4, from 3π/4 to 5π/4, from 7π/4 to 2π
        {"TangentBranches",
         [](const ExplorerView& v) {
             return traceParametric([](double t) { return PlanePoint{t, std::tan(t)}; }, -5, 5, v);
         },
         1.0,
         [](CurveTruth& t) { t.addCurve([](double s) { return at(s, std::tan(s)); }, -5, 5); },
         5},  // poles at ±π/2 and ±3π/2
    };
}

class TracedCurves : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TracedCurves, StayWithinAPixelOfTheCurveAndCoverIt)
{
    const TraceCase& c = GetParam();
    const ExplorerView view = shiftedView(400, 300, c.zoom);
    const TracedCurve traced = c.trace(view);
    EXPECT_TRUE(traced.complete);
    EXPECT_LE(traced.samples, kMaxTraceSamples);

    CurveTruth truth(view);
    c.truth(truth);
    CurveTruth drawn(view);
    int stray = 0;
    std::string example;
    for (const formula::CurvePolyline& line : traced.lines) {
        ASSERT_GE(line.size(), 2u);
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const auto [x1, y1] = line[i];
            const auto [x2, y2] = line[i + 1];
            ASSERT_TRUE(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2));
            const auto [from, to] = partInView(truth, view, x1, y1, x2, y2);
            if (from > to) {
                continue;
            }
            const double length = std::hypot(truth.u(x2) - truth.u(x1), truth.v(y2) - truth.v(y1)) * (to - from);
            const int pieces = static_cast<int>(std::ceil(length / 0.1)) + 1;
            for (int k = 0; k <= pieces; ++k) {
                const double s = from + (to - from) * k / pieces;
                const double x = x1 + (x2 - x1) * s;
                const double y = y1 + (y2 - y1) * s;
                const double u = truth.u(x);
                const double v = truth.v(y);
                drawn.addPoint(x, y);
                if (truth.distanceTo(u, v) > 1.0) {
                    ++stray;
                    example = "segment point (" + std::to_string(u) + ", " + std::to_string(v) + ")";
                }
            }
        }
    }
    int missed = 0;
    for (const auto& [u, v] : truth.pointsInView()) {
        if (drawn.distanceTo(u, v) > 1.0) {
            ++missed;
            example = "missed point (" + std::to_string(u) + ", " + std::to_string(v) + ")";
        }
    }
    EXPECT_EQ(stray, 0) << example;
    EXPECT_EQ(missed, 0) << example;
    EXPECT_EQ(static_cast<int>(traced.lines.size()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Curves, TracedCurves, ::testing::ValuesIn(curves()),
                         [](const ::testing::TestParamInfo<TraceCase>& row) { return row.param.name; });

TEST(ParametricTrace, ACurveTooWildForItsSamplesStopsAtTheCap)
{
    const ExplorerView view(400, 300);
    const TracedCurve traced = traceParametric(
        [](double t) { return PlanePoint{5 * std::sin(1e4 * t), 5 * std::cos(1.1e4 * t)}; }, 0, 100, view, 5000);
    EXPECT_FALSE(traced.complete);
    EXPECT_LE(traced.samples, 5000 + kInitialSegments + 1);
}

TEST(ParametricTrace, NothingForAnUndefinedCurveOrRange)
{
    const ExplorerView view(400, 300);
    const auto nowhere = [](double) { return PlanePoint{NAN, 1.0}; };
    EXPECT_TRUE(traceParametric(nowhere, 0, 1, view).lines.empty());
    const auto line = [](double t) { return PlanePoint{t, t}; };
    EXPECT_TRUE(traceParametric(line, 0, NAN, view).lines.empty());
    EXPECT_TRUE(traceParametric(line, 1, 1, view).lines.empty());
}

}  // namespace
}  // namespace molan::explorer
