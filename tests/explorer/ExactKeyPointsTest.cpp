// Exact places of key points of polynomial and rational rows, worked by hand.

#include "explorer/core/ExactKeyPoints.h"
#include "explorer/core/KeyPointText.h"
#include "formula/FormulaParser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molan::explorer {
namespace {

std::optional<ExactPlaces> placesOf(const char16_t* typed)
{
    formula::ParseResult parsed = formula::parseFormula(QString::fromUtf16(typed));
    const auto& read = std::get<formula::ParsedFormula>(parsed);
    std::optional<ExactRationalFunction> function = exactRationalFunctionOf(*read.root);
    return function ? std::optional<ExactPlaces>(ExactPlaces(std::move(*function))) : std::nullopt;
}

struct PlaceCase {
    const char* name;
    const char16_t* typed;
    KeyPoint found;           // as a search in doubles finds it
    const char16_t* listed;   // the list's line once the exact place is known
};

class ExactPlacesTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ExactPlacesTable, MoveThePointAndWriteItExactly)
{
    const std::optional<ExactPlaces> places = placesOf(GetParam().typed);
    ASSERT_TRUE(places.has_value());
    std::vector<KeyPoint> points{GetParam().found};
    std::vector<ExactPlace> exact;
    places->apply(points, exact, 0);
    EXPECT_EQ(keyPointText(points[0], exact[0]), QString::fromUtf16(GetParam().listed));
}

constexpr double kRootTwo = 1.4142135623730951;

INSTANTIATE_TEST_SUITE_P(
    Rows, ExactPlacesTable,
    ::testing::Values(
        PlaceCase{"irrationalZero", u"x^2-2", {KeyPointKind::Zero, 0, -1, -kRootTwo + 1e-12, 0.0},
                  u"y₁ 零点 (\u2212√2, 0) ≈ (\u22121.414213562, 0)"},
        PlaceCase{"wholeMinimum", u"x^2-2", {KeyPointKind::Minimum, 0, -1, 1e-9, -2.0}, u"y₁ 极小值 (0, \u22122)"},
        // The triple zero a search in doubles finds a little off.
        PlaceCase{"tripleZero", u"x^3-3x^2+3x-1", {KeyPointKind::Zero, 0, -1, 1.000002563, 0.0}, u"y₁ 零点 (1, 0)"},
        PlaceCase{"maximumOfACubic", u"x^3-3x", {KeyPointKind::Maximum, 0, -1, -1.0000001, 2.0},
                  u"y₁ 极大值 (\u22121, 2)"},
        PlaceCase{"zeroOfAQuotient", u"1/x-1000", {KeyPointKind::Zero, 0, -1, 0.0010000001, 0.0},
                  u"y₁ 零点 (1/1000, 0) ≈ (0.001, 0)"},
        PlaceCase{"decimalCoefficients", u"0.5x^2-x", {KeyPointKind::Minimum, 0, -1, 1.0000002, -0.5},
                  u"y₁ 极小值 (1, \u22121/2) ≈ (1, \u22120.5)"},
        PlaceCase{"yIntercept", u"(x+1)/3", {KeyPointKind::YIntercept, 0, -1, 0.0, 0.3333333333333333},
                  u"y₁ 与y轴交点 (0, 1/3) ≈ (0, 0.3333333333)"},
        // ln x / x is no polynomial, but x² − x − 1 is: (1 − √5)/2 and (1 + √5)/2.
        PlaceCase{"zeroFromAQuadraticFactor", u"x^3-2x^2+1", {KeyPointKind::Zero, 0, -1, 1.6180339887, 0.0},
                  u"y₁ 零点 ((1+√5)/2, 0) ≈ (1.618033989, 0)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExactPlaces, LeaveAloneWhatHasNoExactPlace)
{
    // x = 1 is a hole of (x² − 1)/(x − 1): no zero there, exact or not.
    std::vector<KeyPoint> points{{KeyPointKind::Zero, 0, -1, 1.0, 0.0}};
    std::vector<ExactPlace> exact;
    placesOf(u"(x^2-1)/(x-1)")->apply(points, exact, 0);
    EXPECT_TRUE(exact[0].x.isEmpty());
    // x³ − 2 has no rational root and no quadratic factor over the rationals.
    points = {{KeyPointKind::Zero, 0, -1, 1.2599210498948732, 0.0}};
    placesOf(u"x^3-2")->apply(points, exact, 0);
    EXPECT_TRUE(exact[0].x.isEmpty());
    EXPECT_EQ(points[0].x, 1.2599210498948732);
    // Another row's point is not this row's.
    points = {{KeyPointKind::Zero, 1, -1, kRootTwo, 0.0}};
    placesOf(u"x^2-2")->apply(points, exact, 0);
    EXPECT_TRUE(exact[0].x.isEmpty());
    EXPECT_FALSE(placesOf(u"x^2-π").has_value());
    EXPECT_FALSE(placesOf(u"sin(x)").has_value());
    EXPECT_FALSE(placesOf(u"x^(1/2)").has_value());
}

}  // namespace
}  // namespace molan::explorer
