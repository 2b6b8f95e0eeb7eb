// Sampling typed functions and tracing them into polylines: the frame's y
// range, the breaks at poles, jumps and undefined stretches, and bounded work
// on any domain.

#include "formula/CurveTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace molan::formula {
namespace {

// On a compile failure this records a non-fatal failure and returns the compiled "0", so the
// calling test can go on.
CompiledFormula compiled(const char16_t* typed)
{
    CompileResult result = compileFormula(QString::fromUtf16(typed));
    if (!std::holds_alternative<CompiledFormula>(result)) {
        ADD_FAILURE() << "does not compile";
        return std::get<CompiledFormula>(compileFormula(QStringLiteral("0")));
    }
    return std::move(std::get<CompiledFormula>(result));
}

// The visible band of the grapher's canvas for a y unit: 6.25 cells above the
// x axis, 6.9 below, 400 twips a cell and 15 twips a pixel.
CurveView canvasView(double yUnit) { return {-6.9 * yUnit, 6.25 * yUnit, yUnit * 15.0 / 400.0}; }

// 433.3 columns give 869 samples; zero or NaN width gives the minimum of 2, and a huge width is
// capped at kMaxCurveSamples.
TEST(CurveSampleCount, TwoPerColumnWithinBounds)
{
    EXPECT_EQ(curveSampleCount(433.3), 869);
    EXPECT_EQ(curveSampleCount(0.0), 2);
    EXPECT_EQ(curveSampleCount(std::nan("")), 2);
    EXPECT_EQ(curveSampleCount(1e300), kMaxCurveSamples);
}

// Five samples over [−1, 1] step by 0.5: −1, −0.5, 0, 0.5, 1, so samples[3] is at 0.5 and its y is
// 0.25.
TEST(SampleFormula, EvenlyFromEndToEnd)
{
    CompiledFormula square = compiled(u"x²");
    const std::vector<CurvePoint> samples = sampleFormula(square, -1.0, 1.0, 5);
    ASSERT_EQ(samples.size(), 5U);
    EXPECT_EQ(samples[0].x, -1.0);
    EXPECT_EQ(samples[2].x, 0.0);
    EXPECT_EQ(samples[3].y, 0.25);
    EXPECT_EQ(samples[4].x, 1.0);
}

// From −max to max the span itself overflows a double, yet every x must stay finite, strictly
// increasing, and end exactly at max.
TEST(SampleFormula, TheWidestDomainKeepsEveryXFiniteAndInOrder)
{
    CompiledFormula line = compiled(u"x");
    const double huge = std::numeric_limits<double>::max();
    const std::vector<CurvePoint> samples = sampleFormula(line, -huge, huge, kMaxCurveSamples);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kMaxCurveSamples));
    for (std::size_t i = 1; i < samples.size(); ++i) {
        ASSERT_TRUE(std::isfinite(samples[i].x));
        ASSERT_LT(samples[i - 1].x, samples[i].x);
    }
    EXPECT_EQ(samples.back().x, huge);
}

// 801 samples over [−5, 5] step by 10/800 = 0.0125.
std::optional<double> largestOn(const char16_t* typed, double first, double last)
{
    CompiledFormula formula = compiled(typed);
    return showableLargestY(sampleFormula(formula, first, last, 801));
}

TEST(ShowableLargestY, GrowingValuesAllCount)
{
    // x³ − 2x at 5 is 125 − 10 = 115, the end value, which must not be dropped as an outlier.
    EXPECT_DOUBLE_EQ(*largestOn(u"x³ − 2x", -5, 5), 115.0);
    EXPECT_NEAR(*largestOn(u"e^x", -5, 5), std::exp(5.0), 1e-9);
}

TEST(ShowableLargestY, TheHugeValuesBesideAPoleDoNot)
{
    // 801 samples put x = 1 itself at a sample (infinite), and 1.0125 beside it (80).
    const double largest = *largestOn(u"1/(x − 1)", -5, 5);
    // Only bounds are checked: large enough to keep the ordinary values, small enough to drop the
    // 80 beside the pole.
    EXPECT_GT(largest, 4.0);
    EXPECT_LT(largest, 12.0);
}

TEST(ShowableLargestY, MostlyZeroValuesKeepTheirLargest)
{
    // |x| − x is 0 for x ≥ 0 and −2x below, so on [−1, 99] most samples are 0 and the largest is 2
    // at x = −1. An all-zero curve gives 0, not no value.
    EXPECT_DOUBLE_EQ(*largestOn(u"|x|-x", -1, 99), 2.0);
    EXPECT_EQ(*largestOn(u"0x", -5, 5), 0.0);
}

TEST(ShowableLargestY, NoneWithoutAFiniteValue)
{
    // √(−1 − x²) is undefined everywhere, and ln x has no value on negative x.
    EXPECT_FALSE(largestOn(u"√(−1 − x²)", -5, 5).has_value());
    EXPECT_FALSE(largestOn(u"ln x", -5, -1).has_value());
}

// Samples 801 points and traces them in the canvas band for the given y unit.
std::vector<CurvePolyline> traced(const char16_t* typed, double first, double last, double yUnit)
{
    CompiledFormula formula = compiled(typed);
    return traceCurve(formula, sampleFormula(formula, first, last, 801), canvasView(yUnit));
}

// pieces is the expected number of polylines; breaks are x that must separate pieces.
struct BreakCase {
    const char* name;
    const char16_t* typed;
    double first;
    double last;
    double yUnit;
    std::size_t pieces;
    std::vector<double> breaks;  // no segment may cross these x
};

// Lets gtest print a case by its name.
void PrintTo(const BreakCase& row, std::ostream* out) { *out << row.name; }

