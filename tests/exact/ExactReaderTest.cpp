/*
 * Tests readExactForm, which turns printed text into an exact complex value, plus a flag saying
 * the text was that value times π. A parameterised table gives each text in textbook form (Unicode
 * minus, √, π) or ASCII form (sqrt, pi, *), with the exact value it must read as. Other checks
 * list inputs that must be refused and print sample values with complexText in both notations to
 * make sure they read back unchanged.
 */
#include "exact/ExactReader.h"
#include "exact/ExactText.h"

#include <gtest/gtest.h>

namespace molan::exact {
namespace {

// Dereferences the optional square root, so it is used only with positive whole numbers here.
Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

// The name becomes the gtest parameter name. The value holds the real and imaginary surds, and
// timesPi says that value is the coefficient of π.
struct ReadCase {
    const char* name;
    const char16_t* text;
    ExactComplex value;
    bool timesPi;
};

class ReadExactForm : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadExactForm, ReadsBothPrintings)
{
    const std::optional<ExactForm> read = readExactForm(QString::fromUtf16(GetParam().text));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->z, GetParam().value) << complexText(read->z, Notation::Ascii).toStdString();
    EXPECT_EQ(read->timesPi, GetParam().timesPi);
}

// The compound division acts on a temporary, giving (−1 + √5)/2.
const Surd kGolden = (Surd(-1) + root(5)) /= Rational(2);
const Surd kHalfRootThree = Surd(Rational(1, 2)) * root(3);

// Reading also simplifies. For example, sqrt(12)/2 becomes √3, √(1/2) becomes √2/2, 1/(1+√2)
// becomes √2 − 1 by multiplying by the conjugate, and 3π/4 gives 3/4 with timesPi set.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadExactForm,
    ::testing::Values(ReadCase{"goldenTextbook", u"(\u22121+√5)/2", {kGolden, {}}, false},
                      ReadCase{"goldenAscii", u"(-1+sqrt(5))/2", {kGolden, {}}, false},
                      ReadCase{"complexTextbook", u"\u22121/2+(√3/2)i", {Surd(Rational(-1, 2)), kHalfRootThree}, false},
                      ReadCase{"complexAscii", u"-1/2+(sqrt(3)/2)*i", {Surd(Rational(-1, 2)), kHalfRootThree}, false},
                      ReadCase{"sideBySide", u"2√3", {2 * root(3), {}}, false},
                      ReadCase{"unsimplifiedRoot", u"sqrt(12)/2", {root(3), {}}, false},
                      ReadCase{"rootOfFraction", u"√(1/2)", {Surd(Rational(1, 2)) * root(2), {}}, false},
                      ReadCase{"rationalisedOnReading", u"1/(1+√2)", {Surd(-1) + root(2), {}}, false},
                      ReadCase{"piTextbook", u"3π/4", {Surd(Rational(3, 4)), {}}, true},
                      ReadCase{"piAscii", u"-3*pi/4", {Surd(Rational(-3, 4)), {}}, true},
                      ReadCase{"minusI", u"\u2212i", {Surd(), Surd(-1)}, false},
                      ReadCase{"zero", u"0", {}, false},
                      // Digits are decimal even after a leading 0 (GMP would read 028 as octal, and refuse it).
                      ReadCase{"leadingZero", u"028+2", {Surd(30), {}}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadExactForm, RefusesWhatIsNoExactForm)
{
    // Refused inputs include the empty text, variables, powers, nested roots, a denominator with
    // two radicals, π mixed with non-π terms or squared, division by zero, unbalanced brackets,
    // the root of a negative number and exponent notation.
    for (const char16_t* text : {u"", u"2^x", u"√(1+√2)", u"1/(√2+√3)", u"1+π", u"π*π", u"1/0", u"(1+2", u"√-2",
                                 u"sqrt(2", u"1e5", u"x"}) {
        EXPECT_FALSE(readExactForm(QString::fromUtf16(text)).has_value()) << QString::fromUtf16(text).toStdString();
    }
    // A run of 401 digits is refused even though it is a valid number.
    EXPECT_FALSE(readExactForm(QString(401, u'1')).has_value());
    // Brackets past the depth limit are refused, not followed.
    EXPECT_FALSE(readExactForm(QString(100, u'(') + u'1' + QString(100, u')')).has_value());
}

TEST(ReadExactForm, EveryPrintingReadsBackAsTheSameValue)
{
    // The values mix rationals, several radicals and nonzero imaginary parts, including one that
    // is purely imaginary.
    const std::vector<ExactComplex> values{{kGolden, {}},
                                           {Surd(Rational(1, 4)) * (root(6) - root(2)), {}},
                                           {Surd(Rational(-7, 3)), kHalfRootThree},
                                           {Surd(), Surd(Rational(-2, 5)) * root(10)},
                                           {Surd(2) - root(3), Surd(1)}};
    for (const ExactComplex& value : values) {
        for (Notation notation : {Notation::Textbook, Notation::Ascii}) {
            const QString text = complexText(value, notation);
            const std::optional<ExactForm> read = readExactForm(text);
            ASSERT_TRUE(read.has_value()) << text.toStdString();
            EXPECT_EQ(read->z, value) << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace molan::exact
