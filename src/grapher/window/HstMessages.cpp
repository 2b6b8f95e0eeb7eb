/*
 * Maps the grapher's input faults and refused plots to the text and title of a message box. Each
 * text is built from a UTF-16 literal and gets one of three titles through the helpers unfilled,
 * faint and error, so the helper chosen also chooses the box's title. plotErrorMessage gives an
 * empty message for PlotError::None. Both functions also give an empty message after their switch
 * when the value matches no case.
 */
#include "HstMessages.h"

#include "base/Dialogs.h"

namespace molan::grapher {
namespace {

const QString kUnfilledTitle = QStringLiteral("你比我还墨哦！");
const QString kFaintTitle = QStringLiteral("墨岚晕倒！");
const QString kErrorTitle = QStringLiteral("错误！");

// The three helpers differ only in the title they attach, so a new case picks its title by picking
// its helper.
HstMessage unfilled(const char16_t* text) { return {QString::fromUtf16(text), kUnfilledTitle}; }
HstMessage faint(const char16_t* text) { return {QString::fromUtf16(text), kFaintTitle}; }
HstMessage error(const char16_t* text) { return {QString::fromUtf16(text), kErrorTitle}; }

}  // namespace

HstMessage inputErrorMessage(PlotInputError fault)
{
    // Each enumerator returns from its own case, so only a value outside the enumeration reaches
    // the empty message below.
    switch (fault) {
    case PlotInputError::XMinEmpty:
        return unfilled(u"请填写x的最小值的值");
    case PlotInputError::XMaxEmpty:
        return unfilled(u"请填写x的最大值的值");
    case PlotInputError::XMinAboveXMax:
        return faint(u"x的最小值不能大于x的最大值");
    case PlotInputError::AEmpty:
        return unfilled(u"请填写a的值");
    case PlotInputError::BEmpty:
        return unfilled(u"请填写b的值");
    case PlotInputError::CEmpty:
        return unfilled(u"请填写c的值");
    case PlotInputError::AZero:
        return error(u"a的值不能为零");
    case PlotInputError::RadiusEmpty:
        return error(u"请填写c的值");
    case PlotInputError::RadiusNotPositive:
        return error(u"半径c的值大于0");
    case PlotInputError::EllipseANotPositive:
        return faint(u"a的值应该大于0");
    case PlotInputError::EllipseBNotPositive:
        return faint(u"写b的值应该大于0");
    case PlotInputError::EllipseDomainBeyondA:
        return faint(u"注意X的取值范围-a<=x<=a");
    case PlotInputError::EllipseAZero:
        return error(u"a的值不能为0");
    case PlotInputError::EllipseBZero:
        return error(u"b的值不能为0");
    case PlotInputError::HyperbolaABlank:
        return error(u"请填写a的值");
    case PlotInputError::HyperbolaAxesNotPositive:
        return error(u"a,b的值>0");
    case PlotInputError::HyperbolaBBlank:
        return error(u"请填写b的值");
    case PlotInputError::ParabolaANotPositive:
        return error(u"请填写a的值>0");
    case PlotInputError::ParabolaRightXMaxNegative:
        return faint(u"注意X的取值范围x>=0)");
    case PlotInputError::ParabolaLeftXMaxPositive:
        return faint(u"注意X的取值范围x<=0)");
    case PlotInputError::VerticalLineEndsDiffer:
        return error(u"竖直直线所有点的横坐标必须相等即x_min=x_max");
    }
    // An empty HstMessage has both its text and its title empty.
    return {};
}

HstMessage plotErrorMessage(PlotError fault)
{
    // None returns an empty message like any unmatched value, so callers can tell "nothing to
    // show" by the empty text.
    switch (fault) {
    case PlotError::None:
        return {};
    case PlotError::StartOutOfRange:
        return error(u"x的最小值超出范围（-32768～32767）");
    case PlotError::Overflow:
        return error(u"数值超出范围，无法作图");
    case PlotError::AxesNotPositive:
        // No title of its own: the box shows the program's name.
        return {QStringLiteral("a,b>0"), kAppTitle};
    }
    return {};
}

}  // namespace molan::grapher
