// The table of exact sines, cosines and tangents, against a textbook's table.

#include "exact/ExactTrig.h"

#include <gtest/gtest.h>

#include <string>

namespace molan::exact {
namespace {

// Dereferences the optional square root; only positive whole numbers are passed.
Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

enum class Trig { Sin, Cos, Tan };

// A null textbook entry means the function must return no value for that angle.
struct TableCase {
    const char* name;
    Trig function;
    long degrees;
    const char16_t* textbook;  // nullptr: no value in the table
};

class TrigTable : public ::testing::TestWithParam<TableCase> {};

// Compares the printed textbook form, so the test checks both the exact value and how it is
// written.
TEST_P(TrigTable, GivesTheTextbookValue)
{
    const TableCase& row = GetParam();
    const Rational degrees(row.degrees);
    const std::optional<NestedSurd> value = row.function == Trig::Sin   ? sineOfDegrees(degrees)
                                            : row.function == Trig::Cos ? cosineOfDegrees(degrees)
                                                                        : tangentOfDegrees(degrees);
    // These rows expect an empty optional.
    if (row.textbook == nullptr) {
        EXPECT_FALSE(value.has_value());
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(nestedSurdText(*value, Notation::Textbook), QString::fromUtf16(row.textbook));
}

// Angles outside 0..90 reduce by sign and turns. For example, sin 210° = −sin 30°, sin 390° = sin
// 30°, cos 108° = −sin 18° and cos 216° = −cos 36°. The tangent is undefined at 90° and −270°, and
// sin 20° and sin 3° have no entry in the table.
INSTANTIATE_TEST_SUITE_P(
    Table, TrigTable,
    ::testing::Values(TableCase{"sin0", Trig::Sin, 0, u"0"},
                      TableCase{"sin15", Trig::Sin, 15, u"(√6\u2212√2)/4"},
                      TableCase{"sin18", Trig::Sin, 18, u"(\u22121+√5)/4"},  // (√5 − 1)/4
                      TableCase{"sin30", Trig::Sin, 30, u"1/2"},
                      TableCase{"sin36", Trig::Sin, 36, u"√(10\u22122√5)/4"},
                      TableCase{"sin45", Trig::Sin, 45, u"√2/2"},
                      TableCase{"sin54", Trig::Sin, 54, u"(1+√5)/4"},
                      TableCase{"sin60", Trig::Sin, 60, u"√3/2"},
                      TableCase{"sin72", Trig::Sin, 72, u"√(10+2√5)/4"},
                      TableCase{"sin75", Trig::Sin, 75, u"(√6+√2)/4"},
                      TableCase{"sin90", Trig::Sin, 90, u"1"},
                      // the other quadrants and turns
                      TableCase{"sin210", Trig::Sin, 210, u"\u22121/2"},
                      TableCase{"sinMinus30", Trig::Sin, -30, u"\u22121/2"},
                      TableCase{"sin390", Trig::Sin, 390, u"1/2"},
                      TableCase{"cos18", Trig::Cos, 18, u"√(10+2√5)/4"},
                      TableCase{"cos36", Trig::Cos, 36, u"(1+√5)/4"},
                      TableCase{"cos108", Trig::Cos, 108, u"(1\u2212√5)/4"},  // −sin 18°
                      TableCase{"cos150", Trig::Cos, 150, u"\u2212√3/2"},
                      TableCase{"cos216", Trig::Cos, 216, u"(\u22121\u2212√5)/4"},  // −cos 36°
                      TableCase{"tan15", Trig::Tan, 15, u"2\u2212√3"},
                      TableCase{"tan18", Trig::Tan, 18, u"√(25\u221210√5)/5"},
                      TableCase{"tan30", Trig::Tan, 30, u"√3/3"},
                      TableCase{"tan36", Trig::Tan, 36, u"√(5\u22122√5)"},
                      TableCase{"tan54", Trig::Tan, 54, u"√(25+10√5)/5"},
                      TableCase{"tan72", Trig::Tan, 72, u"√(5+2√5)"},
                      TableCase{"tan75", Trig::Tan, 75, u"2+√3"},
                      TableCase{"tan135", Trig::Tan, 135, u"\u22121"},
                      TableCase{"tan90", Trig::Tan, 90, nullptr},
                      TableCase{"tanMinus270", Trig::Tan, -270, nullptr},
                      TableCase{"sin20", Trig::Sin, 20, nullptr},
                      TableCase{"sin3", Trig::Sin, 3, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TrigTable, OnlyWholeDegrees)
{
    // An angle of 45/2 degrees, which is not whole, yields no value.
    EXPECT_FALSE(sineOfDegrees(Rational(45, 2)).has_value());
}

TEST(TrigTable, InversesGiveTheAngleInTheirPrincipalRange)
{
    // Each result is in the function's principal range: −60 and 15 for arcsine, 135 and 180 for
    // arccosine, −60 for arctangent.
    const NestedSurd half(Surd(Rational(1, 2)));
    EXPECT_EQ(*arcsineInDegrees(half), 30);
    EXPECT_EQ(*arcsineInDegrees(Surd(Rational(-1, 2)) * root(3)), -60);
    EXPECT_EQ(*arcsineInDegrees(Surd(Rational(1, 4)) * (root(6) - root(2))), 15);
    // √(5/8 − √5/8) equals √(10 − 2√5)/4, because (10 − 2√5)/16 = 5/8 − √5/8, so this is sin 36°.
    EXPECT_EQ(*arcsineInDegrees(*NestedSurd::squareRootOf(Surd(Rational(5, 8)) - Surd(Rational(1, 8)) * root(5))), 36);
    EXPECT_EQ(*arccosineInDegrees(half), 60);
    EXPECT_EQ(*arccosineInDegrees(Surd(Rational(-1, 2)) * root(2)), 135);
    // (1 + √5)/4 is cos 36°, which matches the table row.
    EXPECT_EQ(*arccosineInDegrees(Surd(Rational(1, 4)) * (Surd(1) + root(5))), 36);
    EXPECT_EQ(*arccosineInDegrees(Surd(-1)), 180);
    EXPECT_EQ(*arctangentInDegrees(-root(3)), -60);
    EXPECT_EQ(*arctangentInDegrees(Surd(2) - root(3)), 15);
    // √(5 − 2√5) is tan 36° in the table.
    EXPECT_EQ(*arctangentInDegrees(*NestedSurd::squareRootOf(Surd(5) - 2 * root(5))), 36);
    // 2 lies outside the range of sine, and 1/3 is not a table value, so both return nothing.
    EXPECT_FALSE(arcsineInDegrees(Surd(2)).has_value());
    EXPECT_FALSE(arcsineInDegrees(Surd(Rational(1, 3))).has_value());
}

}  // namespace
}  // namespace molan::exact
