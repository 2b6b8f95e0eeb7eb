/*
 * Tests the text functions behind copy and paste, outside any window. lastResultShown takes the
 * text after the last "\r\n=" of a display, and an equals sign without that line break is not a
 * result. readPaste maps pasted text onto a table of keyboard forms: it normalises line breaks,
 * dashes, full-width signs and superscripts, and writes E exponents out as plain digits through
 * plainDigits. It names the first character no form types, or sets tooLong or tooManyDigits and
 * types nothing. withPlainLineBreaks turns the separators of a selection into line feeds.
 */
#include "calculator/core/ClipboardText.h"

#include <gtest/gtest.h>

namespace molan::calculator {
namespace {

// One display and the result text expected from it; an empty result means there is none.
struct ResultCase {
    const char* name;
    const char16_t* display;
    const char16_t* result;
};

class LastResultShown : public ::testing::TestWithParam<ResultCase> {};

TEST_P(LastResultShown, IsTheTextAfterTheLastEqualsSign)
{
    EXPECT_EQ(lastResultShown(QString::fromUtf16(GetParam().display)), QString::fromUtf16(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LastResultShown,
    ::testing::Values(ResultCase{"noResult", u"2 × 3", u""}, ResultCase{"oneResult", u"2 × 3\r\n=6", u"6"},
                      ResultCase{"lastOfSeveral", u"2 × 3\r\n=6\r\n1 + 1\r\n=2", u"2"},
                      ResultCase{"extendedByADigit", u"3 + 7\r\n=105", u"105"},
                      ResultCase{"severalResults", u"1 + 2 3 × 4\r\n=3 12", u"3 12"},
                      ResultCase{"followedByANewLine", u"9\r\n=9↓\r\n1 + ", u"9"},
                      ResultCase{"emptyResult", u"8 ÷ 0\r\n=", u""},
                      ResultCase{"equalsInsideTheHelpIsNoResult", u"墨岚=1", u""}),
    [](const auto& row) { return std::string(row.param.name); });

// A few of the keypad's typed forms, enough to tell typable from not.
constexpr KeyboardForm kForms[] = {
    {u"0"}, {u"1"}, {u"2"}, {u"3"}, {u"4"}, {u"5"}, {u"6"}, {u"7"}, {u"8"}, {u"9"}, {u". ·"},
    {u"+"}, {u"-"}, {u"* ×"}, {u"/ ÷"}, {u"^"}, {u"("}, {u")"}, {u"sin"}, {u"asin arcsin"}, {u"e"}, {u"°"},
};

// A null typed marks a refused row, and refused then holds the character to be named. Accepted
// rows keep the default 0.
struct PasteCase {
    const char* name;
    const char16_t* pasted;
    const char16_t* typed;   // nullptr when refused
    char16_t refused = 0;
};

class ReadPaste : public ::testing::TestWithParam<PasteCase> {};

// No row here is too long. An accepted row must name no refused character, and a refused row must
// type nothing at all.
TEST_P(ReadPaste, TypesTheValueOrNamesTheFirstCharacterNoKeyTypes)
{
    const PasteReading reading = readPaste(QString::fromUtf16(GetParam().pasted), kForms);
    EXPECT_FALSE(reading.tooLong);
    if (GetParam().typed != nullptr) {
        EXPECT_EQ(reading.typed, QString::fromUtf16(GetParam().typed));
        EXPECT_TRUE(reading.refused.isNull()) << QString(reading.refused).toStdString();
    } else {
        EXPECT_EQ(reading.refused, QChar(GetParam().refused));
        EXPECT_EQ(reading.typed, QString());
    }
}

// Lower-case e is the constant, so "2e+5" stays as it is, while "4E3" becomes 4000. Only a whole
// form is typable, so "si30" is refused at 's'. An exponent beyond any result is refused at its E.
// The longest form is matched first, so "arcsin" is not read as "arc" and "sin".
INSTANTIATE_TEST_SUITE_P(
    Table, ReadPaste,
    ::testing::Values(
        PasteCase{"lineBreaksBecomeLineFeeds", u"1\r\n2\r3\n4", u"1\n2\n3\n4"},
        PasteCase{"minusSign", u"5\u22123", u"5-3"}, PasteCase{"enDash", u"\u20132+1", u"-2+1"},
        PasteCase{"fullWidthSigns", u"（１＋２）", u"(1+2)"},
        PasteCase{"superscriptTwoAndThree", u"3²+2³", u"3^2+2^3"},
        PasteCase{"resultWithLargeExponent", u"1.21932631112635E+17", u"121932631112635000"},
        PasteCase{"resultWithSmallExponent", u"2.5E-05", u"0.000025"},
        PasteCase{"negativeResult", u"-2.5E-05", u"-0.000025"},
        PasteCase{"exponentWithMinusSign", u"2.5E\u221205", u"0.000025"},
        PasteCase{"exponentInsideAnExpression", u"sin1E+2°×2", u"sin100°×2"},
        PasteCase{"exponentWithoutSign", u"4E3", u"4000"},
        PasteCase{"blanksAndTabsSeparate", u"1 2\t3", u"1 2\t3"},
        PasteCase{"longestFormWins", u"arcsin0.5", u"arcsin0.5"},
        PasteCase{"hashRefused", u"1+2#3", nullptr, u'#'},
        PasteCase{"letterOutsideAnyFormRefused", u"2x+1", nullptr, u'x'},
        PasteCase{"beginningOfAFormOnlyRefused", u"si30", nullptr, u's'},
        PasteCase{"chineseRefused", u"1加1", nullptr, u'加'},
        PasteCase{"exponentBeyondAnyResultRefused", u"1E+999", nullptr, u'E'},
        PasteCase{"lowerCaseExponentIsTheConstantE", u"2e+5", u"2e+5"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadPaste, ExponentFormsWrittenInMoreThanFiveThousandDigitsAreRefused)
{
    // Each "1E+300" is a 1 and 300 zeros: 16 of them type 16 × 301 + 15 blanks = 4831
    // characters, 17 type 17 × 301 + 16 = 5133.
    QString sixteen = u"1E+300"_qs;
    // The loop appends fifteen more, for sixteen in all. The pasted text stays short, 17 × 6 + 16
    // = 118 characters for seventeen, which is why tooLong stays false while tooManyDigits is set.
    for (int i = 1; i < 16; ++i) {
        sixteen += u" 1E+300"_qs;
    }
    EXPECT_EQ(readPaste(sixteen, kForms).typed.size(), 4831);
    const PasteReading seventeen = readPaste(sixteen + u" 1E+300"_qs, kForms);
    EXPECT_TRUE(seventeen.tooManyDigits);
    EXPECT_FALSE(seventeen.tooLong);
    EXPECT_EQ(seventeen.typed, QString());
}

TEST(ReadPaste, OverAThousandCharactersIsRefusedWhole)
{
    // One character over kLongestPaste sets tooLong and types nothing; exactly kLongestPaste
    // passes unchanged.
    EXPECT_TRUE(readPaste(QString(kLongestPaste + 1, u'1'), kForms).tooLong);
    EXPECT_EQ(readPaste(QString(kLongestPaste + 1, u'1'), kForms).typed, QString());
    EXPECT_EQ(readPaste(QString(kLongestPaste, u'1'), kForms).typed, QString(kLongestPaste, u'1'));
}

// A mantissa and an exponent, with the plain digits expected from them.
struct DigitsCase {
    const char* name;
    const char16_t* mantissa;
    int exponent;
    const char16_t* digits;
};

class PlainDigits : public ::testing::TestWithParam<DigitsCase> {};

// The decimal point moves by the exponent: "1.2345" with 2 gives "123.45", and with -5 "2.5" gives
// "0.000025".
TEST_P(PlainDigits, MovesThePointByTheExponent)
{
    EXPECT_EQ(plainDigits(QString::fromUtf16(GetParam().mantissa), GetParam().exponent),
              QString::fromUtf16(GetParam().digits));
}

// Leading and trailing zeros are dropped from the result, so "0.05" with 1 gives "0.5" and "2.50"
// with -1 gives "0.25". A whole mantissa of 1 with exponent 15 gives a 1 followed by fifteen
// zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainDigits,
    ::testing::Values(DigitsCase{"pointPastTheDigits", u"1.21932631112635", 17, u"121932631112635000"},
                      DigitsCase{"pointBeforeTheDigits", u"2.5", -5, u"0.000025"},
                      DigitsCase{"pointInsideTheDigits", u"1.2345", 2, u"123.45"},
                      DigitsCase{"zeroExponent", u"1.5", 0, u"1.5"},
                      DigitsCase{"wholeMantissa", u"1", 15, u"1000000000000000"},
                      DigitsCase{"leadingZerosDropped", u"0.05", 1, u"0.5"},
                      DigitsCase{"pointOnlyBeforeTheDigits", u".5", -1, u"0.05"},
                      DigitsCase{"trailingZerosDropped", u"2.50", -1, u"0.25"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlainDigits, ReachTheSmallestExponentTheCalculatorWrites)
{
    // 2.2E-308: the point moves 308 places left of the 2, leaving 307 zeros.
    EXPECT_EQ(plainDigits(u"2.2"_qs, -308), u"0."_qs + QString(307, u'0') + u"22"_qs);
}

TEST(PastedText, SelectionSeparatorsBecomeLineFeeds)
{
    // The separator is U+2029, which Qt puts between lines of selected text. Here "1", the
    // separator and "=1" become "1\n=1".
    EXPECT_EQ(withPlainLineBreaks(u"1"_qs + QChar(QChar::ParagraphSeparator) + u"=1"_qs), u"1\n=1"_qs);
}

}  // namespace
}  // namespace molan::calculator
