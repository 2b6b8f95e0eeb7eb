/*
 * Checks that rationalRootNear turns a floating estimate into the exact rational root it stands
 * for, and returns nothing when the nearby root is irrational or the estimate is far from any
 * root. Coefficients are listed from the highest degree down. withoutRoot is checked to divide a
 * known root out and leave the quotient.
 */
#include "exact/RationalRoots.h"

#include <gtest/gtest.h>

namespace molan::exact {
namespace {

// Text read into a Rational is not reduced on its own, so canonicalize is called before the value
// is compared with results.
Rational ratio(const char* text)
{
    Rational value(text);
    value.canonicalize();
    return value;
}

TEST(RationalRootNear, FindsTheRootTheEstimateStandsFor)
{
    // (10x − 11)³ / 1000
    const Polynomial cube{Rational(1), ratio("-33/10"), ratio("363/100"), ratio("-1331/1000")};
    // Coefficients 1, −3.3, 3.63, −1.331 give (x − 1.1)³; the estimate lies 6·10⁻⁷ from the triple
    // root 11/10.
    EXPECT_EQ(rationalRootNear(cube, 1.0999994), std::optional<Rational>(ratio("11/10")));
    // 6x³ − 5x² − 2x + 1 = (x − 1)(6x² + x − 1) = (x − 1)(2x + 1)(3x − 1)
    const Polynomial three{Rational(6), Rational(-5), Rational(-2), Rational(1)};
    EXPECT_EQ(rationalRootNear(three, -0.49999999), std::optional<Rational>(ratio("-1/2")));
    EXPECT_EQ(rationalRootNear(three, 0.3333333333333333), std::optional<Rational>(ratio("1/3")));
    // 6·0³ − 5·0² − 2·0 + 1 = 1, so 0 is no root.
    EXPECT_EQ(rationalRootNear(three, 0.0), std::nullopt) << "0 is no root";
    EXPECT_EQ(rationalRootNear({Rational(1), Rational(0), Rational(0), Rational(0)}, 0.0),
              std::optional<Rational>(Rational(0)));
}

TEST(RationalRootNear, ClaimsNothingForAnIrrationalRoot)
{
    const Polynomial cubeRootOfTwo{Rational(1), Rational(0), Rational(0), Rational(-2)};
    EXPECT_EQ(rationalRootNear(cubeRootOfTwo, 1.2599210498948732), std::nullopt);
    // An estimate of 10³⁰⁰, far from the only real root, also yields nothing.
    EXPECT_EQ(rationalRootNear(cubeRootOfTwo, 1e300), std::nullopt);
}

TEST(WithoutRoot, LeavesTheQuotient)
{
    // x³ − 1 = (x − 1)(x² + x + 1)
    EXPECT_EQ(withoutRoot({Rational(1), Rational(0), Rational(0), Rational(-1)}, Rational(1)),
              (Polynomial{Rational(1), Rational(1), Rational(1)}));
}

}  // namespace
}  // namespace molan::exact
