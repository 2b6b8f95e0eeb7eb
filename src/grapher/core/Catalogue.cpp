/*
 * Holds the fixed table behind the family list. For each of the fifteen curve families it gives
 * the list text, the formula shown, what goes into each of the five boxes, which fields are
 * enabled, and what each refresh button does. The table is built once, on first use. Entries are
 * looked up by the family's list position, so their order must match the CurveFamily values.
 */
#include "Catalogue.h"

#include "base/NumberText.h"

namespace molan::grapher {
namespace {

using Texts = std::array<std::optional<QString>, kBoxCount>;
using States = std::array<std::optional<bool>, kFieldCount>;
using Buttons = std::array<Refresh, kBoxCount>;

// These single-letter shorthands let each entry's five refresh choices fit on one line.
constexpr Refresh K = Refresh::Keep;
constexpr Refresh S = Refresh::Show;
constexpr Refresh H = Refresh::Hide;

// Produces whole-number box text; for example, whole(-5) is the default start of the domain.
QString whole(int value) { return formatInteger(value); }

// Box texts in the order x_min, x_max, a, b, c.
Texts texts(std::optional<QString> xMin, std::optional<QString> xMax, std::optional<QString> a,
            std::optional<QString> b, std::optional<QString> c)
{
    return {std::move(xMin), std::move(xMax), std::move(a), std::move(b), std::move(c)};
}

// Field states in the order a, b, c, domain.
States states(bool a, bool b, bool c, bool domain) { return {a, b, c, domain}; }

std::array<FamilyEntry, kFamilyCount> buildCatalogue()
{
    // An all-none box array leaves every box as the user left it, and the equal-scale entry uses
    // it. An all-none state array leaves each field's enabled state alone, and the ellipse and
    // y-axis hyperbola entries use it.
    const Texts unchanged{};
    const States untouched{};
    // As an example, choosing 一次函数 writes -5 and 5 into the domain and 1 and 0 into a and b. It
    // enables a, b and the domain and disables c. It keeps the first four refresh buttons as they
    // are and hides the one for c. 坐标描点 instead leaves both domain boxes unchanged and writes 0.1
    // into c.
    return {{
        {QStringLiteral("一次函数"), QStringLiteral("y=ax+b"), texts(whole(-5), whole(5), whole(1), whole(0), kOneBlank),
         states(true, true, false, true), Buttons{K, K, K, K, H}},
        {QStringLiteral("二次函数"), QStringLiteral("y=ax^2+bx+c"),
         texts(whole(-5), whole(5), whole(1), whole(0), whole(0)), states(true, true, true, true),
         Buttons{S, S, S, S, S}},
        {QStringLiteral("莱克函数"), QStringLiteral("a/x+bx"), texts(whole(-5), whole(5), whole(1), whole(1), kOneBlank),
         states(true, true, false, true), Buttons{S, S, K, K, H}},
        {QStringLiteral("圆"), QStringLiteral("(x-a)^2+(y-b)^2=c^2"),
         texts(kOneBlank, kOneBlank, whole(0), whole(0), whole(5)), states(true, true, true, false), Buttons{H, H, K, K, S}},
        {QStringLiteral("椭圆(曲边梯形图）"), QStringLiteral("x^2/a^2+y^2/b^2=1"),
         texts(whole(-5), whole(5), whole(5), whole(4), kOneBlank), untouched, Buttons{K, K, K, K, K}},
        {QStringLiteral("双曲线(实轴为y轴曲边梯形图)"), QStringLiteral("y^2/a^2-x^2/b^2=1"),
         texts(whole(-5), whole(5), whole(1), whole(1), kOneBlank), untouched, Buttons{K, K, K, K, K}},
        {QStringLiteral("等分度坐标系"), QStringLiteral("等分度坐标系 "), unchanged, states(false, false, false, false),
         Buttons{H, H, H, H, H}},
        {QStringLiteral("正弦函数"), QStringLiteral("y=a*sin(bx）"),
         texts(formatNumber(-6.28), formatNumber(6.28), whole(1), whole(1), kOneBlank), states(true, true, false, true),
         Buttons{S, S, S, S, H}},
        {QStringLiteral("余弦函数"), QStringLiteral("y=a*cos(bx）"),
         texts(formatNumber(-6.28), formatNumber(6.28), whole(1), whole(1), kOneBlank), states(true, true, false, true),
         Buttons{S, S, S, S, H}},
        {QStringLiteral("坐标描点"), QStringLiteral("(a,b) "),
         texts(std::nullopt, std::nullopt, whole(0), whole(0), formatNumber(0.1)), states(true, true, false, false),
         Buttons{H, H, S, S, H}},
        {QStringLiteral("双曲线实轴为x轴曲边梯形图)"), QStringLiteral("x^2/a^2-y^2/b^2=1"),
         texts(whole(-5), whole(5), whole(1), whole(1), kOneBlank), states(true, true, false, true),
         Buttons{S, S, S, S, H}},
        {QStringLiteral("抛物线(焦点在x轴正半轴曲边梯形图)"), QStringLiteral("y^2=2ax(a>0) "),
         texts(whole(0), whole(5), whole(1), kOneBlank, kOneBlank), states(true, false, false, true), Buttons{K, K, K, H, H}},
        {QStringLiteral("抛物线(焦点在x轴负半轴曲边梯形图)"), QStringLiteral("y^2=-2ax(a>0) "),
         texts(whole(-5), whole(0), whole(1), kOneBlank, kOneBlank), states(true, false, false, true),
         Buttons{S, S, K, H, H}},
        {QStringLiteral("竖直直线"), QStringLiteral("x=x_min=x_max "),
         texts(whole(1), whole(1), whole(1000000), whole(100), kOneBlank), states(false, false, false, true),
         Buttons{S, S, H, H, H}},
        {QStringLiteral("自定义函数"), QStringLiteral("y=f(x)"),
         texts(whole(-5), whole(5), std::nullopt, std::nullopt, std::nullopt), states(false, false, false, true),
         Buttons{S, S, H, H, H}},
    }};
}

}  // namespace

const std::array<FamilyEntry, kFamilyCount>& catalogue()
{
    // The table is a function-local static. It is built on the first call, with thread-safe
    // initialisation, and every later call returns the same array.
    static const std::array<FamilyEntry, kFamilyCount> entries = buildCatalogue();
    return entries;
}

const FamilyEntry& catalogueEntry(CurveFamily family)
{
    // The enum value is the array index. This holds for every declared family, because the values
    // run from 0 to 14 and the table has fifteen entries.
    return catalogue()[static_cast<std::size_t>(listIndexOf(family))];
}

}  // namespace molan::grapher