class TracedCurves : public ::testing::TestWithParam<BreakCase> {};

// Within each polyline every y must be finite and x strictly increasing, and no segment may
// straddle a listed break.
TEST_P(TracedCurves, BreakWhereFIsNotContinuousOnly)
{
    const BreakCase& row = GetParam();
    const std::vector<CurvePolyline> lines = traced(row.typed, row.first, row.last, row.yUnit);
    EXPECT_EQ(lines.size(), row.pieces);
    for (const CurvePolyline& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            ASSERT_TRUE(std::isfinite(line[i].y));
            if (i == 0) {
                continue;
            }
            ASSERT_LT(line[i - 1].x, line[i].x);
            for (double at : row.breaks) {
                EXPECT_FALSE(line[i - 1].x < at && at < line[i].x)
                    << "a segment crosses x = " << at << " from y " << line[i - 1].y << " to " << line[i].y;
            }
        }
    }
}

constexpr double kHalfPi = std::numbers::pi / 2;

// poleBetweenSamples puts the pole midway between the samples 1.0 and 1.0125; jump starts at
// −5.003 so x = 0 is no sample (it would need step 400.12). tan has four asymptotes in [−5, 5] at
// ±π/2 and ±3π/2, hence five pieces. undefinedMiddle splits at the gap from −1 to 1, which lists
// no break because no point lies inside it.
INSTANTIATE_TEST_SUITE_P(
    Grapher, TracedCurves,
    ::testing::Values(
        BreakCase{"cubic", u"x³ − 2x", -5, 5, 20, 1, {}},
        BreakCase{"sineAndCosine", u"sin(2x) + cos x", -5, 5, 1, 1, {}},
        BreakCase{"semicircle", u"√(4 − x²)", -5, 5, 1, 1, {}},
        BreakCase{"pole", u"1/(x − 1)", -5, 5, 2, 2, {1.0}},
        BreakCase{"poleBetweenSamples", u"1/(x − 1.00625)", -5, 5, 2, 2, {1.00625}},
        BreakCase{"barsTimesLog", u"|x| · ln x", -5, 5, 2, 1, {}},
        BreakCase{"tangent", u"tan x", -5, 5, 5, 5, {-3 * kHalfPi, -kHalfPi, kHalfPi, 3 * kHalfPi}},
        BreakCase{"jump", u"x/|x|", -5.003, 5, 1, 2, {0.0}},
        BreakCase{"doublePole", u"1/x²", -5, 5, 5, 2, {0.0}},
        BreakCase{"logOfBars", u"log|x| + 1", -5, 5, 1, 2, {0.0}},
        BreakCase{"bellCurve", u"e^-x²·3", -5, 5, 1, 1, {}},
        BreakCase{"undefinedMiddle", u"√(x² − 1)", -5, 5, 1, 2, {}},
        BreakCase{"steepButContinuous", u"arctan(1000x)", -5, 5, 1, 1, {}},
        BreakCase{"wave", u"sin(x)·x²", -100, 100, 1668, 1, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Beside the pole at 1, the left branch must end below the band and the right branch start above
// it, so neither stops short of the edge.
TEST(TracedCurves, BranchesRunOffTheCanvasBesideAPole)
{
    const CurveView view = canvasView(2);
    const std::vector<CurvePolyline> lines = traced(u"1/(x − 1)", -5, 5, 2);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_LT(lines[0].back().y, view.yLow);
    EXPECT_GT(lines[1].front().y, view.yHigh);
}

// The semicircle's ends must reach x = ±2 within 1e-6 and come within one pixel of the axis, not
// stop at the last defined sample.
TEST(TracedCurves, AnUndefinedStretchIsReachedWithinAPixel)
{
    const CurveView view = canvasView(1);
    const std::vector<CurvePolyline> lines = traced(u"√(4 − x²)", -5, 5, 1);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NEAR(lines[0].front().x, -2.0, 1e-6);
    EXPECT_LT(lines[0].front().y, view.yPerPixel);
    EXPECT_NEAR(lines[0].back().x, 2.0, 1e-6);
    EXPECT_LT(lines[0].back().y, view.yPerPixel);
}

// ln x is traced only for x > 0, and its first point must lie below the band.
TEST(TracedCurves, ALogarithmRunsDownOffTheCanvas)
{
    const CurveView view = canvasView(1);
    const std::vector<CurvePolyline> lines = traced(u"ln x", -5, 5, 1);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_LT(lines[0].front().y, view.yLow);
    EXPECT_GT(lines[0].front().x, 0.0);
}

// Every traced y must stay within 1001 band heights, even near a ninth-order pole.
TEST(TracedCurves, ValuesFarBeyondTheBandAreClipped)
{
    const CurveView view = canvasView(1);
    for (const CurvePolyline& line : traced(u"1/(x − 1)^9", -5, 5, 1)) {
        for (const CurvePoint& point : line) {
            EXPECT_LE(std::abs(point.y), 1001.0 * (view.yHigh - view.yLow));
        }
    }
}

// ln(−x²) is never finite, so there are no polylines at all.
TEST(TracedCurves, NothingWithoutAFiniteValue)
{
    EXPECT_TRUE(traced(u"ln(−x²)", -5, 5, 1).empty());
}

// Only finiteness is asserted; the test mainly shows that tracing the endless oscillation near 0
// finishes.
TEST(TracedCurves, WildOscillationEndsWithFiniteWork)
{
    for (const CurvePolyline& line : traced(u"sin(1/x)", -1, 1, 1)) {
        for (const CurvePoint& point : line) {
            ASSERT_TRUE(std::isfinite(point.y));
        }
    }
}

}  // namespace
}  // namespace molan::formula
