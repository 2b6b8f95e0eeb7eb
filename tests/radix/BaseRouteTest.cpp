/*
 * Checks convertBetweenBases, which converts a number's text between two bases, the bit regrouping
 * it uses among bases 2, 8 and 16, and the input rules that decide which typed characters pass and
 * where a second point cuts a text. Each table row runs through a parameterised test named by the
 * lambda after its table. Every conversion must match both its text and its error. One test
 * compares the route with SToD followed by DToS over many binary values.
 */
#include "radix/core/BaseRoute.h"
#include "radix/core/BitRegrouping.h"
#include "radix/core/InputRules.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace molan::radix {
namespace {

using test::PrintTo;

struct RouteCase {
    const char* name;
    BaseIndex source;
    BaseIndex target;
    const char16_t* input;
    const char16_t* output;
};

class RouteConverts : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteConverts, InputToOutput)
{
    const ConversionResult result =
        convertBetweenBases(QString::fromUtf16(GetParam().input), GetParam().source, GetParam().target);
    EXPECT_EQ(result.error, RadixError::None);
    EXPECT_EQ(result.text, QString::fromUtf16(GetParam().output));
}

// Worked rows: binary 1.1 is 1 + 1/2, and one half in octal is 4/8, so 1.4. With a zero integer
// part the 1 vanishes, leaving .4. Binary 0.00000000000001 has its 1 in the 14th fraction place;
// grouped by threes from the point that is 000 000 000 000 010, so .00002. When source and target
// match, the input comes back as it was, even 12 in binary. Empty input gives 0 only when the
// target is decimal.
INSTANTIATE_TEST_SUITE_P(
    Radix, RouteConverts,
    ::testing::Values(RouteCase{"octalToDecimal", Octal, Decimal, u"17", u"15"},
                      RouteCase{"binaryToOctalThroughDecimal", Binary, Octal, u"1.1", u"1.4"},
                      RouteCase{"zeroIntegerGivesNoDigit", Binary, Octal, u"0.1", u".4"},
                      RouteCase{"zeroGivesEmpty", Binary, Octal, u"0", u""},
                      RouteCase{"hexToBinary", Hexadecimal, Binary, u"A.8", u"1010.1"},
                      RouteCase{"decimalToHex", Decimal, Hexadecimal, u"255", u"FF"},
                      RouteCase{"sameBaseUnchanged", Binary, Binary, u"12", u"12"},
                      RouteCase{"emptyToDecimalIsZero", Hexadecimal, Decimal, u"", u"0"},
                      RouteCase{"emptyBetweenNonDecimalIsEmpty", Binary, Hexadecimal, u"", u""},
                      RouteCase{"emptyFromDecimalIsEmpty", Decimal, Octal, u"", u""},
                      RouteCase{"decimalTrailingPointWhileTyping", Decimal, Binary, u"5.", u"101"},
                      RouteCase{"smallValueKeepsItsDigits", Binary, Octal, u"0.00000000000001", u".00002"},
                      // Between bases 2, 8 and 16 the bits are regrouped, past the 15 digits of a decimal text.
                      RouteCase{"binaryFractionRegroupedExactly", Binary, Hexadecimal, u"0.000110011001100110011",
                                u".199998"},
                      RouteCase{"hexFractionRegroupedExactly", Hexadecimal, Binary, u"0.199998",
                                u".000110011001100110011"},
                      RouteCase{"moreBitsThanADoubleHolds", Binary, Hexadecimal, u"0.111111111111111111111111111111111111111111111111111111111111", u".FFFFFFFFFFFFFFF"},
                      RouteCase{"tenthKeepsItsDigits", Hexadecimal, Binary, u"0.1999999999999A",
                                u".0001100110011001100110011001100110011001100110011001101"},
                      RouteCase{"octalToHex", Octal, Hexadecimal, u"377.4", u"FF.8"},
                      RouteCase{"leadingAndTrailingZerosDropped", Binary, Octal, u"0011.1000", u"3.4"},
                      RouteCase{"zeroFractionHasNoPoint", Octal, Binary, u"7.000", u"111"},
                      RouteCase{"lonePointIsEmpty", Hexadecimal, Octal, u".", u""},
                      // Only pasting brings a digit the base does not have; it keeps its decimal reading.
                      RouteCase{"digitOutsideTheBaseGoesThroughDecimal", Binary, Octal, u"12", u"4"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Radix, RouteReportsOneFailureFromEitherStage)
{
    // 2^31 reaches decimal, then fails the 32-bit integer part of DToS.
    const ConversionResult tooLarge = convertBetweenBases(QStringLiteral("1") + QString(31, u'0'), Binary, Octal);
    // The overflow leaves no partial text behind: the text is empty, not the decimal reached on
    // the way.
    EXPECT_EQ(tooLarge.error, RadixError::Overflow);
    EXPECT_EQ(tooLarge.text, QString());
    // SToD fails; DToS is not asked to convert anything further.
    const ConversionResult notADigit = convertBetweenBases(u"-1", Hexadecimal, Binary);
    // '-' is no hexadecimal digit, so the failure is NotANumber, not the Overflow that DToS gives
    // negative values.
    EXPECT_EQ(notADigit.error, RadixError::NotANumber);
    EXPECT_EQ(notADigit.text, QString());
}

// What the decimal route got right stays as it was: a binary number with up
// to 12 integer and 6 fraction bits fits the decimal text's 15 digits. Every
// 97th of them is checked.
TEST(Radix, RegroupingAgreesWithTheDecimalRouteWhereThatWasExact)
{
    // The counter runs over the 18-bit values in steps of 97: 12 bits above the point and 6 below,
    // so each value is sixtyFourths / 64.
    for (int sixtyFourths = 0; sixtyFourths < (1 << 18); sixtyFourths += 97) {
        // For sixtyFourths = 97: 97 >> 6 is 1 and 97 & 63 is 33, binary 100001, so the text is
        // 1.100001. Zero gives 0.000000.
        const QString whole = QString::number(sixtyFourths >> 6, 2);
        const QString fraction = QString::number(sixtyFourths & 63, 2).rightJustified(6, u'0');
        const QString binary = whole + u'.' + fraction;
        const QString decimal = SToD(2, binary).text;
        for (const BaseIndex target : {Octal, Hexadecimal}) {
            // The reference is the decimal route: the binary read into decimal text by SToD, then
            // written in the target base by DToS. The streamed binary text names a failing value.
            EXPECT_EQ(convertBetweenBases(binary, Binary, target).text, DToS(decimal, baseOfIndex(target)).text)
                << binary.toStdString();
        }
    }
}

TEST(Radix, RegroupingRefusesWhatIsNoDigitOfTheBase)
{
    // Each refused text gives nullopt: a digit past the base, a lower-case letter, a second point,
    // a sign, and base 10, whose digits 1 and 9 are valid there.
    EXPECT_EQ(regroupBits(u"12", 2, 8), std::nullopt);
    EXPECT_EQ(regroupBits(u"a", 16, 2), std::nullopt);
    EXPECT_EQ(regroupBits(u"1.1.1", 2, 8), std::nullopt);
    EXPECT_EQ(regroupBits(u"-1", 8, 2), std::nullopt);
    EXPECT_EQ(regroupBits(u"19", 10, 2), std::nullopt);
    EXPECT_EQ(regroupBits(u"FF", 16, 2), QStringLiteral("11111111"));
}

struct AlphabetCase {
    const char* name;
    BaseIndex source;
    const char16_t* passing;
    const char16_t* refused;
};

class TypedCharacters : public ::testing::TestWithParam<AlphabetCase> {};

TEST_P(TypedCharacters, PassOnlyTheBaseDigitsAndThePoint)
{
    for (const QChar c : QString::fromUtf16(GetParam().passing)) {
        EXPECT_TRUE(typedCharacterPasses(GetParam().source, c)) << QString(c).toStdString();
    }
    for (const QChar c : QString::fromUtf16(GetParam().refused)) {
        EXPECT_FALSE(typedCharacterPasses(GetParam().source, c)) << QString(c).toStdString();
    }
}

// Both letter cases pass for hexadecimal, since the window upper-cases them, as the typing tests
// show. Control characters such as 0x03 and 0x16, the blank, signs, the comma, exponent letters
// and a full-width zero are refused.
INSTANTIATE_TEST_SUITE_P(
    Radix, TypedCharacters,
    ::testing::Values(AlphabetCase{"binary", Binary, u"01.", u"23aA-+ ,\x03\r"},
                      AlphabetCase{"octal", Octal, u"01234567.", u"89aAeE"},
                      AlphabetCase{"decimal", Decimal, u"0123456789.", u"aAeE-+, ０"},
                      AlphabetCase{"hexadecimal", Hexadecimal, u"0123456789abcdefABCDEF.", u"gGxX-\x16"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Radix, SecondPointCutsTheRestOff)
{
    // The result keeps everything before the second point and drops that point too, so ..5 keeps
    // only the first point. With fewer than two points it returns nullopt: nothing to cut.
    EXPECT_EQ(cutAtSecondPoint(u"1.2.3"), QStringLiteral("1.2"));
    EXPECT_EQ(cutAtSecondPoint(u"1.5."), QStringLiteral("1.5"));
    EXPECT_EQ(cutAtSecondPoint(u"..5"), QStringLiteral("."));
    EXPECT_EQ(cutAtSecondPoint(u"1.5"), std::nullopt);
    EXPECT_EQ(cutAtSecondPoint(u"15"), std::nullopt);
}

}  // namespace
}  // namespace molan::radix
