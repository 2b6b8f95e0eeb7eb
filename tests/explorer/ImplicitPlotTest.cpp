// Equations and inequalities in x and y drawn on pixels, measured against
// the true curves worked by hand: every drawn pixel lies within a pixel of a
// true point, and every true point within a pixel of a drawn one. The views
// are moved by a fraction of a pixel so that no axis lies on a pixel edge.

#include "CurveTruth.h"
#include "explorer/core/ImplicitPlot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace molan::explorer {
namespace {

using truth::CurveTruth;
using truth::shiftedView;

constexpr double kPi = std::numbers::pi;

double square(double v) { return v * v; }

// F written once for both kinds of value.
template <class F>
class FieldOf final : public IntervalField {
public:
    explicit FieldOf(F f) : f_(std::move(f)) {}
    BoxValue valueOn(const Interval& x, const Interval& y) const override { return f_(BoxValue(x), BoxValue(y)); }
    double valueAt(double x, double y) const override { return f_(x, y); }

private:
    F f_;
};

template <class F>
std::shared_ptr<IntervalField> fieldOf(F f)
{
    return std::make_shared<FieldOf<F>>(std::move(f));
}

using Truth = std::function<void(CurveTruth&)>;

struct ImplicitCase {
    const char* name;
    std::shared_ptr<IntervalField> field;
    double zoom;
    Truth truth;
};

std::pair<double, double> at(double x, double y) { return {x, y}; }

void hyperbolasOfSinXYHalf(CurveTruth& t)
{
    // sin(xy) = 1/2 where xy = π/6 + 2kπ or 5π/6 + 2kπ; the view shows |xy| ≤ 12.3.
    for (int k = -3; k <= 3; ++k) {
        for (const double c : {kPi / 6 + 2 * k * kPi, 5 * kPi / 6 + 2 * k * kPi}) {
            const double nearAxis = std::abs(c) / 4.0;
            t.addCurve([c](double x) { return at(x, c / x); }, -4.5, -nearAxis);
            t.addCurve([c](double x) { return at(x, c / x); }, nearAxis, 4.5);
        }
    }
}

std::vector<ImplicitCase> equations()
{
    return {
        {"Circle", fieldOf([](auto x, auto y) { return square(x) + square(y) - 4.0; }), 2.5,
         [](CurveTruth& t) { t.addCurve([](double s) { return at(2 * std::cos(s), 2 * std::sin(s)); }, 0, 2 * kPi); }},
        {"Ellipse", fieldOf([](auto x, auto y) { return square(x) / 4.0 + square(y) / 3.0 - 1.0; }), 2.5,
         [](CurveTruth& t) {
             t.addCurve([](double s) { return at(2 * std::cos(s), std::sqrt(3.0) * std::sin(s)); }, 0, 2 * kPi);
         }},
        {"Hyperbola", fieldOf([](auto x, auto y) { return square(x) / 4.0 - square(y) / 5.0 - 1.0; }), 1.0,
         [](CurveTruth& t) {
             for (const double side : {-1.0, 1.0}) {
                 t.addCurve([side](double s) { return at(side * 2 * std::cosh(s), std::sqrt(5.0) * std::sinh(s)); },
                            -4, 4);
             }
         }},
        {"Parabola", fieldOf([](auto x, auto y) { return square(y) - 4.0 * x; }), 1.0,
         [](CurveTruth& t) { t.addCurve([](double s) { return at(s * s / 4, s); }, -8, 8); }},
        {"CrossingLines", fieldOf([](auto x, auto y) { return square(x) - square(y); }), 1.0,
         [](CurveTruth& t) {
             t.addCurve([](double s) { return at(s, s); }, -11, 11);
             t.addCurve([](double s) { return at(s, -s); }, -11, 11);
         }},
        // 0.002 high where a pixel is 0.02.
        {"ThinOval", fieldOf([](auto x, auto y) { return square(x) + square(1000.0 * y) - 1.0; }), 2.5,
         [](CurveTruth& t) { t.addCurve([](double s) { return at(std::cos(s), std::sin(s) / 1000); }, 0, 2 * kPi); }},
        {"SinglePoint", fieldOf([](auto x, auto y) { return square(x) + square(y); }), 2.5,
         [](CurveTruth& t) { t.addPoint(0, 0); }},
        {"TouchingLine", fieldOf([](auto x, auto y) { return square(x - y); }), 1.0,
         [](CurveTruth& t) { t.addCurve([](double s) { return at(s, s); }, -11, 11); }},
        {"SinXYHalf", fieldOf([](auto x, auto y) { return sin(x * y) - 0.5; }), 2.5, hyperbolasOfSinXYHalf},
        // y − tan x changes sign across each pole; none may be drawn as a line.
        {"TanWithoutPoles", fieldOf([](auto x, auto y) { return y - tan(x); }), 1.0,
         [](CurveTruth& t) {
             for (int k = -4; k <= 4; ++k) {
                 t.addCurve([k](double s) { return at(std::atan(s) + k * kPi, s); }, -8, 8);
             }
         }},
        // y − floor x changes sign at each step; the risers are no part of the graph.
        {"FloorWithoutRisers", fieldOf([](auto x, auto y) { return y - floor(x); }), 1.0,
         [](CurveTruth& t) {
             for (int n = -11; n <= 10; ++n) {
                 t.addCurve([n](double s) { return at(s, n); }, n, n + 1 - 1e-12);
             }
         }},
    };
}

struct Measured {
    int drawn = 0;
    int stray = 0;   // drawn pixels more than a pixel from every true point
    int missed = 0;  // true points more than a pixel from every drawn pixel
    int undecided = 0;
    std::string example;
};

bool drawnNear(const ImplicitPlot& plot, double u, double v, PixelKind kind)
{
    for (int j = static_cast<int>(std::floor(v)) - 2; j <= static_cast<int>(std::floor(v)) + 2; ++j) {
        for (int i = static_cast<int>(std::floor(u)) - 2; i <= static_cast<int>(std::floor(u)) + 2; ++i) {
            if (i < 0 || j < 0 || i >= plot.width() || j >= plot.height() || plot.at(i, j) != kind) {
                continue;
            }
            const double du = std::max({i - u, 0.0, u - (i + 1)});
            const double dv = std::max({j - v, 0.0, v - (j + 1)});
            if (std::hypot(du, dv) <= 1.0) {
                return true;
            }
        }
    }
    return false;
}

Measured measure(const ImplicitPlot& plot, const CurveTruth& truth)
{
    Measured m;
    for (int j = 0; j < plot.height(); ++j) {
        for (int i = 0; i < plot.width(); ++i) {
            m.undecided += plot.at(i, j) == PixelKind::Undecided;
            if (plot.at(i, j) != PixelKind::Curve) {
                continue;
            }
            ++m.drawn;
            if (truth.distanceToBox(i, j, i + 1, j + 1) > 1.0) {
                ++m.stray;
                m.example = "stray pixel (" + std::to_string(i) + ", " + std::to_string(j) + ")";
            }
        }
    }
    for (const auto& [u, v] : truth.pointsInView()) {
        if (!drawnNear(plot, u, v, PixelKind::Curve)) {
            ++m.missed;
            m.example = "missed point (" + std::to_string(u) + ", " + std::to_string(v) + ")";
        }
    }
    return m;
}

class HandWorkedEquations : public ::testing::TestWithParam<ImplicitCase> {};

TEST_P(HandWorkedEquations, DrawWithinAPixelOfTheCurveAndMissNoneOfIt)
{
    const ImplicitCase& c = GetParam();
    const ExplorerView view = shiftedView(400, 300, c.zoom);
    ImplicitPlot plot(*c.field, Relation::Equal, view);
    ASSERT_TRUE(plot.advance(kFullPictureWork));
    CurveTruth truth(view);
    c.truth(truth);
    ASSERT_FALSE(truth.pointsInView().empty());
    const Measured m = measure(plot, truth);
    EXPECT_GT(m.drawn, 0);
    EXPECT_EQ(m.undecided, 0);
    EXPECT_EQ(m.stray, 0) << m.example;
    EXPECT_EQ(m.missed, 0) << m.example;
    EXPECT_EQ(plot.proof(), ViewProof::None);
}

INSTANTIATE_TEST_SUITE_P(Curves, HandWorkedEquations, ::testing::ValuesIn(equations()),
                         [](const ::testing::TestParamInfo<ImplicitCase>& row) { return row.param.name; });

// y > x², read as x² − y < 0: shaded above the parabola, nothing below it,
// its boundary drawn; pixels a pixel or more from the boundary must be right.
TEST(ImplicitPlot, InequalityShadesExactlyItsRegion)
{
    const auto field = fieldOf([](auto x, auto y) { return square(x) - y; });
    const ExplorerView view = shiftedView(400, 300, 2.5);
    ImplicitPlot plot(*field, Relation::Less, view);
    ASSERT_TRUE(plot.advance(kFullPictureWork));
    CurveTruth truth(view);
    truth.addCurve([](double s) { return at(s, s * s); }, -5, 5);
    const Measured m = measure(plot, truth);
    EXPECT_EQ(m.stray, 0) << m.example;
    EXPECT_EQ(m.missed, 0) << m.example;
    int inside = 0;
    int wrong = 0;
    for (int j = 0; j < plot.height(); ++j) {
        for (int i = 0; i < plot.width(); ++i) {
            const PixelKind kind = plot.at(i, j);
            ASSERT_NE(kind, PixelKind::Undecided);
            if (kind == PixelKind::Curve || truth.distanceToBox(i, j, i + 1, j + 1) <= 1.0) {
                continue;
            }
            const double x = truth.planeX(i + 0.5);
            const double y = truth.planeY(j + 0.5);
            inside += kind == PixelKind::Inside;
            wrong += (kind == PixelKind::Inside) != (y > x * x);
        }
    }
    EXPECT_GT(inside, 10000);
    EXPECT_EQ(wrong, 0);
}

struct ProofCase {
    const char* name;
    std::shared_ptr<IntervalField> field;
    Relation relation;
    ViewProof proof;
    PixelKind everyPixel;
};

class ProvenOnTheWholeView : public ::testing::TestWithParam<ProofCase> {};

TEST_P(ProvenOnTheWholeView, SaysSoAndDrawsAccordingly)
{
    const ProofCase& c = GetParam();
    const ExplorerView view = shiftedView(200, 150, 1.0);
    ImplicitPlot plot(*c.field, c.relation, view);
    ASSERT_TRUE(plot.advance(kFullPictureWork));
    EXPECT_EQ(plot.proof(), c.proof);
    EXPECT_EQ(plot.nothingDrawn(), c.everyPixel == PixelKind::Empty);
    EXPECT_TRUE(std::all_of(plot.pixels().begin(), plot.pixels().end(),
                            [&](std::uint8_t p) { return p == static_cast<std::uint8_t>(c.everyPixel); }));
}

INSTANTIATE_TEST_SUITE_P(
    Proofs, ProvenOnTheWholeView,
    ::testing::Values(
        // x² + y² = −1
        ProofCase{"NoPointOfACircleOfNegativeSquare",
                  fieldOf([](auto x, auto y) { return square(x) + square(y) + 1.0; }), Relation::Equal,
                  ViewProof::Nothing, PixelKind::Empty},
        // x² + y² ≥ −1, as −1 − x² − y² ≤ 0
        ProofCase{"EveryPointAboveMinusOne", fieldOf([](auto x, auto y) { return -1.0 - (square(x) + square(y)); }),
                  Relation::LessOrEqual, ViewProof::Everywhere, PixelKind::Inside},
        // y < y + 1: the interval on a large cell cannot tell, those of small cells do.
        ProofCase{"ProvenCellByCell", fieldOf([](auto, auto y) { return y - (y + 1.0); }), Relation::Less,
                  ViewProof::Everywhere, PixelKind::Inside},
        // √(−1 − x²) = y is defined nowhere.
        ProofCase{"DefinedNowhere", fieldOf([](auto x, auto y) { return sqrt(-1.0 - square(x)) - y; }),
                  Relation::Equal, ViewProof::Nothing, PixelKind::Empty},
        // 1/x = 0: the sign changes across the pole, which is no curve.
        ProofCase{"PoleIsNoCurve", fieldOf([](auto x, auto) { return 1.0 / x; }), Relation::Equal, ViewProof::None,
                  PixelKind::Empty}),
    [](const ::testing::TestParamInfo<ProofCase>& row) { return row.param.name; });

TEST(ImplicitPlot, ASmallBudgetGivesACoarsePictureThatRefinesToTheFullOne)
{
    const auto circle = fieldOf([](auto x, auto y) { return square(x) + square(y) - 4.0; });
    const ExplorerView view = shiftedView(400, 300, 2.5);
    ImplicitPlot whole(*circle, Relation::Equal, view);
    ASSERT_TRUE(whole.advance(kFullPictureWork));

    ImplicitPlot stepped(*circle, Relation::Equal, view);
    ASSERT_FALSE(stepped.advance(300));
    const auto& first = stepped.pixels();
    EXPECT_GT(std::count(first.begin(), first.end(), static_cast<std::uint8_t>(PixelKind::Undecided)), 0);
    // Every pixel of the curve is Undecided or already drawn in the first picture.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (whole.pixels()[i] == static_cast<std::uint8_t>(PixelKind::Curve)) {
            ASSERT_NE(first[i], static_cast<std::uint8_t>(PixelKind::Empty)) << i;
        }
    }
    int calls = 1;
    while (!stepped.advance(300)) {
        ASSERT_LT(++calls, 100000);
    }
    EXPECT_GT(calls, 10);
    EXPECT_EQ(stepped.pixels(), whole.pixels());

    // A deadline already passed still moves the picture on, to the same end.
    ImplicitPlot late(*circle, Relation::Equal, view);
    calls = 1;
    while (!late.advanceUntil(ImplicitPlot::Clock::now() - std::chrono::seconds(1))) {
        ASSERT_LT(++calls, 1000000);
    }
    EXPECT_EQ(late.pixels(), whole.pixels());
}

// F whose intervals never decide anything and that has no zero: every cell
// is split down to eighths of a pixel, yet the budget holds.
class Undecidable final : public IntervalField {
public:
    BoxValue valueOn(const Interval&, const Interval&) const override
    {
        return BoxValue(Interval::whole(), Defined::Partly, false);
    }
    double valueAt(double x, double y) const override { return 1.0 + x * x + y * y; }
};

TEST(ImplicitPlot, WorkStaysWithinItsBudgetWhenNothingCanBeDecided)
{
    const Undecidable field;
    const ExplorerView view = shiftedView(60, 40, 1.0);
    ImplicitPlot plot(field, Relation::Equal, view);
    EXPECT_FALSE(plot.advance(100000));
    EXPECT_LE(plot.workDone(), 100000 + kCellWork);
    while (!plot.advance(100000)) {
    }
    EXPECT_LE(plot.workDone(), 60 * 40 * kCellWork / 4);
    EXPECT_TRUE(plot.nothingDrawn());
}

}  // namespace
}  // namespace molan::explorer
