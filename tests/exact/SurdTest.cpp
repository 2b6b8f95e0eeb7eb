/*
 * Tests exact surd arithmetic on sums of rational multiples of square roots. The areas covered
 * are: square roots of rationals with square factors taken out, simplification of sums, products
 * and quotients, denesting the root of a surd, an exact sign, rounding to the nearest double, and
 * quadratic roots written in textbook notation. PrintTo sits in the value's namespace so that
 * gtest prints failing surds as ASCII text. The quadratic cases form a parameterised table with
 * one named test per equation.
 */
#include "exact/ExactComplex.h"
#include "exact/ExactText.h"
#include "exact/Surd.h"

#include <gtest/gtest.h>

namespace molan::exact {

// Failures print the value, not its bytes.
void PrintTo(const Surd& value, std::ostream* out) { *out << surdText(value, Notation::Ascii).toStdString(); }

namespace {

// Unchecked dereference, so it is used only with positive n.
Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

// Reduced after parsing so that comparisons see the canonical fraction.
Rational ratio(const char* text)
{
    Rational value(text);
    value.canonicalize();
    return value;
}

TEST(SquareRoot, TakesSquaresOutAndLeavesNoRadicalBelow)
{
    // 12 = 4·3, so √12 = 2√3.
    EXPECT_EQ(*Surd::squareRootOf(Rational(12)), 2 * root(3));
    // √(1/2) = √2/2: no radical is left under a fraction.
    EXPECT_EQ(*Surd::squareRootOf(Rational(1, 2)), Surd(Rational(1, 2)) * root(2));
    EXPECT_EQ(*Surd::squareRootOf(Rational(9, 4)), Surd(Rational(3, 2)));
    // 18/8 reduces to 9/4, a perfect square, so no radical remains.
    EXPECT_EQ(*Surd::squareRootOf(Rational(18, 8)), Surd(Rational(3, 2)));
    EXPECT_EQ(*Surd::squareRootOf(Rational(0)), Surd());
    EXPECT_FALSE(Surd::squareRootOf(Rational(-4)).has_value());
    // Square factors made of primes past the trial divisions.
    EXPECT_EQ(*Surd::squareRootOf(Rational(Integer(1009) * 1009 * 12)), Surd(2018) * root(3));
    const Integer big = Integer(1000003) * 1000003;
    EXPECT_EQ(*Surd::squareRootOf(Rational(big * 2)), Surd(Rational(1000003)) * root(2));
}

TEST(SurdArithmetic, SimplifiesAsATextbookDoes)
{
    Surd twoPlusRootEight = Surd(2) + *Surd::squareRootOf(Rational(8));
    // (2 + 2√2)/2 = 1 + √2, because √8 = 2√2. /= returns the updated value.
    EXPECT_EQ(twoPlusRootEight /= Rational(2), Surd(1) + root(2));
    // A difference of squares: 1 − 2 = −1, so the radicals cancel.
    EXPECT_EQ((Surd(1) + root(2)) * (Surd(1) - root(2)), Surd(-1));
    // √6·√10 = √60 = √(4·15) = 2√15.
    EXPECT_EQ(root(6) * root(10), 2 * root(15));
    EXPECT_EQ(*Surd(1).dividedBy(root(3)), Surd(Rational(1, 3)) * root(3));
    // 1/(1 + √2) = (√2 − 1)/(2 − 1) = √2 − 1.
    EXPECT_EQ(*Surd(1).dividedBy(Surd(1) + root(2)), Surd(-1) + root(2));
    EXPECT_FALSE(Surd(1).dividedBy(Surd()).has_value());
    // dividedBy gives nothing for a denominator with two radicals such as √2 + √3.
    EXPECT_FALSE(Surd(1).dividedBy(root(2) + root(3)).has_value());
}

TEST(SurdSquareRoot, DenestsWhenTheRadicandIsASquare)
{
    // (√6 + √2)² / 16 = (8 + 4√3) / 16 = 1/2 + √3/4
    const Surd radicand = Surd(Rational(1, 2)) + Surd(Rational(1, 4)) * root(3);
    EXPECT_EQ(*Surd::squareRootOf(radicand), Surd(Rational(1, 4)) * (root(6) + root(2)));
    // (√2 − 1)² = 3 − 2√2, and the positive root √2 − 1 ≈ 0.414 is the one returned.
    EXPECT_EQ(*Surd::squareRootOf(Surd(3) - 2 * root(2)), root(2) - Surd(1));
    // 1 + √2 is not the square of any surd, so there is nothing to denest.
    EXPECT_FALSE(Surd::squareRootOf(Surd(1) + root(2)).has_value());
    EXPECT_FALSE(Surd::squareRootOf(Surd(1) - root(3)).has_value()) << "negative";
}

TEST(SurdSign, IsExactEvenWhenTheTermsNearlyCancel)
{
    // √2 = 1.41421356237309504880…, so it lies just below this 17-digit decimal.
    EXPECT_EQ((root(2) - Surd(ratio("14142135623730951/10000000000000000"))).sign(), -1);
    EXPECT_EQ((root(2) - Surd(ratio("14142135623730950/10000000000000000"))).sign(), 1);
    // √2 + √3 = 3.14626…, √10 = 3.16227…
    EXPECT_EQ((root(2) + root(3) - root(10)).sign(), -1);
    EXPECT_EQ((root(5) - root(5)).sign(), 0);
}

TEST(SurdNearestDouble, MatchesTheDecimalExpansion)
{
    // Each expected value is a long decimal literal that the compiler rounds to the nearest
    // double, so these lines demand correct rounding.
    EXPECT_EQ(root(2).nearestDouble(), 1.41421356237309504880168872420969807);
    EXPECT_EQ(((Surd(1) + root(5)) /= Rational(2)).nearestDouble(), 1.61803398874989484820458683436563811);
    EXPECT_EQ((root(3) - Surd(2)).nearestDouble(), -0.267949192431122706472553658494127633);
    EXPECT_EQ(Surd(Rational(-1, 3)).nearestDouble(), -1.0 / 3.0);
}

// Coefficients of ax² + bx + c, and the two roots as text in the order quadraticRoots gives them.
struct QuadraticCase {
    const char* name;
    long a, b, c;
    const char16_t* x1;
    const char16_t* x2;
};

class QuadraticRootsTable : public ::testing::TestWithParam<QuadraticCase> {};

TEST_P(QuadraticRootsTable, AreWrittenAsATextbookWritesThem)
{
    const QuadraticCase& row = GetParam();
    // Rational coefficients, so the roots come back exact and possibly complex.
    const QuadraticRoots roots = quadraticRoots(Rational(row.a), Rational(row.b), Rational(row.c));
    EXPECT_EQ(complexText(roots.x1, Notation::Textbook), QString::fromUtf16(row.x1));
    EXPECT_EQ(complexText(roots.x2, Notation::Textbook), QString::fromUtf16(row.x2));
}

// For example, x² + x − 1 has roots (−1 ± √5)/2. For −x² − 1 = 0, x1 is −i. 6x² − 5x + 1 factors
// into (2x − 1)(3x − 1), giving 1/2 and 1/3.
INSTANTIATE_TEST_SUITE_P(
    Equations, QuadraticRootsTable,
    ::testing::Values(QuadraticCase{"golden", 1, 1, -1, u"(\u22121+√5)/2", u"(\u22121\u2212√5)/2"},
                      QuadraticCase{"rational", 6, -5, 1, u"1/2", u"1/3"},
                      QuadraticCase{"doubleRoot", 1, -6, 9, u"3", u"3"},
                      QuadraticCase{"cubeRootsOfUnity", 1, 1, 1, u"\u22121/2+(√3/2)i", u"\u22121/2\u2212(√3/2)i"},
                      QuadraticCase{"pureImaginary", 1, 0, 4, u"2i", u"\u22122i"},
                      QuadraticCase{"unitImaginary", -1, 0, -1, u"\u2212i", u"i"},
                      QuadraticCase{"commonFactor", 1, -2, -1, u"1+√2", u"1\u2212√2"},
                      QuadraticCase{"radicalOverDenominator", 2, 0, -1, u"√2/2", u"\u2212√2/2"},
                      QuadraticCase{"wholeTimesRadical", 1, 0, -12, u"2√3", u"\u22122√3"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::exact
