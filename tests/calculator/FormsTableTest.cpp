// The forms a per-token reading used to turn into a different number, typed
// as a student types them: each now gives the right value or a message.
// Expected values worked by hand.

#include "SessionDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::test {
namespace {

struct FormCase {
    const char* name;
    const char16_t* typed;                  // "\n" is Enter, "↓" the down arrow
    const char16_t* lastResult;             // the text after the last "="
    std::vector<const char16_t*> messages;  // in order
};

class Forms : public ::testing::TestWithParam<FormCase> {};

QString lastResultLine(const QString& display) { return display.mid(display.lastIndexOf(u'=') + 1); }

TEST_P(Forms, GiveTheRightValueOrAMessage)
{
    const FormCase& row = GetParam();
    SessionDriver calculator;
    calculator.typeOnKeyboard(QString::fromUtf16(row.typed));
    EXPECT_EQ(lastResultLine(calculator.display()), QString::fromUtf16(row.lastResult));
    QStringList expected;
    for (const char16_t* text : row.messages) {
        expected << QString::fromUtf16(text);
    }
    EXPECT_EQ(calculator.messages(), expected);
}

constexpr const char16_t* kMissingTimes = u"乘号不能省略！";
constexpr const char16_t* kNotWhole = u"阶乘只能用于整数！";

INSTANTIATE_TEST_SUITE_P(
    Table, Forms,
    ::testing::Values(
        // 2^(3^2) = 2^9
        FormCase{"powersChainToTheRight", u"2^3^2\n", u"512", {}},
        // (√2)^2, whether the root's bracket is written or not
        FormCase{"squaredRootOfABracket", u"√(2)^2\n", u"2", {}},
        FormCase{"squaredRoot", u"√2^2\n", u"2", {}},
        // 2 × (sin 30°)^2 = 2 × 0.25
        FormCase{"squaredSine", u"2*sin(30°)^2\n", u"0.5", {}},
        // 3 × (−√4) = 3 × (−2)
        FormCase{"negatedRoot", u"3*-√4\n", u"-6", {}},
        FormCase{"numberBeforeBracket", u"2(3+4)\n", u"2 × 7", {kMissingTimes}},
        FormCase{"bracketBeforeBracket", u"(1+2)(3+4)\n", u"3 × 7", {kMissingTimes}},
        FormCase{"piBeforePi", u"ππ\n", u"3.14159265358979 × 3.14159265358979", {kMissingTimes}},
        // the × shown after the refusal is taken as written at the next 计算
        FormCase{"omittedTimesTakenAtTheNextPress", u"3(1+1)\n\n", u"6", {kMissingTimes}},
        FormCase{"numberBeforeRoot", u"2√4+1\n", u"3", {kMissingTimes}},
        // 2 × (3 + 4), the bracket closed by 计算
        FormCase{"openBracketClosedAtTheEnd", u"2*(3+4\n", u"14", {}},
        FormCase{"factorialOfAFraction", u"3.5!\n", u"3.5！", {kNotWhole}},
        FormCase{"factorialOfAHalf", u"0.5!\n", u"0.5！", {kNotWhole}},
        // sin 30° each time: the typed ° is a degree mark whatever the 。,,, key's cycle says
        FormCase{"typedDegreesEveryTime", u"sin(30°)\n↓sin(30°)\n↓sin(30°)\n↓sin(30°)\n", u"0.5", {}},
        // 30' is half a degree: sin 0.5° = 0.00872653549837393
        FormCase{"typedMinutesAlone", u"sin30'\n", u"0.00872653549837393", {}},
        // −(30°15') = −30.25°: sin = −0.503773977045526
        FormCase{"signCoversTheWholeAngle", u"sin-30°15'\n", u"-0.503773977045526", {}},
        // refused, the angle reads as its leading number, as a refused token does
        FormCase{"angleOutsideTrigonometry", u"30°+1\n", u"31", {u"度分秒只能用在三角函数之后！"}},
        FormCase{"countingWithAFraction", u"2.5C1\n", u"2.5C1", {u"组合数输入错误或溢出！"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Forms, EveryTypedDegreeGivesTheSameSine)
{
    SessionDriver calculator;
    calculator.typeOnKeyboard(u"sin(30°)\n↓sin(30°)\n↓sin(30°)\n↓sin(30°)\n"_qs);
    EXPECT_EQ(calculator.display().count(u"=0.5"_qs), 4);
    EXPECT_EQ(calculator.dms().step(), 0);  // typing leaves the key's cycle alone
}

}  // namespace
}  // namespace molan::test
