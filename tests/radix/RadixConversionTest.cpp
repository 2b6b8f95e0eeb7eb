/*
 * Tables check DToS, which writes a decimal text in another base, and SToD, which reads a base's
 * digits into decimal text. Each returns a ConversionResult whose error is None on success, and
 * every failing row expects an empty text. DToS reads the exponent form that SToD writes. It ends
 * binary fractions at a double's last bit and refuses negative values and integer parts of 2^31 or
 * more. SToD refuses texts longer than 32767 characters and values whose place powers or sum reach
 * 2^1024.
 */
#include "radix/core/RadixConversion.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace molan::radix {
namespace {

using test::PrintTo;

struct DToSCase {
    const char* name;
    const char16_t* decimal;
    std::int16_t base;
    const char16_t* digits;
};

class DToSConverts : public ::testing::TestWithParam<DToSCase> {};

TEST_P(DToSConverts, ToTheDigitsOfTheSameNumber)
{
    const ConversionResult result = DToS(QString::fromUtf16(GetParam().decimal), GetParam().base);
    EXPECT_EQ(result.error, RadixError::None);
    EXPECT_EQ(result.text, QString::fromUtf16(GetParam().digits));
}

INSTANTIATE_TEST_SUITE_P(
    Radix, DToSConverts,
    ::testing::Values(
        DToSCase{"tenToBinary", u"10", 2, u"1010"}, DToSCase{"hexLetters", u"255", 16, u"FF"},
        DToSCase{"octal", u"255", 8, u"377"}, DToSCase{"fractionBinary", u"10.25", 2, u"1010.01"},
        DToSCase{"fractionHex", u"10.25", 16, u"A.4"}, DToSCase{"zeroIntegerDropped", u"0.75", 2, u".11"},
        DToSCase{"pointFirst", u".5", 2, u".1"}, DToSCase{"letterFraction", u"0.9375", 16, u".F"},
        DToSCase{"tenthHex", u"0.1", 16, u".1999999999999A"},
        DToSCase{"tenthOctal", u"0.1", 8, u".0631463146314631464"},
        DToSCase{"tenthBinaryAllDigits", u"0.1", 2, u".0001100110011001100110011001100110011001100110011001101"},
        DToSCase{"zeroFractionHasNoPoint", u"7.000", 8, u"7"}, DToSCase{"zeroFractionBinary", u"5.0", 2, u"101"},
        DToSCase{"zeroIsEmpty", u"0", 2, u""}, DToSCase{"doubleZeroIsEmpty", u"00", 2, u""},
        DToSCase{"emptyIsEmpty", u"", 2, u""}, DToSCase{"leadingZerosVanish", u"007", 2, u"111"},
        DToSCase{"largest32BitInteger", u"2147483647", 16, u"7FFFFFFF"},
        DToSCase{"trailingPointWhileTyping", u"5.", 2, u"101"}, DToSCase{"lonePoint", u".", 2, u""},
        // Exponent form, as SToD writes small and large values: the value counts, not the first point.
        DToSCase{"exponentBelowTenThousandth", u"6.103515625E-05", 8, u".00002"},
        DToSCase{"exponentWithWholePart", u"1.5E3", 2, u"10111011100"},
        DToSCase{"exponentWithoutPoint", u"12E-1", 16, u"1.3333333333333"},
        // More nines than a double holds read as 1 and carry into the integer part.
        DToSCase{"ninesCarry", u"0.99999999999999999999", 2, u"1"},
        DToSCase{"ninesCarryAfterInteger", u"6.99999999999999999999", 8, u"7"}),
    [](const auto& row) { return std::string(row.param.name); });

// 4.9406564584124654E-324 is the smallest positive double, 2^-1074, so its binary text is a point,
// 1073 zeros and a single 1. The size is asserted first, so a wrong length stops before the long
// comparison.
TEST(Radix, DToSEndsTheSmallestFractionAfter1074BinaryDigits)
{
    const ConversionResult result = DToS(u"4.9406564584124654E-324", 2);
    ASSERT_EQ(result.error, RadixError::None);
    ASSERT_EQ(result.text.size(), 1 + 1074);
    EXPECT_EQ(result.text, u'.' + QString(1073, u'0') + u'1');
}

struct FailureCase {
    const char* name;
    const char16_t* text;
    std::int16_t base;
    RadixError error;
};

class DToSFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DToSFails, WithTheFailureAndTheEmptyText)
{
    const ConversionResult result = DToS(QString::fromUtf16(GetParam().text), GetParam().base);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.text, QString());
}

