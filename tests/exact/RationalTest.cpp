/*
 * Tests readExactBoxNumber against a table of typed texts, and the double conversions
 * nearestDouble and fitsDouble against exact powers of two. Each table row gives a test name, the
 * UTF-16 input, and the reduced fraction as GMP prints it, or nullptr where no value may be read.
 * The rows cover decimals, exponents, fractions, typographic and full-width signs, the empty text,
 * and exponents past a double's range.
 */
#include "exact/ExactBoxNumber.h"
#include "exact/Rational.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace molan::exact {
namespace {

struct BoxTextCase {
    const char* name;
    const char16_t* text;
    const char* exact;  // nullptr: no exact value
};

class ExactBoxText : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(ExactBoxText, ReadsWhatTheTextSaysExactly)
{
    const std::optional<Rational> read = readExactBoxNumber(QString::fromUtf16(GetParam().text));
    if (GetParam().exact == nullptr) {
        // The message dereferences read, but gtest evaluates it only when the expectation fails,
        // that is, only when read does hold a value.
        EXPECT_FALSE(read.has_value()) << read->get_str();
        return;
    }
    ASSERT_TRUE(read.has_value());
    // get_str prints a reduced fraction such as "1/10", and a whole number with no denominator,
    // such as "-1500".
    EXPECT_EQ(read->get_str(), GetParam().exact);
}

// For example, "0.1/0.3" reads as (1/10)/(3/10) = 1/3. "0E999" reads as 0, while "1E999999999999"
// reads as nothing. The lambda gives each generated test the row's name.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExactBoxText,
    ::testing::Values(BoxTextCase{"tenth", u"0.1", "1/10"}, BoxTextCase{"trailingZeros", u"2.50", "5/2"},
                      BoxTextCase{"exponent", u"-1.5E3", "-1500"}, BoxTextCase{"smallExponent", u"2.5e-3", "1/400"},
                      BoxTextCase{"fraction", u"-2/3", "-2/3"}, BoxTextCase{"decimalFraction", u"0.1/0.3", "1/3"},
                      BoxTextCase{"typographicMinus", u"\u22123/4", "-3/4"}, BoxTextCase{"fullWidth", u"１／６", "1/6"},
                      BoxTextCase{"empty", u"", "0"}, BoxTextCase{"twentyDigits", u"12345678901234567891",
                                                                   "12345678901234567891"},
                      BoxTextCase{"underflowsADouble", u"1e-400", nullptr},
                      BoxTextCase{"overflowsADouble", u"1E309", nullptr},
                      BoxTextCase{"hugeExponent", u"1E999999999999", nullptr},
                      BoxTextCase{"notANumber", u"abc", nullptr}, BoxTextCase{"divideByZero", u"1/0", nullptr},
                      BoxTextCase{"zeroTimesHugeExponent", u"0E999", "0"}),
    [](const auto& row) { return std::string(row.param.name); });

// Builds 2^exponent exactly by shifting the rational 1, so no rounding through a double occurs.
// For example, powerOfTwo(−3) divides by 2³ to give 1/8.
Rational powerOfTwo(long exponent)
{
    Rational value(1);
    if (exponent >= 0) {
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    } else {
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    }
    return value;
}

TEST(NearestDouble, RoundsOnceToTheNearestTiesToEven)
{
    // 1/3 is 0x1.5555…p−2 rounded once to 52 fraction bits.
    EXPECT_EQ(nearestDouble(Rational(1, 3)), 0x1.5555555555555p-2);
    EXPECT_EQ(nearestDouble(Rational(2, 3)), 0x1.5555555555555p-1);
    EXPECT_EQ(nearestDouble(Rational(-1, 10)), -0.1);
    EXPECT_EQ(nearestDouble(Rational(1, 6048000)), 1.0 / 6048000.0);
    // 2⁵³ + 1 lies halfway between two doubles: to the even one, 2⁵³; 2⁵³ + 3 goes up.
    EXPECT_EQ(nearestDouble(powerOfTwo(53) + 1), 0x1p53);
    EXPECT_EQ(nearestDouble(powerOfTwo(53) + 3), 0x1p53 + 4);
    // Just above the halfway point the remainder decides.
    EXPECT_EQ(nearestDouble(powerOfTwo(53) + 1 + powerOfTwo(-60)), 0x1p53 + 2);
    // 2⁻¹⁰⁷⁴ is the smallest subnormal double, so it converts without loss.
    EXPECT_EQ(nearestDouble(powerOfTwo(-1074)), std::numeric_limits<double>::denorm_min());
    // 3·2⁻¹⁰⁷⁵ = 1.5·denorm_min lies halfway between 1 and 2 times denorm_min; ties go to the even
    // multiple, 2.
    EXPECT_EQ(nearestDouble(3 * powerOfTwo(-1075)), 2 * std::numeric_limits<double>::denorm_min());
    // The largest double is just below 2¹⁰²⁴, so 2¹⁰²⁴ rounds to infinity.
    EXPECT_TRUE(std::isinf(nearestDouble(powerOfTwo(1024))));
    EXPECT_EQ(nearestDouble(Rational(0)), 0.0);
}

// 2¹⁰³⁰ is above the largest double, and 2⁻¹⁰³⁰ is below the smallest normal, 2⁻¹⁰²², so both are
// rejected even though 2⁻¹⁰³⁰ has a subnormal double.
TEST(FitsDouble, OnlyTheNormalRangeAndZero)
{
    EXPECT_TRUE(fitsDouble(Rational(0)));
    EXPECT_TRUE(fitsDouble(powerOfTwo(1000)));
    EXPECT_FALSE(fitsDouble(powerOfTwo(1030)));
    EXPECT_FALSE(fitsDouble(powerOfTwo(-1030)));
}

}  // namespace
}  // namespace molan::exact
