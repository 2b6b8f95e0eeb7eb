// The message boxes a press of 作图 shows for what the boxes hold: their
// texts and titles as the user reads them, in the order they come, with
// nothing drawn. The catalogue fills the boxes; a row changes only those named.
#include "GrapherHarness.h"
#include "grapher/window/HstMessages.h"

#include <utility>
#include <vector>

namespace molan::grapher::test {
namespace {

using molan::test::RecordedMessage;

RecordedMessage unfilled(const char* text) { return {QString::fromUtf8(text), MessageStyle::Plain, "你比我还墨哦！"}; }
RecordedMessage faint(const char* text) { return {QString::fromUtf8(text), MessageStyle::Plain, "墨岚晕倒！"}; }
RecordedMessage error(const char* text) { return {QString::fromUtf8(text), MessageStyle::Plain, "错误！"}; }

struct PressCase {
    const char* name;
    int family;
    std::vector<std::pair<const char*, const char*>> boxes;
    std::vector<RecordedMessage> messages;
};

class PlotPress : public GrapherWindow, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PlotPress, ShowsTheMessagesOfItsChecksAndDrawsNothing)
{
    choose(GetParam().family);
    for (const auto& [name, text] : GetParam().boxes) {
        fill(name, QString::fromUtf8(text));
    }
    const QImage before = image();
    press("hua");
    EXPECT_EQ(dialogs.messages(), GetParam().messages);
    EXPECT_EQ(image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Grapher, PlotPress,
    ::testing::Values(
        PressCase{"lineWithoutLargestX", 0, {{"x_max", ""}}, {unfilled("请填写x的最大值的值")}},
        PressCase{"lineWithReversedDomain", 0, {{"x_min", "5"}, {"x_max", "-5"}}, {faint("x的最小值不能大于x的最大值")}},
        PressCase{"lineWithoutCoefficients", 0, {{"a_num", ""}, {"b_num", ""}},
                  {unfilled("请填写a的值"), unfilled("请填写b的值")}},
        // The empty a also reads as 0.
        PressCase{"quadraticWithoutCoefficients",
                  1,
                  {{"a_num", ""}, {"b_num", ""}, {"c_num", ""}},
                  {unfilled("请填写a的值"), unfilled("请填写b的值"), unfilled("请填写c的值"), error("a的值不能为零")}},
        PressCase{"reciprocalSumWithZeroA", 2, {{"a_num", "0"}}, {error("a的值不能为零")}},
        PressCase{"circleWithoutRadius", 3, {{"c_num", ""}}, {error("请填写c的值")}},
        PressCase{"circleWithNegativeRadius", 3, {{"c_num", "-2"}}, {error("半径c的值大于0")}},
        // The domain check of every family, then the ellipse's own.
        PressCase{"ellipseWithoutSmallestX", 4, {{"x_min", ""}},
                  {unfilled("请填写x的最小值的值"), unfilled("请填写x的最小值的值")}},
        PressCase{"ellipseWithZeroA", 4, {{"a_num", "0"}}, {faint("a的值应该大于0"), error("a的值不能为0")}},
        PressCase{"ellipseWithZeroB", 4, {{"b_num", "0"}}, {faint("写b的值应该大于0"), error("b的值不能为0")}},
        PressCase{"ellipseDomainWiderThanA", 4, {{"a_num", "3"}}, {faint("注意X的取值范围-a<=x<=a")}},
        PressCase{"yAxisHyperbolaWithBlankA", 5, {{"a_num", " "}}, {error("请填写a的值")}},
        PressCase{"yAxisHyperbolaWithNegativeA", 5, {{"a_num", "-1"}}, {error("a,b的值>0")}},
        PressCase{"rightParabolaWithZeroA", 11, {{"a_num", "0"}}, {error("请填写a的值>0")}},
        PressCase{"rightParabolaLeftOfTheAxis", 11, {{"x_min", "-2"}, {"x_max", "-1"}},
                  {faint("注意X的取值范围x>=0)")}},
        PressCase{"leftParabolaRightOfTheAxis", 12, {{"x_max", "1"}}, {faint("注意X的取值范围x<=0)")}},
        // Plots refused after the checks passed
        PressCase{"startBeyondSixteenBits", 0, {{"x_min", "40000"}, {"x_max", "50000"}},
                  {error("x的最小值超出范围（-32768～32767）")}},
        PressCase{"circleBeyondTheNumbers", 3, {{"a_num", "1E+308"}, {"c_num", "1E+308"}},
                  {error("数值超出范围，无法作图")}}),
    [](const auto& row) { return std::string(row.param.name); });

// The blank b of the y-axis hyperbola reads as 0 and meets the check before
// its own, so no press reaches this text.
TEST(PlotMessages, BlankBOfTheYAxisHyperbola)
{
    EXPECT_EQ(inputErrorMessage(PlotInputError::HyperbolaBBlank),
              (HstMessage{QStringLiteral("请填写b的值"), QStringLiteral("错误！")}));
}

// The window shows a refusal only when there is one; none has no text to show.
TEST(PlotMessages, NoRefusalHasNoText) { EXPECT_TRUE(plotErrorMessage(PlotError::None).text.isEmpty()); }

}  // namespace
}  // namespace molan::grapher::test
