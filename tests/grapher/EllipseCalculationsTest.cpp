/*
 * Checks ellipse and ellipsoid measures against worked values: ellipseArea and ellipsePerimeter
 * for semi-axes a and b, and ellipsoidSurface with its ellipsoidStepCount for three axes. It also
 * checks the booleWeight coefficients that weight each sample. Each measure returns an optional
 * that is empty for refused or overflowing axes, and shown prints it through formatNumber or as
 * "none". The surface is also held bit for bit against a local sample-by-sample sum built from the
 * same weights.
 */
#include "base/NumberText.h"
#include "grapher/core/EllipseCalculations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molan::grapher {
namespace {

QString shown(std::optional<double> value) { return value ? formatNumber(*value) : QStringLiteral("none"); }

TEST(BooleWeights, FollowTheFourIntervalPattern)
{
    std::vector<double> weights;
    for (int i = 0; i <= 8; ++i) {
        weights.push_back(booleWeight(i, 8));
    }
    // For n = 8 the weights repeat 7, 32, 12, 32, 7 per four intervals, and where two blocks meet
    // the end weights add up to 14.
    EXPECT_EQ(weights, (std::vector<double>{7, 32, 12, 32, 14, 32, 12, 32, 7}));
}

TEST(Ellipse, WorkedValues)
{
    EXPECT_EQ(shown(ellipsePerimeter(1, 1)), "6.28318530717958");
    EXPECT_EQ(shown(ellipseArea(1, 1)), "3.14159265358979");
    EXPECT_NEAR(*ellipsePerimeter(5, 3), 25.5269988634, 1e-9);
    EXPECT_EQ(shown(ellipseArea(2, 3)), "18.8495559215387");
    EXPECT_NEAR(*ellipsePerimeter(2, 3), 15.8654395893, 1e-9);
    EXPECT_NEAR(*ellipsePerimeter(3, 2), 15.8654395893, 1e-9);
    // With b = 0 the perimeter is 4a, here 8, and the area is 0. Since a = 0 is refused below,
    // only b may be zero.
    EXPECT_EQ(shown(ellipsePerimeter(2, 0)), "8");
    EXPECT_EQ(shown(ellipseArea(2, 0)), "0");
}

TEST(Ellipse, PerimeterRefusesASquareBeyondTheRangeThatTheAreaSurvives)
{
    EXPECT_FALSE(ellipsePerimeter(1e200, 1).has_value());
    EXPECT_EQ(shown(ellipseArea(1e200, 1)), "3.14159265358979E+200");
    EXPECT_EQ(shown(ellipsePerimeter(1e200, 0)), "4E+200");
}

struct AxesCase {
    const char* name;
    double a;
    double b;
};

class EllipseRefuses : public ::testing::TestWithParam<AxesCase> {};

TEST_P(EllipseRefuses, BothResults)
{
    EXPECT_FALSE(ellipseArea(GetParam().a, GetParam().b).has_value());
    EXPECT_FALSE(ellipsePerimeter(GetParam().a, GetParam().b).has_value());
}

INSTANTIATE_TEST_SUITE_P(Grapher, EllipseRefuses,
                         ::testing::Values(AxesCase{"zeroA", 0, 1}, AxesCase{"negativeA", -2, 1},
                                           AxesCase{"negativeB", 2, -1}, AxesCase{"productsOverflow", 1e200, 1e200}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Ellipsoid, WorkedValues)
{
    EXPECT_EQ(ellipsoidStepCount(1, 1, 1), 120);
    EXPECT_NEAR(*ellipsoidSurface(1, 1, 1), 4 * 3.14159265358979, 1e-9);
    EXPECT_EQ(shown(ellipsoidSurface(2, 3, 0)), "37.6991118430775");
    // The step count is 8 · round(500 r) + 120, with r as in referenceSurface. For (1, 2, 3) that
    // is 6 / 50 = 0.12, 500 r = 60, and 8 · 60 + 120 = 600. Equal axes give r = 0 and so 120.
    EXPECT_EQ(ellipsoidStepCount(1, 2, 3), 600);  // r = 6/50
    EXPECT_EQ(ellipsoidStepCount(1e6, 1e-6, 1e-6), 4120);
    // Surface of the prolate spheroid with a = b = 1, c = 2 in closed form.
    const double e = std::sqrt(1.0 - 1.0 / 4.0);
    EXPECT_NEAR(*ellipsoidSurface(1, 1, 2), 2 * M_PI * (1 + 2 * std::asin(e) / e), 1e-8);
}

TEST(Ellipsoid, RefusesOutOfRangeAndOverflowingAxes)
{
    EXPECT_FALSE(ellipsoidSurface(0, 1, 1).has_value());
    EXPECT_FALSE(ellipsoidSurface(1, 0, 1).has_value()) << "b = 0 is refused";
    EXPECT_FALSE(ellipsoidSurface(1, 1, -1).has_value());
    EXPECT_TRUE(ellipsoidSurface(1, 1, 0).has_value()) << "c = 0 is the flat disc";
    EXPECT_FALSE(ellipsoidSurface(1e200, 1, 1).has_value());
    EXPECT_FALSE(ellipsoidSurface(1, 1, 1e200).has_value());
    // In doubles the square of 1e-200 falls below the smallest positive double, and this axis is
    // refused just like the huge ones.
    EXPECT_FALSE(ellipsoidSurface(1e-200, 1, 1).has_value());
}

// The sum exactly as the method states it, sample by sample, to hold the
// faster computation to the same value bit for bit.
double referenceSurface(double a, double b, double c)
{
    const double pi = 3.14159265358979;
    const double r = ((a - b) * (a - b) + (b - c) * (b - c) + (c - a) * (c - a)) /
                     ((a + b) * (a + b) + (b + c) * (b + c) + (c + a) * (c + a));
    // n is a multiple of 8, so the range [0, π/2] splits into whole four-interval Boole blocks.
    const int n = 8 * static_cast<int>(std::nearbyint(500 * r)) + 120;
    const double h = (pi / 2) / n;
    double s = 0;
    for (int j = 0; j <= n; ++j) {
        const double theta = h * j;
        const double f = std::cos(theta) * std::cos(theta);
        const double k = (c * c / (a * a)) * f + (c * c / (b * b)) * (1 - f);
        for (int i = 0; i <= n; ++i) {
            const double phi = h * i;
            const double bigF = std::cos(phi) * std::sqrt(1 + (k - 1) * (std::cos(phi) * std::cos(phi)));
            s = s + (bigF * booleWeight(j, n)) * booleWeight(i, n);
        }
    }
    // Each Boole dimension contributes 2h/45 = π/(45n), which gives the π²/(45n)² factor, and the
    // 8 covers the octants. The grouping of products and the 15-digit pi must stay as written,
    // because the comparison is exact.
    return (((s * (pi * pi)) / ((45.0 * n) * (45.0 * n))) * 8) * a * b;
}

TEST(Ellipsoid, SameValueAsTheSampleBySampleSum)
{
    for (const auto& [a, b, c] : {std::array{1.0, 2.0, 3.0}, std::array{2.0, 1.5, 1.0}, std::array{1.0, 1.0, 1.0}}) {
        EXPECT_EQ(*ellipsoidSurface(a, b, c), referenceSurface(a, b, c)) << a << " " << b << " " << c;
    }
}

}  // namespace
}  // namespace molan::grapher
