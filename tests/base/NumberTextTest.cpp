/*
 * Tests the number texts: formatNumber writes 15 significant digits and switches to E notation
 * with a signed exponent of at least two digits; formatSingle does the same with 7 digits at
 * single precision; formatNumberLed puts a blank where a minus would go. The readers go the other
 * way: parseLeadingNumber takes the longest numeric prefix, and parseNumberStrict accepts only a
 * text that is wholly a number. Both clamp overflow to the largest double. The integer helpers
 * round half to even and refuse values that the chosen width cannot hold.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace molan {
namespace {

// Builds 150! from the smallest factor up. The result's last bits depend on this order, and the
// table expects the product written as 5.71338395644585E+262.
double factorial150()
{
    double product = 1;
    for (int factor = 2; factor <= 150; ++factor) {
        product = factor * product;
    }
    return product;
}

struct FormatCase {
    const char* name;
    double value;
    const char16_t* text;
};

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, WritesTheProgramsForm)
{
    EXPECT_EQ(formatNumber(GetParam().value), QString::fromUtf16(GetParam().text));
}

// 123456789012345 has 15 digits and stays plain; 1e15 needs 16, so it takes E form.
// 999999999999999.5 rounds at 15 digits to 1000000000000000, which carries into a 16th digit and
// so gives 1E+15. 0.49999999999999956 rounds to 0.500000000000000, and once its zeros are trimmed
// it reads 0.5. Negative zero writes as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTable,
    ::testing::Values(FormatCase{"half", 0.5, u"0.5"}, FormatCase{"negativeZero", 0.0 * -1.0, u"0"},
                      FormatCase{"third", 1.0 / 3.0, u"0.333333333333333"}, FormatCase{"minusEight", -8, u"-8"},
                      FormatCase{"fifteenDigits", 123456789012345.0, u"123456789012345"},
                      FormatCase{"sixteenDigits", 1234567890123456.0, u"1.23456789012346E+15"},
                      FormatCase{"e15", 1e15, u"1E+15"}, FormatCase{"tenThousandth", 0.0001, u"0.0001"},
                      FormatCase{"eMinus5", 0.00001, u"1E-05"},
                      FormatCase{"factorial150", factorial150(), u"5.71338395644585E+262"},
                      FormatCase{"shortPi", 3.14159265358979, u"3.14159265358979"},
                      FormatCase{"halfShortPi", 3.14159265358979 / 2, u"1.5707963267949"},
                      FormatCase{"sin30Degrees", 0.49999999999999956, u"0.5"},
                      FormatCase{"carryToNewDigit", 999999999999999.5, u"1E+15"},
                      FormatCase{"negativeExponentForm", -2.5e-7, u"-2.5E-07"},
                      FormatCase{"threeDigitExponent", 1e300, u"1E+300"},
                      FormatCase{"largestDouble", std::numeric_limits<double>::max(), u"1.79769313486232E+308"},
                      FormatCase{"zero", 0.0, u"0"}, FormatCase{"thousand", 1000, u"1000"},
                      FormatCase{"smallPlain", 0.00012345, u"0.00012345"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormatNumber, NonFiniteValuesNeverShowInfOrNan)
{
    for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        // Each of the three formatters must give the same shared text for infinities and NaN.
        for (const QString& text : {formatNumber(value), formatSingle(value), formatNumberLed(value)}) {
            EXPECT_EQ(text, kNonFiniteText);
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        }
    }
    // 1e300 is finite as a double but beyond float range, so the single-precision writer treats it
    // as non-finite.
    EXPECT_EQ(formatSingle(1e300), kNonFiniteText) << "beyond single precision";
}

TEST(FormatNumber, NeverBeginsWithABlankAndReadsBackRoundedTo15Digits)
{
    for (const double value : {0.0, 1.0 / 3.0, -1.0 / 7.0, 1e-300, 123.456, 1e20}) {
        // front() needs a non-empty string, which every value here produces.
        EXPECT_NE(formatNumber(value).front(), u' ');
    }
    // The written third reads back as exactly 0.333333333333333. Times 3 this gives
    // 0.999999999999999, not 1, showing that the 15-digit text is what a value round-trips
    // through.
    const double third = parseLeadingNumber(formatNumber(1.0 / 3.0));
    EXPECT_EQ(third, 0.333333333333333);
    EXPECT_EQ(formatNumber(third * 3), QStringLiteral("0.999999999999999"));
}

TEST(FormatSingle, SevenDigitsInSinglePrecision)
{
    EXPECT_EQ(formatSingle(1.0 / 3.0), QStringLiteral("0.3333333"));
    EXPECT_EQ(formatSingle(-1.0), QStringLiteral("-1"));
    // 12345678 needs 8 digits, one more than single precision shows, so it takes E form rounded to
    // 7 digits; 1234567 fits and stays plain.
    EXPECT_EQ(formatSingle(12345678.0), QStringLiteral("1.234568E+07"));
    EXPECT_EQ(formatSingle(1234567.0), QStringLiteral("1234567"));
    EXPECT_EQ(formatSingle(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(formatSingle(0.00001), QStringLiteral("1E-05"));
}

TEST(FormatNumberLed, BlankBeforeValuesThatAreNotNegative)
{
    // The blank keeps a positive value as wide as its negative, e.g. " 5" and "-5" are both two
    // characters.
    EXPECT_EQ(formatNumberLed(5), QStringLiteral(" 5"));
    EXPECT_EQ(formatNumberLed(-5), QStringLiteral("-5"));
    EXPECT_EQ(formatNumberLed(0), QStringLiteral(" 0"));
}

struct ParseCase {
    const char* name;
    const char16_t* text;
    double value;
};

class ParseLeadingNumberTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLeadingNumberTable, ReadsTheLongestLeadingNumber)
{
    EXPECT_EQ(parseLeadingNumber(QString::fromUtf16(GetParam().text)), GetParam().value);
}

// Lower-case e is not an exponent here, so "2e3" reads 2. An exponent with no digits is dropped,
// so "1E" and "1E+" give 1. Overflow in digits or exponent clamps to the largest double, and
// underflow gives 0. Texts that start with a bracket or a name give 0.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseLeadingNumberTable,
    ::testing::Values(ParseCase{"leadingBlank", u" 5", 5}, ParseCase{"blankOnly", u" ", 0},
                      ParseCase{"pointFirst", u".5", 0.5}, ParseCase{"pointLast", u"5.", 5},
                      ParseCase{"degrees", u"30°15", 30}, ParseCase{"power", u"-2^2", -2},
                      ParseCase{"factorial", u"5！", 5}, ParseCase{"exponent", u"1E+20", 1e20},
                      ParseCase{"openBracket", u"(2", 0}, ParseCase{"function", u"sin30", 0},
                      ParseCase{"empty", u"", 0}, ParseCase{"e300", u"1E+300", 1e300},
                      ParseCase{"bareE", u"1E", 1}, ParseCase{"bareSignedE", u"1E+", 1},
                      ParseCase{"minusOnly", u"-", 0}, ParseCase{"plusSign", u"+4", 4},
                      ParseCase{"twoPoints", u"1.2.3", 1.2}, ParseCase{"lowerCaseE", u"2e3", 2},
                      ParseCase{"overflow", u"1E400", std::numeric_limits<double>::max()},
                      ParseCase{"negativeOverflow", u"-1E400", -std::numeric_limits<double>::max()},
                      ParseCase{"manyDigitsOverflow",
                                u"1000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                u"00000000000000000000000000000000000000000000000000000000000000000000000000000000",
                                std::numeric_limits<double>::max()},
                      ParseCase{"underflow", u"1E-400", 0}, ParseCase{"hugeExponent", u"1E999999999999999999999",
                                                                         std::numeric_limits<double>::max()},
                      ParseCase{"fractionUnderflow", u"0.0001E-400", 0},
                      ParseCase{"blankInside", u"1 2", 1}, ParseCase{"pointOnly", u".", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParseNumberStrict, AcceptsOnlyAWholeNumber)
{
    // Blanks around the number and a trailing point are allowed, and overflow clamps as in the
    // leading reader. Any leftover character, a missing exponent digit or an inner blank makes the
    // whole text refused.
    EXPECT_EQ(parseNumberStrict(u" -1.5E+3 "), -1500.0);
    EXPECT_EQ(parseNumberStrict(u"5."), 5.0);
    EXPECT_EQ(parseNumberStrict(u"1E400"), std::numeric_limits<double>::max());
    for (const char16_t* bad : {u"", u" ", u"-", u"1E", u"1.2.3", u"12a", u"1,000", u"(2", u"1 2"}) {
        EXPECT_FALSE(parseNumberStrict(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(RoundToInteger, HalvesToEvenAndChecksTheWidth)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. -32768.5 rounds
    // to the even -32768, inside Int16, while 32767.5 rounds to 32768 and is refused.
    EXPECT_EQ(roundToInteger(2.5, IntWidth::Int16), 2);
    EXPECT_EQ(roundToInteger(3.5, IntWidth::Int16), 4);
    EXPECT_EQ(roundToInteger(-2.5, IntWidth::Int16), -2);
    EXPECT_EQ(roundToInteger(2.7, IntWidth::Int16), 3);
    EXPECT_EQ(roundToInteger(32767.4, IntWidth::Int16), 32767);
    EXPECT_EQ(roundToInteger(-32768.5, IntWidth::Int16), -32768);
    EXPECT_FALSE(roundToInteger(32767.5, IntWidth::Int16).has_value());
    EXPECT_FALSE(roundToInteger(-32769, IntWidth::Int16).has_value());
    EXPECT_EQ(roundToInteger(2147483647.0, IntWidth::Int32), 2147483647);
    // 2147483648 is one past the largest Int32.
    EXPECT_FALSE(roundToInteger(2147483648.0, IntWidth::Int32).has_value());
    EXPECT_FALSE(roundToInteger(std::numeric_limits<double>::quiet_NaN(), IntWidth::Int32).has_value());
    EXPECT_FALSE(roundToInteger(1e300, IntWidth::Int32).has_value());
}

TEST(IntegerRules, FloorAndIntegerText)
{
    // Flooring goes toward minus infinity, so -2.3 gives -3, not -2.
    EXPECT_EQ(floorToInteger(2.7), 2.0);
    EXPECT_EQ(floorToInteger(-2.3), -3.0);
    EXPECT_EQ(formatInteger(0), QStringLiteral("0"));
    EXPECT_EQ(formatInteger(-32768), QStringLiteral("-32768"));
}

}  // namespace
}  // namespace molan
