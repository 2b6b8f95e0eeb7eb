/*
 * checkPlotInputs gathers every message that blocks a plot: first the domain checks for families
 * that have a domain, then the checks of the chosen family. An empty list means the plot may go
 * ahead. Inside Checks, conditions joined by || stop at the first message. Separate statements can
 * each add their own message.
 */
#include "PlotChecks.h"

#include "Catalogue.h"

#include "base/NumberText.h"

namespace molan::grapher {
namespace {

const QString kUnfilledTitle = QStringLiteral("你比我还墨哦！");
const QString kFaintTitle = QStringLiteral("墨岚晕倒！");
const QString kErrorTitle = QStringLiteral("错误！");
const QString kFillXMin = QStringLiteral("请填写x的最小值的值");
const QString kFillXMax = QStringLiteral("请填写x的最大值的值");
const QString kFillA = QStringLiteral("请填写a的值");
const QString kFillB = QStringLiteral("请填写b的值");
const QString kFillC = QStringLiteral("请填写c的值");
const QString kMinAboveMax = QStringLiteral("x的最小值不能大于x的最大值");
const QString kANotZero = QStringLiteral("a的值不能为零");

// Reads the leading number of the text, so text with trailing characters is judged by its number
// part.
double value(const QString& text) { return parseLeadingNumber(text); }

// True only for a single space, the text written by the reset buttons; an empty box does not
// count.
bool isBlank(const QString& text) { return text == QStringLiteral(" "); }

class Checks {
public:
    explicit Checks(const BoxTexts& boxes) : boxes_(boxes) {}

    // Adds the message when the condition holds; returns whether it did, so a
    // chain goes on only while its members pass.
    bool fail(bool condition, const QString& text, const QString& title)
    {
        if (condition) {
            messages_.push_back({text, title});
        }
        return condition;
    }

    void domain()
    {
        // For xMin "3" and xMax "1" both boxes are filled, so only the min-above-max message is
        // added.
        fail(boxes_.xMin.isEmpty(), kFillXMin, kUnfilledTitle) ||
            fail(boxes_.xMax.isEmpty(), kFillXMax, kUnfilledTitle) ||
            fail(value(boxes_.xMin) > value(boxes_.xMax), kMinAboveMax, kFaintTitle);
    }

    void linear()
    {
        // These are separate statements, so two empty boxes give two messages.
        fail(boxes_.a.isEmpty(), kFillA, kUnfilledTitle);
        fail(boxes_.b.isEmpty(), kFillB, kUnfilledTitle);
    }

    void quadratic()
    {
        linear();
        fail(boxes_.c.isEmpty(), kFillC, kUnfilledTitle);
        fail(value(boxes_.a) == 0.0, kANotZero, kErrorTitle);
    }

    void circle()
    {
        // Unlike the domain checks, an empty c here gets the error title.
        fail(boxes_.c.isEmpty(), kFillC, kErrorTitle) ||
            fail(value(boxes_.c) <= 0.0, QStringLiteral("半径c的值大于0"), kErrorTitle);
    }

    void reciprocalSum() { fail(value(boxes_.a) == 0.0, kANotZero, kErrorTitle); }

    void ellipse()
    {
        const double a = value(boxes_.a);
        const double b = value(boxes_.b);
        const double xMin = value(boxes_.xMin);
        const double xMax = value(boxes_.xMax);
        // Checked in order, stopping at the first message. For a = 2, xMin = -3 and xMax = 1, xMin
        // + a = -1 is below 0, so the range message follows.
        fail(boxes_.xMin.isEmpty(), kFillXMin, kUnfilledTitle) || fail(boxes_.a.isEmpty(), kFillA, kUnfilledTitle) ||
            fail(boxes_.b.isEmpty(), kFillB, kUnfilledTitle) ||
            fail(a <= 0.0, QStringLiteral("a的值应该大于0"), kFaintTitle) ||
            fail(b <= 0.0, QStringLiteral("写b的值应该大于0"), kFaintTitle) ||
            fail(boxes_.xMax.isEmpty(), kFillXMax, kUnfilledTitle) ||
            fail(floorToInteger(xMin) > floorToInteger(xMax), kMinAboveMax, kFaintTitle) ||
            fail(xMax - a > 0.0 || xMin + a < 0.0, QStringLiteral("注意X的取值范围-a<=x<=a"), kFaintTitle);
        // This second chain runs whatever the first one reported.
        fail(a == 0.0, QStringLiteral("a的值不能为0"), kErrorTitle) ||
            fail(b == 0.0, QStringLiteral("b的值不能为0"), kErrorTitle);
    }

    void hyperbolaAxisY()
    {
        // Blankness here means the single space left by a reset, not an empty box.
        fail(isBlank(boxes_.a), kFillA, kErrorTitle) ||
            fail(value(boxes_.b) <= 0.0 || value(boxes_.a) <= 0.0, QStringLiteral("a,b的值>0"), kErrorTitle) ||
            fail(isBlank(boxes_.b), kFillB, kErrorTitle);
    }

    void parabolaRight()
    {
        fail(value(boxes_.a) <= 0.0, QStringLiteral("请填写a的值>0"), kErrorTitle) ||
            fail(value(boxes_.xMax) < 0.0, QStringLiteral("注意X的取值范围x>=0)"), kFaintTitle);
    }

    void parabolaLeft() { fail(value(boxes_.xMax) > 0.0, QStringLiteral("注意X的取值范围x<=0)"), kFaintTitle); }

    void verticalLine()
    {
        // The texts are compared, not their values, so "1" and "1.0" differ.
        fail(boxes_.xMin != boxes_.xMax, QStringLiteral("竖直直线所有点的横坐标必须相等即x_min=x_max"), kErrorTitle);
    }

    std::vector<CheckMessage> take() { return std::move(messages_); }

private:
    const BoxTexts& boxes_;
    std::vector<CheckMessage> messages_;
};

bool checksDomain(int curveFamily)
{
    // The circle, the point and the vertical line skip the domain checks.
    return curveFamily != family::Circle && curveFamily != family::Point && curveFamily != family::VerticalLine;
}

}  // namespace

std::vector<CheckMessage> checkPlotInputs(int curveFamily, const BoxTexts& boxes)
{
    Checks checks(boxes);
    if (checksDomain(curveFamily)) {
        checks.domain();
    }
    switch (curveFamily) {
    case family::Linear:
        checks.linear();
        break;
    case family::Quadratic:
        checks.quadratic();
        break;
    case family::Circle:
        checks.circle();
        break;
    case family::ReciprocalSum:
        checks.reciprocalSum();
        break;
    case family::Ellipse:
        checks.ellipse();
        break;
    case family::HyperbolaAxisY:
        checks.hyperbolaAxisY();
        break;
    case family::ParabolaRight:
        checks.parabolaRight();
        break;
    case family::ParabolaLeft:
        checks.parabolaLeft();
        break;
    case family::VerticalLine:
        checks.verticalLine();
        break;
    // Families not listed here get only the domain checks.
    default:
        break;
    }
    return checks.take();
}

}  // namespace molan::grapher