// past32Bits is 2147483648, one more than the largest row that passes. Negatives fail as Overflow
// too, even when above -1. A lower-case e is not read as an exponent, and base 0 gives
// InvalidOperation.
INSTANTIATE_TEST_SUITE_P(
    Radix, DToSFails,
    ::testing::Values(FailureCase{"past32Bits", u"2147483648", 16, RadixError::Overflow},
                      FailureCase{"threeBillion", u"3000000000", 2, RadixError::Overflow},
                      FailureCase{"largeExponentForm", u"1E+15", 2, RadixError::Overflow},
                      FailureCase{"negative", u"-5", 2, RadixError::Overflow},
                      FailureCase{"negativeExponentForm", u"-1E-05", 2, RadixError::Overflow},
                      FailureCase{"negativeBelowOne", u"-0.5", 2, RadixError::Overflow},
                      FailureCase{"letters", u"abc", 2, RadixError::NotANumber},
                      FailureCase{"secondPointInFraction", u"1.2.3", 2, RadixError::NotANumber},
                      FailureCase{"blankInsideDigits", u"1 2", 8, RadixError::NotANumber},
                      FailureCase{"pointAfterExponent", u"1E5.5", 2, RadixError::NotANumber},
                      FailureCase{"lowerCaseExponent", u"1e5", 2, RadixError::NotANumber},
                      FailureCase{"baseWithoutDigits", u"10", 0, RadixError::InvalidOperation},
                      // 0.5 in base 3 is .111… for ever: the digits must stop.
                      FailureCase{"endlessFractionInBaseThree", u"0.5", 3, RadixError::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

// digits is a QString rather than a UTF-16 literal, so rows can build long texts with
// QString(count, character).
struct SToDCase {
    const char* name;
    std::int16_t base;
    QString digits;
    const char16_t* decimal;
};

class SToDConverts : public ::testing::TestWithParam<SToDCase> {};

TEST_P(SToDConverts, ToTheDecimalText)
{
    const ConversionResult result = SToD(GetParam().base, GetParam().digits);
    EXPECT_EQ(result.error, RadixError::None);
    EXPECT_EQ(result.text, QString::fromUtf16(GetParam().decimal));
}

// Worked rows: 53 ones is 2^53 - 1 = 9007199254740991, which rounds to 15 significant digits as
// 9.00719925474099E+15. Binary 0.00000000000001 is 2^-14 = 0.00006103515625, written in exponent
// form. Digits are not checked against the base, so binary 12 reads as 1 × 2 + 2 = 4. 1024 zeros
// and a 32767-character text are still accepted.
INSTANTIATE_TEST_SUITE_P(
    Radix, SToDConverts,
    ::testing::Values(SToDCase{"binary", 2, "1010", u"10"}, SToDCase{"binaryFraction", 2, "1.1", u"1.5"},
                      SToDCase{"hexFraction", 16, "A.8", u"10.5"}, SToDCase{"octal", 8, "17", u"15"},
                      SToDCase{"leadingZeroFraction", 2, "0.0001", u"0.0625"}, SToDCase{"empty", 2, "", u"0"},
                      SToDCase{"lonePoint", 16, ".", u"0"}, SToDCase{"hexLetters", 16, "FF", u"255"},
                      SToDCase{"digitsNotCheckedAgainstBase", 2, "12", u"4"},
                      SToDCase{"eightInOctal", 8, "8", u"8"},
                      SToDCase{"fiftyThreeOnesRoundTo15Digits", 2, QString(53, u'1'), u"9.00719925474099E+15"},
                      SToDCase{"smallValueInExponentForm", 2, "0.00000000000001", u"6.103515625E-05"},
                      SToDCase{"leadingZerosUpToTheLimit", 2, QString(1024, u'0'), u"0"},
                      SToDCase{"longestText", 2, "1." + QString(32765, u'0'), u"1"}),
    [](const auto& row) { return std::string(row.param.name); });

struct SToDFailureCase {
    const char* name;
    std::int16_t base;
    QString digits;
    RadixError error;
};

class SToDFails : public ::testing::TestWithParam<SToDFailureCase> {};

TEST_P(SToDFails, WithTheFailureAndTheEmptyText)
{
    const ConversionResult result = SToD(GetParam().base, GetParam().digits);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.text, QString());
}

// The limits, traced: with 1025 binary digits the first place is worth 2^1024 and fails, while
// 1024 digits stop at 2^1023. 343 octal digits put the first place at 8^342 = 2^1026. 256
// hexadecimal F's keep every place at or below 16^255 = 2^1020, yet their sum, 2^1024 less one, is
// expected to fail. "1." plus 32766 zeros is 32768 characters, one past the length limit.
INSTANTIATE_TEST_SUITE_P(
    Radix, SToDFails,
    ::testing::Values(SToDFailureCase{"lowerCaseLetter", 16, "a", RadixError::NotANumber},
                      SToDFailureCase{"minus", 2, "-1", RadixError::NotANumber},
                      SToDFailureCase{"blank", 8, "1 7", RadixError::NotANumber},
                      SToDFailureCase{"secondPoint", 2, "1.1.1", RadixError::NotANumber},
                      SToDFailureCase{"textLongerThan32767", 2, "1." + QString(32766, u'0'), RadixError::Overflow},
                      SToDFailureCase{"leadingZerosPastTheLimit", 2, QString(1025, u'0'), RadixError::Overflow},
                      SToDFailureCase{"octalPowerPastTheLimit", 8, QString(343, u'0'), RadixError::Overflow},
                      SToDFailureCase{"sumReaches2To1024", 16, QString(256, u'F'), RadixError::Overflow},
                      // The power is checked before the digit is read.
                      SToDFailureCase{"powerBeforeDigit", 2, "x" + QString(1024, u'0'), RadixError::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::radix
