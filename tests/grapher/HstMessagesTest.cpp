// The window's texts and titles for the problems 作图's checks report and for
// the plots it refuses.
#include "grapher/window/HstMessages.h"

#include "base/Dialogs.h"

#include <gtest/gtest.h>

namespace molan::grapher {
namespace {

const QString kUnfilled = QStringLiteral("你比我还墨哦！");
const QString kFaint = QStringLiteral("墨岚晕倒！");
const QString kError = QStringLiteral("错误！");

struct ProblemCase {
    const char* name;
    PlotInputError problem;
    const char16_t* text;
    QString title;
};

class ProblemMessages : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemMessages, ReadAsTheWindowShowsThem)
{
    EXPECT_EQ(inputErrorMessage(GetParam().problem), (HstMessage{QString::fromUtf16(GetParam().text), GetParam().title}));
}

using enum PlotInputError;

INSTANTIATE_TEST_SUITE_P(
    Grapher, ProblemMessages,
    ::testing::Values(ProblemCase{"xMinEmpty", XMinEmpty, u"请填写x的最小值的值", kUnfilled},
                      ProblemCase{"xMaxEmpty", XMaxEmpty, u"请填写x的最大值的值", kUnfilled},
                      ProblemCase{"xMinAboveXMax", XMinAboveXMax, u"x的最小值不能大于x的最大值", kFaint},
                      ProblemCase{"aEmpty", AEmpty, u"请填写a的值", kUnfilled},
                      ProblemCase{"bEmpty", BEmpty, u"请填写b的值", kUnfilled},
                      ProblemCase{"cEmpty", CEmpty, u"请填写c的值", kUnfilled},
                      ProblemCase{"aZero", AZero, u"a的值不能为零", kError},
                      ProblemCase{"radiusEmpty", RadiusEmpty, u"请填写c的值", kError},
                      ProblemCase{"radiusNotPositive", RadiusNotPositive, u"半径c的值大于0", kError},
                      ProblemCase{"ellipseANotPositive", EllipseANotPositive, u"a的值应该大于0", kFaint},
                      ProblemCase{"ellipseBNotPositive", EllipseBNotPositive, u"写b的值应该大于0", kFaint},
                      ProblemCase{"ellipseDomainBeyondA", EllipseDomainBeyondA, u"注意X的取值范围-a<=x<=a", kFaint},
                      ProblemCase{"ellipseAZero", EllipseAZero, u"a的值不能为0", kError},
                      ProblemCase{"ellipseBZero", EllipseBZero, u"b的值不能为0", kError},
                      ProblemCase{"hyperbolaABlank", HyperbolaABlank, u"请填写a的值", kError},
                      ProblemCase{"hyperbolaAxesNotPositive", HyperbolaAxesNotPositive, u"a,b的值>0", kError},
                      ProblemCase{"hyperbolaBBlank", HyperbolaBBlank, u"请填写b的值", kError},
                      ProblemCase{"parabolaANotPositive", ParabolaANotPositive, u"请填写a的值>0", kError},
                      ProblemCase{"parabolaRightXMaxNegative", ParabolaRightXMaxNegative, u"注意X的取值范围x>=0)",
                                  kFaint},
                      ProblemCase{"parabolaLeftXMaxPositive", ParabolaLeftXMaxPositive, u"注意X的取值范围x<=0)",
                                  kFaint},
                      ProblemCase{"verticalLineEndsDiffer", VerticalLineEndsDiffer,
                                  u"竖直直线所有点的横坐标必须相等即x_min=x_max", kError}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RefusalMessages, NameTheRefusal)
{
    EXPECT_EQ(plotErrorMessage(PlotError::AxesNotPositive), (HstMessage{QStringLiteral("a,b>0"), kAppTitle}));
    EXPECT_EQ(plotErrorMessage(PlotError::StartOutOfRange).title, kError);
    EXPECT_EQ(plotErrorMessage(PlotError::Overflow).title, kError);
    EXPECT_TRUE(plotErrorMessage(PlotError::None).text.isEmpty());
}

}  // namespace
}  // namespace molan::grapher
