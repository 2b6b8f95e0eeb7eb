/*
 * Tests the two box readers. readBoxNumber takes a whole box text as a decimal number or as a
 * fraction of two numbers and refuses anything else, by giving no value. readBoxNumberOrLeading
 * reads a valid fraction in full; for any other text it falls back to the number at the text's
 * start. The table pairs each text with the value expected, or with nothing where the text must be
 * refused.
 */
#include "base/BoxNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace molan {
namespace {

struct BoxCase {
    const char* name;
    const char16_t* text;
    std::optional<double> value;  // nothing: the text is refused
};

class ReadBoxNumberTable : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ReadBoxNumberTable, ReadsNumbersAndFractionsAndRefusesTheRest)
{
    const std::optional<double> read = readBoxNumber(QString::fromUtf16(GetParam().text));
    // Presence is compared first and is fatal, so a refused text never reaches the dereference
    // below.
    ASSERT_EQ(read.has_value(), GetParam().value.has_value());
    if (read) {
        // DOUBLE_EQ allows a few units in the last place. This matters for cases such as -2/3,
        // where the division inside the reader and the literal in the table may round differently.
        EXPECT_DOUBLE_EQ(*read, *GetParam().value);
    }
}

// Empty and blank texts read as 0 rather than being refused. Full-width digits and slash, and the
// typographic minus and en dash, count as signs. 1E300/1E-300 is refused because the quotient,
// 1E600, is beyond the double range.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBoxNumberTable,
    ::testing::Values(
        BoxCase{"whole", u"12", 12.0}, BoxCase{"negativeDecimal", u"-0.25", -0.25},
        BoxCase{"leadingPoint", u".5", 0.5}, BoxCase{"exponent", u"1.5E3", 1500.0},
        BoxCase{"blanksAround", u"  7 ", 7.0}, BoxCase{"empty", u"", 0.0}, BoxCase{"oneBlank", u" ", 0.0},
        BoxCase{"half", u"1/2", 0.5}, BoxCase{"negativeTwoThirds", u"-2/3", -2.0 / 3.0},
        BoxCase{"negativeDenominator", u"3/-4", -0.75}, BoxCase{"blanksAroundSlash", u" 1 / 4 ", 0.25},
        BoxCase{"decimalFraction", u"1.5/0.5", 3.0}, BoxCase{"fullWidthFraction", u"１／２", 0.5},
        BoxCase{"letters", u"abc", std::nullopt}, BoxCase{"rootSign", u"√2", std::nullopt},
        BoxCase{"trailingLetter", u"3x", std::nullopt}, BoxCase{"twoPoints", u"1.2.3", std::nullopt},
        BoxCase{"divideByZero", u"1/0", std::nullopt}, BoxCase{"twoSlashes", u"1/2/3", std::nullopt},
        BoxCase{"noDenominator", u"1/", std::nullopt}, BoxCase{"noNumerator", u"/2", std::nullopt},
        BoxCase{"lowerCaseExponent", u"1e5", 100000.0},
        BoxCase{"typographicMinus", u"\u22121", -1.0}, BoxCase{"enDashMinusInFraction", u"\u20133/4", -0.75},
        BoxCase{"negativeLowerCaseExponent", u"2.5e-3", 0.0025}, BoxCase{"lettersAfterExponent", u"1e5x", std::nullopt}, BoxCase{"signOnly", u"-", std::nullopt},
        BoxCase{"quotientOverflows", u"1E300/1E-300", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadBoxNumberOrLeading, FractionsReadWholeOtherTextsByTheirLeadingNumber)
{
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u"1/2"), 0.5);
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u"-2/3"), -2.0 / 3.0);
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u"5"), 5.0);
    // Two minus signs leave no leading number, so the result is 0.
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u"--5"), 0.0);
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u"1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u"1/0"), 1.0) << "not a fraction: its leading number, as before";
    EXPECT_DOUBLE_EQ(readBoxNumberOrLeading(u" "), 0.0);
}

}  // namespace
}  // namespace molan
