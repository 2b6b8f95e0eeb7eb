#include "grapher/Catalogue.h"
#include "grapher/PlotChecks.h"

#include <gtest/gtest.h>

namespace molan::grapher {
namespace {

const QString kUnfilled = QStringLiteral("你比我还墨哦！");
const QString kFaint = QStringLiteral("墨岚晕倒！");
const QString kError = QStringLiteral("错误！");

struct CheckCase {
    const char* name;
    int family;
    BoxTexts boxes;  // x_min, x_max, a, b, c
    std::vector<CheckMessage> expected;
};

CheckMessage message(const char16_t* text, const QString& title) { return {QString::fromUtf16(text), title}; }

BoxTexts boxes(const char16_t* xMin, const char16_t* xMax, const char16_t* a, const char16_t* b, const char16_t* c)
{
    return {QString::fromUtf16(xMin), QString::fromUtf16(xMax), QString::fromUtf16(a), QString::fromUtf16(b),
            QString::fromUtf16(c)};
}

class PlotChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PlotChecks, ReportInStepOrder)
{
    EXPECT_EQ(checkPlotInputs(GetParam().family, GetParam().boxes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Grapher, PlotChecks,
    ::testing::Values(
        CheckCase{"linearMissingMinimumStopsTheDomainChain", 0, boxes(u"", u"", u"1", u"0", u""),
                  {message(u"请填写x的最小值的值", kUnfilled)}},
        CheckCase{"linearMissingMaximum", 0, boxes(u"-5", u"", u"1", u"0", u""),
                  {message(u"请填写x的最大值的值", kUnfilled)}},
        CheckCase{"linearMinimumAboveMaximum", 0, boxes(u"5", u"-5", u"1", u"0", u""),
                  {message(u"x的最小值不能大于x的最大值", kFaint)}},
        CheckCase{"linearEqualEndsPass", 0, boxes(u"2", u"2", u"1", u"0", u""), {}},
        CheckCase{"linearSeveralProblemsInOnePress", 0, boxes(u"", u"5", u"", u"", u""),
                  {message(u"请填写x的最小值的值", kUnfilled), message(u"请填写a的值", kUnfilled),
                   message(u"请填写b的值", kUnfilled)}},
        CheckCase{"linearBlankCoefficientIsFilled", 0, boxes(u"-5", u"5", u" ", u" ", u""), {}},
        CheckCase{"quadraticEmptyAAlsoReadsAsZero", 1, boxes(u"-5", u"5", u"", u"0", u"0"),
                  {message(u"请填写a的值", kUnfilled), message(u"a的值不能为零", kError)}},
        CheckCase{"quadraticAllCoefficientsEmpty", 1, boxes(u"-5", u"5", u"", u"", u""),
                  {message(u"请填写a的值", kUnfilled), message(u"请填写b的值", kUnfilled),
                   message(u"请填写c的值", kUnfilled), message(u"a的值不能为零", kError)}},
        CheckCase{"quadraticBlankAIsZero", 1, boxes(u"-5", u"5", u" ", u"0", u"0"),
                  {message(u"a的值不能为零", kError)}},
        CheckCase{"reciprocalSumAZero", 2, boxes(u"-5", u"5", u"0", u"1", u""),
                  {message(u"a的值不能为零", kError)}},
        CheckCase{"circleRadiusZero", 3, boxes(u"", u"", u"0", u"0", u"0"), {message(u"半径c的值大于0", kError)}},
        CheckCase{"circleRadiusNegative", 3, boxes(u"", u"", u"0", u"0", u"-2"),
                  {message(u"半径c的值大于0", kError)}},
        CheckCase{"circleMissingRadius", 3, boxes(u"", u"", u"0", u"0", u""), {message(u"请填写c的值", kError)}},
        CheckCase{"circleIgnoresTheDomain", 3, boxes(u"", u"9", u"0", u"0", u"5"), {}},
        CheckCase{"ellipseEmptyMinimumReportedTwice", 4, boxes(u"", u"5", u"5", u"4", u""),
                  {message(u"请填写x的最小值的值", kUnfilled), message(u"请填写x的最小值的值", kUnfilled)}},
        CheckCase{"ellipseNegativeA", 4, boxes(u"-5", u"5", u"-1", u"4", u""),
                  {message(u"a的值应该大于0", kFaint)}},
        CheckCase{"ellipseZeroAFailsBothChains", 4, boxes(u"-5", u"5", u"0", u"4", u""),
                  {message(u"a的值应该大于0", kFaint), message(u"a的值不能为0", kError)}},
        CheckCase{"ellipseZeroBFailsBothChains", 4, boxes(u"-5", u"5", u"5", u"0", u""),
                  {message(u"写b的值应该大于0", kFaint), message(u"b的值不能为0", kError)}},
        CheckCase{"ellipseDomainBeyondA", 4, boxes(u"-5", u"6", u"5", u"4", u""),
                  {message(u"注意X的取值范围-a<=x<=a", kFaint)}},
        CheckCase{"ellipseComparesWholePartsOfTheDomain", 4, boxes(u"2.7", u"2.5", u"5", u"4", u""),
                  {message(u"x的最小值不能大于x的最大值", kFaint)}},
        CheckCase{"hyperbolaEmptyAReadsAsZero", 5, boxes(u"-5", u"5", u"", u"1", u""),
                  {message(u"a,b的值>0", kError)}},
        CheckCase{"hyperbolaBlankA", 5, boxes(u"-5", u"5", u" ", u"1", u""), {message(u"请填写a的值", kError)}},
        CheckCase{"hyperbolaNegativeB", 5, boxes(u"-5", u"5", u"1", u"-1", u""), {message(u"a,b的值>0", kError)}},
        CheckCase{"parabolaRightNeedsPositiveA", 11, boxes(u"0", u"5", u"0", u" ", u" "),
                  {message(u"请填写a的值>0", kError)}},
        CheckCase{"parabolaRightNeedsNonNegativeMaximum", 11, boxes(u"-2", u"-1", u"1", u" ", u" "),
                  {message(u"注意X的取值范围x>=0)", kFaint)}},
        CheckCase{"parabolaLeftNeedsNonPositiveMaximum", 12, boxes(u"-5", u"1", u"1", u" ", u" "),
                  {message(u"注意X的取值范围x<=0)", kFaint)}},
        CheckCase{"verticalLineComparesTexts", 13, boxes(u"1", u"1.0", u"1000000", u"100", u" "),
                  {message(u"竖直直线所有点的横坐标必须相等即x_min=x_max", kError)}},
        CheckCase{"pointChecksNothing", 9, boxes(u"", u"", u"", u"", u""), {}},
        CheckCase{"sineHasNoChecksOfItsOwn", 7, boxes(u"-6.28", u"6.28", u"", u"", u""), {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlotChecksDefaults, EveryFamilysDefaultsPass)
{
    for (int index = 0; index < kFamilyCount; ++index) {
        if (index == family::EqualScale) {
            continue;
        }
        const FamilyEntry& entry = catalogue()[index];
        const auto text = [&entry](Box box) { return entry.boxes[static_cast<int>(box)].value_or(QString()); };
        const BoxTexts defaults{text(Box::XMin), text(Box::XMax), text(Box::A), text(Box::B), text(Box::C)};
        EXPECT_TRUE(checkPlotInputs(index, defaults).empty()) << "family " << index;
    }
}

}  // namespace
}  // namespace molan::grapher
