// Nested radicals and division by any surd, against values worked by hand.

#include "exact/NestedSurd.h"
#include "exact/SurdQuotient.h"

#include <gtest/gtest.h>

namespace molan::exact {

// Failures print the value, not its bytes.
void PrintTo(const NestedSurd& value, std::ostream* out) { *out << nestedSurdText(value, Notation::Ascii).toStdString(); }

namespace {

// Dereferences the optional from squareRootOf without a check, so it is only called with positive
// n, where a root always exists.
Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

QString textbook(const NestedSurd& value) { return nestedSurdText(value, Notation::Textbook); }

// sin 36° = √((5 − √5)/8) and cos 18° = √((5 + √5)/8)
NestedSurd sine36() { return *NestedSurd::squareRootOf(Surd(Rational(5, 8)) - Surd(Rational(1, 8)) * root(5)); }
// Differs from sine36 only in the sign of the √5 term: (5 + √5)/8 ≈ 0.905, whose root ≈ 0.951.
NestedSurd cosine18() { return *NestedSurd::squareRootOf(Surd(Rational(5, 8)) + Surd(Rational(1, 8)) * root(5)); }

TEST(SurdQuotient, RationalisesEveryDenominator)
{
    // (√3 − √2)(√3 + √2) = 3 − 2 = 1, so the reciprocal is exactly the conjugate.
    EXPECT_EQ(*reciprocalOf(root(3) - root(2)), root(3) + root(2));
    // (1 + √2 − √3)/((1 + √2)² − 3) = (1 + √2 − √3)/(2√2) = (2 + √2 − √6)/4
    EXPECT_EQ(*reciprocalOf(Surd(1) + root(2) + root(3)), Surd(Rational(1, 4)) * (Surd(2) + root(2) - root(6)));
    // 4/(√6 − √2) = 4(√6 + √2)/(6 − 2) = √6 + √2.
    EXPECT_EQ(*quotientOf(Surd(4), root(6) - root(2)), root(6) + root(2));
    // 1/(2√3) = √3/(2·3) = √3/6: the radical is cleared from the denominator.
    EXPECT_EQ(*reciprocalOf(2 * root(3)), Surd(Rational(1, 6)) * root(3));
    // Zero has no reciprocal, and the result is an empty optional rather than an error.
    EXPECT_FALSE(reciprocalOf(Surd()).has_value());
}

TEST(NestedSurd, WritesTheRadicalAsATextbookDoes)
{
    // (5 − √5)/8 = (10 − 2√5)/16
    EXPECT_EQ(textbook(sine36()), u"√(10\u22122√5)/4");
    // The same value in ASCII notation uses sqrt( ), * and a hyphen-minus in place of the radical
    // sign, juxtaposition and U+2212.
    EXPECT_EQ(nestedSurdText(sine36(), Notation::Ascii), u"sqrt(10-2*sqrt(5))/4");
    // 40 − 8√5 = 4·(10 − 2√5)
    EXPECT_EQ(textbook(*NestedSurd::squareRootOf(Surd(40) - 8 * root(5))), u"2√(10\u22122√5)");
    // √(9/4) = 3/2 comes out in front of the radical, and the negation puts its minus sign before
    // that coefficient.
    EXPECT_EQ(textbook(-*NestedSurd::squareRootOf(Surd(Rational(9, 4)) * (Surd(5) - 2 * root(5)))),
              u"\u22123√(5\u22122√5)/2");
    // (1 + √3)² = 4 + 2√3: denested to a plain surd
    const NestedSurd denested = *NestedSurd::squareRootOf(Surd(4) + 2 * root(3));
    // The root denests, so the value is held as a plain surd with no outer radical.
    EXPECT_TRUE(denested.isPlain());
    EXPECT_EQ(textbook(denested), u"1+√3");
    // 1 − √3 ≈ −0.732, so there is no real square root to return.
    EXPECT_FALSE(NestedSurd::squareRootOf(Surd(1) - root(3)).has_value()) << "negative";
}

TEST(NestedSurd, ArithmeticKeepsTheTextbookForm)
{
    // cos 36° = (1 + √5)/4 ≈ 0.809 needs no nested radical, so a Surd expression initialises the
    // NestedSurd directly.
    const NestedSurd cosine36 = Surd(Rational(1, 4)) * (Surd(1) + root(5));
    // sin 36° cos 36° = sin 72°/2, and √((10 − 2√5)(1 + √5)²)/16 = √(40 + 8√5)/16
    EXPECT_EQ(textbook(*sine36().times(cosine36)), u"√(10+2√5)/8");
    // tan 36° = sin 36°/cos 36°
    EXPECT_EQ(textbook(*sine36().dividedBy(cosine36)), u"√(5\u22122√5)");
    // 2·√(10 − 2√5)/4 = √(10 − 2√5)/2: the coefficient doubles and the radicand is untouched.
    EXPECT_EQ(textbook(*sine36().plus(sine36())), u"√(10\u22122√5)/2");
    // sin 36° = ((√5 − 1)/2)·cos 18°, so the sum is ((1 + √5)/2)·cos 18° = √(20 + 8√5)/4
    EXPECT_EQ(textbook(*sine36().plus(cosine18())), u"√(5+2√5)/2");
    // Squaring the radical gives back its radicand (5 − √5)/8 exactly, as a plain value.
    EXPECT_EQ(*sine36().times(sine36()), NestedSurd(Surd(Rational(5, 8)) - Surd(Rational(1, 8)) * root(5)));
    // x + (−x) cancels exactly to zero.
    EXPECT_TRUE(sine36().plus(-sine36())->isZero());
    EXPECT_FALSE(NestedSurd(Surd(1)).plus(sine36()).has_value()) << "1 + √(…) has no form f·√a";
    // Dividing by a default-constructed NestedSurd yields no value.
    EXPECT_FALSE(sine36().dividedBy(NestedSurd()).has_value());
}

}  // namespace
}  // namespace molan::exact
