#include "calculator/ClipboardText.h"

#include <gtest/gtest.h>

namespace molan::calculator {
namespace {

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

TEST(PastedText, LineBreaksBecomeOneLineFeedAndLengthIsBounded)
{
    EXPECT_EQ(pastedText(u"1\r\n2\r3\n4"_qs), u"1\n2\n3\n4"_qs);
    EXPECT_EQ(pastedText(QString(kLongestPaste + 5, u'1')).size(), kLongestPaste);
}

TEST(PastedText, SelectionSeparatorsBecomeLineFeeds)
{
    EXPECT_EQ(withPlainLineBreaks(u"1"_qs + QChar(QChar::ParagraphSeparator) + u"=1"_qs), u"1\n=1"_qs);
}

}  // namespace
}  // namespace molan::calculator
