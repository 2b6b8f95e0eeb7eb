// Key points of functions on a visible range, each table row worked by hand:
// zeros (crossing, touching, at the range's end), extrema, the y-intercept,
// intersections (crossing and touching), asymptotes, and ranges with none.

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
        KeyPointCase{"coinciding_curves_do_not_intersect_everywhere", {identity, identity}, 1.0, 2.0, {}}),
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
