// Key points of functions on a visible range, each table row worked by hand:
// zeros (crossing, touching, at the range's end), extrema, the y-intercept,
// intersections (crossing and touching), asymptotes, and ranges with none;
// and no point where a function has no value, or is constant on a stretch.

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/KeyPointSearch.h"
#include "explorer/core/KeyPointText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace molan::explorer {
namespace {

using Fn = double (*)(double);

struct KeyPointCase {
    const char* name;
    std::vector<Fn> functions;
    double xMin;
    double xMax;
    QStringList expected;
};

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

QStringList foundTexts(const std::vector<Fn>& functions, double xMin, double xMax)
{
    std::vector<ExploredFunction> explored;
    for (std::size_t i = 0; i < functions.size(); ++i) {
        explored.push_back({static_cast<int>(i), functions[i]});
    }
    QStringList texts;
    for (const KeyPoint& p : findKeyPoints(explored, xMin, xMax, 1000)) {
        texts << keyPointText(p);
    }
    return sorted(texts);
}

void PrintTo(const KeyPointCase& c, std::ostream* out) { *out << c.name; }

class KeyPointTable : public testing::TestWithParam<KeyPointCase> {};

TEST_P(KeyPointTable, FindsExactlyTheHandWorkedPoints)
{
    const KeyPointCase& c = GetParam();
    EXPECT_EQ(foundTexts(c.functions, c.xMin, c.xMax), sorted(c.expected));
}

double squareMinusTwo(double x) { return x * x - 2.0; }
double square(double x) { return x * x; }
double expandedSquare(double x) { return x * x - 2.0 * x + 1.0; }
double sine(double x) { return std::sin(x); }
double tangent(double x) { return std::tan(x); }
double reciprocalShifted(double x) { return 1.0 / (x - 1.0); }
double reciprocalSquared(double x) { return 1.0 / ((x - 1.0) * (x - 1.0)); }
double floorPlusHalf(double x) { return std::floor(x) + 0.5; }
double signOf(double x) { return x / std::abs(x); }
double logarithm(double x) { return x > 0.0 ? std::log(x) : NAN; }
double rootOf(double x) { return x >= 0.0 ? std::sqrt(x) : NAN; }
double twiceMinusOne(double x) { return 2.0 * x - 1.0; }
double identity(double x) { return x; }
double sixMinusSquare(double x) { return 6.0 - x * x; }
double nestedAbs(double x) { return std::abs(2.0 * std::abs(x) - 1.0); }
double three(double) { return 3.0; }
double squarePlusOne(double x) { return x * x + 1.0; }
double cubic(double x) { return x * x * x - 3.0 * x; }
double sawtooth(double x) { return x - std::floor(x); }
double holeAtZero(double x) { return x == 0.0 ? NAN : std::sin(x) / x; }
double xLogX(double x) { return x > 0.0 ? x * std::log(x) : NAN; }
double logOverX(double x) { return x > 0.0 ? std::log(x) / x : NAN; }
double floorOf(double x) { return std::floor(x); }
// 0 on −1 ≤ x ≤ 1, |x| − 1 outside.
double zeroStretch(double x) { return (std::abs(x) - 1.0 + std::abs(std::abs(x) - 1.0)) / 2.0; }
// 1 up to rounding everywhere.
double pythagoras(double x) { return std::sin(x) * std::sin(x) + std::cos(x) * std::cos(x); }
// x + 1 but at 1, where it is 0/0.
double holeAtOne(double x) { return (x * x - 1.0) / (x - 1.0); }
double xPlusOne(double x) { return x + 1.0; }
double two(double) { return 2.0; }
double reciprocal(double x) { return 1.0 / x; }
double reciprocalMinus1000(double x) { return 1.0 / x - 1000.0; }
double thousand(double) { return 1000.0; }
double poleBetweenSamples(double x) { return 1.0 / (x - 0.005) - 1000.0; }
double zeroBesidePole(double x) { return (x - 1.0) / (x - 1.001); }

INSTANTIATE_TEST_SUITE_P(
    HandWorked, KeyPointTable,
    testing::Values(
        KeyPointCase{"parabola_crossing_zeros",
                     {squareMinusTwo},
                     -10.0,
                     10.0,
                     {"y₁ 零点 (−1.414213562, 0)", "y₁ 零点 (1.414213562, 0)", "y₁ 极小值 (0, −2)",
                      "y₁ 与y轴交点 (0, −2)"}},
        KeyPointCase{"touching_zero_off_the_grid",
                     {square},
                     -3.3,
                     5.0,
                     {"y₁ 零点 (0, 0)", "y₁ 极小值 (0, 0)", "y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"touching_zero_through_cancellation",
                     {expandedSquare},
                     -2.7,
                     3.1,
                     {"y₁ 零点 (1, 0)", "y₁ 极小值 (1, 0)", "y₁ 与y轴交点 (0, 1)"}},
        KeyPointCase{"sine_turns_to_full_precision",
                     {sine},
                     0.5,
                     7.0,
                     {"y₁ 零点 (3.141592654, 0)", "y₁ 零点 (6.283185307, 0)", "y₁ 极大值 (1.570796327, 1)",
                      "y₁ 极小值 (4.71238898, −1)"}},
        KeyPointCase{"zero_at_the_range_end",
                     {sine},
                     -std::numbers::pi,
                     0.5,
                     {"y₁ 零点 (−3.141592654, 0)", "y₁ 零点 (0, 0)", "y₁ 极小值 (−1.570796327, −1)",
                      "y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"cubic_both_turns", {cubic}, -3.0, 3.3,
                     {"y₁ 零点 (−1.732050808, 0)", "y₁ 零点 (0, 0)", "y₁ 零点 (1.732050808, 0)",
                      "y₁ 极大值 (−1, 2)", "y₁ 极小值 (1, −2)", "y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"pole_with_sign_change", {reciprocalShifted}, -10.0, 10.0,
                     {"y₁ 渐近线 x = 1", "y₁ 与y轴交点 (0, −1)"}},
        KeyPointCase{"pole_without_sign_change", {reciprocalSquared}, -4.3, 6.1,
                     {"y₁ 渐近线 x = 1", "y₁ 与y轴交点 (0, 1)"}},
        KeyPointCase{"tangent_poles", {tangent}, -2.0, 2.0,
                     {"y₁ 渐近线 x = −1.570796327", "y₁ 渐近线 x = 1.570796327", "y₁ 零点 (0, 0)",
                      "y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"logarithm_one_sided", {logarithm}, -2.0, 5.0, {"y₁ 渐近线 x = 0", "y₁ 零点 (1, 0)"}},
        KeyPointCase{"root_edge_is_no_asymptote", {rootOf}, -2.0, 5.0, {"y₁ 零点 (0, 0)", "y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"jump_is_neither_zero_nor_asymptote", {floorPlusHalf}, -2.5, 2.5, {"y₁ 与y轴交点 (0, 0.5)"}},
        KeyPointCase{"sign_jump_gives_nothing", {signOf}, -3.0, 2.2, {}},
        KeyPointCase{"sawtooth_zeros_at_its_jumps", {sawtooth}, 0.3, 2.7, {"y₁ 零点 (1, 0)", "y₁ 零点 (2, 0)"}},
        KeyPointCase{"removable_hole_is_no_asymptote", {holeAtZero}, -2.0, 2.0, {}},
        KeyPointCase{"nested_absolute_value", {nestedAbs}, -2.0, 2.3,
                     {"y₁ 零点 (−0.5, 0)", "y₁ 零点 (0.5, 0)", "y₁ 极小值 (−0.5, 0)", "y₁ 极小值 (0.5, 0)",
                      "y₁ 极大值 (0, 1)", "y₁ 与y轴交点 (0, 1)"}},
        KeyPointCase{"constant_only_meets_the_axis", {three}, -1.0, 1.0, {"y₁ 与y轴交点 (0, 3)"}},
        KeyPointCase{"none_at_all", {squarePlusOne}, 2.0, 5.0, {}},
        KeyPointCase{"touching_intersection", {square, twiceMinusOne}, -3.0, 4.0,
                     {"y₁ 零点 (0, 0)", "y₁ 极小值 (0, 0)", "y₁ 与y轴交点 (0, 0)", "y₂ 零点 (0.5, 0)",
                      "y₂ 与y轴交点 (0, −1)", "y₁ y₂ 交点 (1, 1)"}},
        KeyPointCase{"crossing_intersections", {identity, sixMinusSquare}, -5.0, 5.0,
                     {"y₁ 零点 (0, 0)", "y₁ 与y轴交点 (0, 0)", "y₂ 零点 (−2.449489743, 0)",
                      "y₂ 零点 (2.449489743, 0)", "y₂ 极大值 (0, 6)", "y₂ 与y轴交点 (0, 6)", "y₁ y₂ 交点 (−3, −3)",
                      "y₁ y₂ 交点 (2, 2)"}},
        KeyPointCase{"coinciding_curves_do_not_intersect_everywhere", {identity, identity}, 1.0, 2.0, {}},
        // x ln x only tends to 0 at 0, where it has no value.
        KeyPointCase{"no_zero_where_undefined", {xLogX}, -1.0, 2.0,
                     {"y₁ 零点 (1, 0)", "y₁ 极小值 (0.3678794412, −0.3678794412)"}},
        // floor x is 0 on the whole of 0 ≤ x < 1; on a grid with and without whole x.
        KeyPointCase{"floor_has_no_isolated_zero", {floorOf}, -10.0, 10.0, {"y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"floor_off_the_grid", {floorOf}, -2.7, 3.1, {"y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"zero_stretch_has_no_ends_listed", {zeroStretch}, -3.3, 2.9, {"y₁ 与y轴交点 (0, 0)"}},
        KeyPointCase{"rounding_noise_is_no_extremum", {pythagoras}, -10.0, 10.0, {"y₁ 与y轴交点 (0, 1)"}},
        // (x² − 1)/(x − 1) is x + 1 wherever it has a value: no isolated intersections.
        KeyPointCase{"rows_coinciding_up_to_rounding", {holeAtOne, xPlusOne}, -10.0, 10.0,
                     {"y₁ 零点 (−1, 0)", "y₁ 与y轴交点 (0, 1)", "y₂ 零点 (−1, 0)", "y₂ 与y轴交点 (0, 1)"}},
        // x + 1 = 2 only at 1, where (x² − 1)/(x − 1) has no value; rounding
        // noise near that hole changes the difference's sign at points beside it.
        KeyPointCase{"no_intersection_at_a_hole", {holeAtOne, two}, -9.3, 10.1,
                     {"y₁ 零点 (−1, 0)", "y₁ 与y轴交点 (0, 1)", "y₂ 与y轴交点 (0, 2)"}},
        // 1/x = 1000 at 0.001, between the pole and the first sample (0.02).
        KeyPointCase{"zero_between_pole_and_sample", {reciprocalMinus1000}, -10.0, 10.0,
                     {"y₁ 渐近线 x = 0", "y₁ 零点 (0.001, 0)"}},
        KeyPointCase{"intersection_between_pole_and_sample", {reciprocal, thousand}, -10.0, 10.0,
                     {"y₁ 渐近线 x = 0", "y₂ 与y轴交点 (0, 1000)", "y₁ y₂ 交点 (0.001, 1000)"}},
        // The pole at 0.005 and the zero at 0.006 both lie between the samples 0 and 0.02.
        KeyPointCase{"zero_beside_pole_off_the_grid", {poleBetweenSamples}, -10.0, 10.0,
                     {"y₁ 渐近线 x = 0.005", "y₁ 零点 (0.006, 0)", "y₁ 与y轴交点 (0, −1200)"}},
        // Samples 0.0194 apart miss 1; the zero at 1 lies just left of the pole at 1.001.
        KeyPointCase{"zero_left_of_pole", {zeroBesidePole}, -9.3, 10.1,
                     {"y₁ 零点 (1, 0)", "y₁ 渐近线 x = 1.001", "y₁ 与y轴交点 (0, 0.999000999)"}},
        // ln x / x turns at e (2.718281828459…), at height 1/e.
        KeyPointCase{"extremum_to_the_shown_digits", {logOverX}, 0.5, 10.0,
                     {"y₁ 零点 (1, 0)", "y₁ 极大值 (2.718281828, 0.3678794412)"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(KeyPointPrecision, TurnsAndTouchingPointsToFullPrecision)
{
    const auto points = findKeyPoints({{0, sine}, {1, square}, {2, twiceMinusOne}}, 0.5, 3.0, 1000);
    bool sawMaximum = false;
    bool sawTouch = false;
    for (const KeyPoint& p : points) {
        if (p.kind == KeyPointKind::Maximum) {
            // The slope of f(x) alone fixes the turn to about eps^(2/3), far below the 10 digits shown.
            EXPECT_NEAR(p.x, std::numbers::pi / 2.0, 1e-10);
            sawMaximum = true;
        }
        if (p.kind == KeyPointKind::Intersection && p.row == 1 && p.otherRow == 2) {
            EXPECT_NEAR(p.x, 1.0, 1e-10);
            sawTouch = true;
        }
    }
    EXPECT_TRUE(sawMaximum);
    EXPECT_TRUE(sawTouch);
}

// Turns whose x is known in closed form, found to about 1e-12 of it: far
// beyond the 10 digits shown, so their last digit is right.
struct TurnCase {
    const char* name;
    RealFunction f;
    double xMin;
    double xMax;
    double turn;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class TurnPrecision : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnPrecision, FoundToTheLastShownDigit)
{
    const TurnCase& c = GetParam();
    int turns = 0;
    for (const KeyPoint& p : findKeyPoints({{0, c.f}}, c.xMin, c.xMax, 762)) {
        if (p.kind == KeyPointKind::Maximum || p.kind == KeyPointKind::Minimum) {
            EXPECT_NEAR(p.x, c.turn, 1e-12 * std::max(std::abs(c.turn), 1.0));
            ++turns;
        }
    }
    EXPECT_EQ(turns, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, TurnPrecision,
    testing::Values(TurnCase{"log_over_x_at_e", logOverX, 0.5, 10.0, std::numbers::e},
                    TurnCase{"x_log_x_at_one_over_e", xLogX, -1.0, 2.0, 1.0 / std::numbers::e},
                    TurnCase{"x_to_the_x_at_one_over_e", [](double x) { return x > 0.0 ? std::pow(x, x) : NAN; },
                             0.05, 3.0, 1.0 / std::numbers::e},
                    // (x + 1)e^(−x/2): slope (1 − x)e^(−x/2)/2, lopsided about 1.
                    TurnCase{"lopsided_turn", [](double x) { return (x + 1.0) * std::exp(-x / 2.0); }, -0.9, 7.3, 1.0},
                    // sin(1/x) tops at 1/x = π/2 + 2π, where its own scale is about 0.016.
                    TurnCase{"narrow_turn", [](double x) { return std::sin(1.0 / x); }, 0.1, 0.2,
                             1.0 / (2.5 * std::numbers::pi)},
                    // Slopes −1.3 and 0.7 meet at 1: a kink, found exactly.
                    TurnCase{"lopsided_kink", [](double x) { return std::abs(x - 1.0) - 0.3 * x; }, -2.9, 4.1, 1.0}),
    [](const auto& row) { return std::string(row.param.name); });

// Typed rows, read and evaluated as the explorer does, on its start view
// 762 pixels wide: the points listed are there.
struct SceneCase {
    const char* name;
    std::vector<QString> rows;
    QStringList expected;
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class TypedRows : public testing::TestWithParam<SceneCase> {};

TEST_P(TypedRows, ListOnlyPointsThatAreThere)
{
    ExplorerScene scene;
    scene.setRows(GetParam().rows);
    scene.update(ExplorerView(762, 700));
    QStringList texts;
    for (const KeyPoint& p : scene.keyPoints()) {
        texts << keyPointText(p);
    }
    EXPECT_EQ(sorted(texts), sorted(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    StartView, TypedRows,
    testing::Values(
        SceneCase{"sinc_has_no_zero_at_its_hole",
                  {QStringLiteral("sin(x)/x")},
                  {"y₁ 零点 (−3.141592654, 0)", "y₁ 零点 (3.141592654, 0)", "y₁ 零点 (−6.283185307, 0)",
                   "y₁ 零点 (6.283185307, 0)", "y₁ 零点 (−9.424777961, 0)", "y₁ 零点 (9.424777961, 0)",
                   // tan x = x: 4.493409458, 7.725251837
                   "y₁ 极小值 (−4.493409458, −0.2172336282)", "y₁ 极小值 (4.493409458, −0.2172336282)",
                   "y₁ 极大值 (−7.725251837, 0.1283745535)", "y₁ 极大值 (7.725251837, 0.1283745535)"}},
        SceneCase{"floor_lists_no_zero", {QStringLiteral("floor(x)")}, {"y₁ 与y轴交点 (0, 0)"}},
        SceneCase{"pythagoras_lists_no_minimum", {QStringLiteral("sin(x)^2+cos(x)^2")}, {"y₁ 与y轴交点 (0, 1)"}},
        SceneCase{"coinciding_rows",
                  {QStringLiteral("(x^2-1)/(x-1)"), QStringLiteral("x+1")},
                  {"y₁ 零点 (−1, 0)", "y₁ 与y轴交点 (0, 1)", "y₂ 零点 (−1, 0)", "y₂ 与y轴交点 (0, 1)"}},
        SceneCase{"zero_beside_a_pole", {QStringLiteral("1/x-100")}, {"y₁ 渐近线 x = 0", "y₁ 零点 (0.01, 0)"}},
        SceneCase{"zero_left_of_a_pole",
                  {QStringLiteral("(x-1)/(x-1.001)")},
                  {"y₁ 零点 (1, 0)", "y₁ 渐近线 x = 1.001", "y₁ 与y轴交点 (0, 0.999000999)"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(KeyPointBounds, CrowdedViewsRefineTheMiddleAndCountTheRest)
{
    // sin 50x on −10..10: zeros at kπ/50 for |k| ≤ 159 (319) and turns at (k + ½)π/50 for
    // |k + ½| ≤ 158.5 (318), more than one function may refine; 200 of each nearest 0 reach ±2π.
    const RealFunction wave = [](double x) { return std::sin(50.0 * x); };
    int unrefined = -1;
    const auto points = findKeyPoints({{0, wave}}, -10.0, 10.0, 4000, &unrefined);
    EXPECT_EQ(static_cast<int>(points.size()) + unrefined, 319 + 318 + 1);  // and the y-intercept
    EXPECT_GT(unrefined, 0);
    for (const KeyPoint& p : points) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_LT(std::abs(p.x), 6.3) << "the refined ones lie nearest the middle";
    }
}

TEST(KeyPointBounds, NonsenseRangesGiveNothing)
{
    EXPECT_TRUE(findKeyPoints({{0, sine}}, 1.0, 1.0, 1000).empty());
    EXPECT_TRUE(findKeyPoints({{0, sine}}, NAN, 1.0, 1000).empty());
    EXPECT_TRUE(findKeyPoints({{0, sine}}, -1e308, 1e308, 1000).empty());
}

}  // namespace
}  // namespace molan::explorer
