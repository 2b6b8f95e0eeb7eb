/*
 * Tests the exact-value printers, surdText, complexText and piMultipleText, and the isTooLong
 * length check. The ASCII notation uses sqrt(...), * and a hyphen-minus; the textbook notation
 * uses √, π and U+2212 as the minus sign. After the rational part, radicals are printed from the
 * largest radicand down.
 */
#include "exact/ExactText.h"

#include <gtest/gtest.h>

namespace molan::exact {
namespace {

// Dereferences the optional square root; only positive whole numbers are passed.
Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

TEST(ExactText, AsciiFormSaysTheSameForFilesAndTheClipboard)
{
    const Surd golden = (Surd(-1) + root(5)) /= Rational(2);
    EXPECT_EQ(surdText(golden, Notation::Ascii), u"(-1+sqrt(5))/2");
    EXPECT_EQ(surdText(2 * root(3), Notation::Ascii), u"2*sqrt(3)");
    EXPECT_EQ(surdText(Surd(Rational(-3, 4)) * root(2), Notation::Ascii), u"-3*sqrt(2)/4");
    EXPECT_EQ(complexText({Surd(Rational(-1, 2)), Surd(Rational(1, 2)) * root(3)}, Notation::Ascii),
              u"-1/2+(sqrt(3)/2)*i");
    // A purely imaginary value prints with no real part.
    EXPECT_EQ(complexText({Surd(), Surd(2)}, Notation::Ascii), u"2*i");
}

TEST(ExactText, RadicalsFromTheLargestAfterTheRationalPart)
{
    // √2 + √6 is printed as √6 + √2, with the largest radical first.
    EXPECT_EQ(surdText(Surd(Rational(1, 4)) * (root(2) + root(6)), Notation::Textbook), u"(√6+√2)/4");
    EXPECT_EQ(surdText(Surd(Rational(1, 4)) * (root(6) - root(2)), Notation::Textbook), u"(√6\u2212√2)/4");
    EXPECT_EQ(surdText(Surd(2) - root(3), Notation::Textbook), u"2\u2212√3");
    EXPECT_EQ(surdText(Surd(Rational(-3, 4)), Notation::Textbook), u"\u22123/4");
    EXPECT_EQ(surdText(Surd(), Notation::Textbook), u"0");
}

TEST(ExactText, MultiplesOfPi)
{
    EXPECT_EQ(piMultipleText(Rational(3, 4), Notation::Textbook), u"3π/4");
    EXPECT_EQ(piMultipleText(Rational(1, 3), Notation::Textbook), u"π/3");
    EXPECT_EQ(piMultipleText(Rational(-1, 2), Notation::Textbook), u"\u2212π/2");
    EXPECT_EQ(piMultipleText(Rational(2), Notation::Textbook), u"2π");
    EXPECT_EQ(piMultipleText(Rational(3, 4), Notation::Ascii), u"3*pi/4");
    EXPECT_EQ(piMultipleText(Rational(-1), Notation::Ascii), u"-pi");
}

TEST(ExactText, FormsPastTheLimitsAreTooLong)
{
    // The limit falls between 60 and 61 characters.
    EXPECT_FALSE(isTooLong(QString(60, u'1')));
    EXPECT_TRUE(isTooLong(QString(61, u'1')));
    Surd eightRadicals;
    Surd nineRadicals;
    // Eight terms printed in textbook form still pass the check, while adding a ninth, √14, does
    // not.
    for (long r : {2, 3, 5, 6, 7, 10, 11, 13}) {
        eightRadicals += root(r);
    }
    nineRadicals = eightRadicals + root(14);
    EXPECT_FALSE(isTooLong(surdText(eightRadicals, Notation::Textbook)));
    EXPECT_TRUE(isTooLong(surdText(nineRadicals, Notation::Textbook)));
}

}  // namespace
}  // namespace molan::exact
