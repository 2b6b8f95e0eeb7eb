// Tangent lines worked by hand: at a point, through a point, none, vertical.

#include "explorer/core/Tangents.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molan::explorer {
namespace {

// Parses with readTypedNumber and records a non-fatal failure naming the text if it is refused,
// then falls back to a default TypedNumber so the calling case still runs and fails on its own
// expectation.
TypedNumber number(const char* typed)
{
    const std::optional<TypedNumber> n = readTypedNumber(QString::fromUtf8(typed));
    EXPECT_TRUE(n.has_value()) << typed;
    return n.value_or(TypedNumber{});
}

// exact holds a Rational only when the text is a ratio of decimals; π/2 keeps no exact value, only
// a double within 1e-15 of π/2. A letter, a zero divisor and empty text give no number at all.
TEST(Tangents, TypedNumbersAreExactWhenRational)
{
    EXPECT_EQ(number("-1/2").exact, exact::Rational(-1, 2));
    EXPECT_EQ(number("0.25").exact, exact::Rational(1, 4));
    EXPECT_FALSE(number("π/2").exact.has_value());
    EXPECT_NEAR(number("π/2").value, 1.5707963267948966, 1e-15);
    EXPECT_FALSE(readTypedNumber(QStringLiteral("x")).has_value());
    EXPECT_FALSE(readTypedNumber(QStringLiteral("1/0")).has_value());
    EXPECT_FALSE(readTypedNumber(QStringLiteral("")).has_value());
}

// row is zero-based and shows one higher in the text: row 1 is written y₂, as in the second case.
struct AtCase {
    int row;
    const char* function;
    const char* x0;
    const char* text;
};

// Worked case: x³ at 1 has slope 3 and value 1, so the intercept is 1 − 3·1 = −2 and the text is y
// = 3x − 2. The table also covers a horizontal tangent (x² − 2x at 1), an irrational point printed
// as a decimal, a vertical tangent written x = 0, and the refusals for a corner, a cusp, a jump,
// an undefined point and an equation in x and y.
TEST(Tangents, AtAPoint)
{
    // clang-format off
    const AtCase cases[] = {
        {0, "x^3", "1", "y₁ 切线 在 x=1：y = 3x − 2"},
        {1, "x^3", "-1", "y₂ 切线 在 x=−1：y = 3x + 2"},
        {0, "x^2-2x", "1", "y₁ 切线 在 x=1：y = −1"},
        {0, "x^2", "1/2", "y₁ 切线 在 x=1/2：y = x − 1/4"},
        {0, "x^2/2", "-1", "y₁ 切线 在 x=−1：y = −x − 1/2"},
        {0, "2x", "3", "y₁ 切线 在 x=3：y = 2x"},
        {0, "sin x", "0", "y₁ 切线 在 x=0：y = x"},
        {0, "e^x", "0", "y₁ 切线 在 x=0：y = x + 1"},
        {0, "ln x", "1", "y₁ 切线 在 x=1：y = x − 1"},
        {0, "√x", "4", "y₁ 切线 在 x=4：y = 0.25x + 1"},
        {0, "sin x", "π/2", "y₁ 切线 在 x=1.570796327：y = 1"},
        // The derivative's formula has no value at 0 here, the quotients agree on 0.
        {0, "|x|^3", "0", "y₁ 切线 在 x=0：y = 0"},
        {0, "∛x", "0", "y₁ 切线 在 x=0：x = 0"},
        {0, "|x|", "0", "y₁ 在 x=0 处不可导，没有切线"},
        {0, "x^(2/3)", "0", "y₁ 在 x=0 处不可导，没有切线"},
        {0, "floor(x)", "1", "y₁ 在 x=1 处不可导，没有切线"},
        {0, "floor(x)", "0.5", "y₁ 切线 在 x=0.5：y = 0"},
        {0, "ln x", "-1", "y₁ 在 x=−1 处没有定义，没有切线"},
        {0, "x^2+y^2=4", "0", "y₁ 不是 y = f(x) 形式的函数，没有切线"},
    };
    // clang-format on
    for (const AtCase& c : cases) {
        const Tangents t = tangentAt(c.row, QString::fromUtf8(c.function), number(c.x0));
        // Each case must give exactly one text, a line or a refusal alike; the assertion stops the
        // loop before front() on an empty list.
        ASSERT_EQ(t.texts.size(), 1) << c.function;
        EXPECT_EQ(t.texts.front(), QString::fromUtf8(c.text)) << c.function << " at " << c.x0;
    }
}

// A drawn line carries slope and intercept, or only x when vertical, and keeps the row index it
// was asked for (2 for ∛x); a refused tangent gives a text but no line.
TEST(Tangents, TheLinesDrawn)
{
    const Tangents cube = tangentAt(0, QStringLiteral("x^3"), number("1"));
    ASSERT_EQ(cube.lines.size(), 1U);
    EXPECT_FALSE(cube.lines[0].vertical);
    EXPECT_EQ(cube.lines[0].slope, 3.0);
    EXPECT_EQ(cube.lines[0].intercept, -2.0);
    const Tangents root = tangentAt(2, QStringLiteral("∛x"), number("0"));
    ASSERT_EQ(root.lines.size(), 1U);
    EXPECT_TRUE(root.lines[0].vertical);
    EXPECT_EQ(root.lines[0].x, 0.0);
    EXPECT_EQ(root.lines[0].row, 2);
    EXPECT_TRUE(tangentAt(0, QStringLiteral("|x|"), number("0")).lines.empty());

    // On x² the tangent at t is y = 2t·x − t², which passes (0, −1) when t² = 1; the lines come in
    // order t = −1 then t = 1, with x and y holding the contact point.
    const Tangents two = tangentsThrough(0, QStringLiteral("x^2"), number("0"), number("-1"), -10, 10);
    ASSERT_EQ(two.lines.size(), 2U);
    EXPECT_EQ(two.lines[0].slope, -2.0);
    EXPECT_EQ(two.lines[0].intercept, -1.0);
    EXPECT_EQ(two.lines[0].x, -1.0);
    EXPECT_EQ(two.lines[1].slope, 2.0);
    EXPECT_EQ(two.lines[1].y, 1.0);
}

// texts is the whole expected list, compared in order against the result.
struct ThroughCase {
    const char* function;
    const char* px;
    const char* py;
    QStringList texts;
};

// Besides two contacts, the cases give none for a point inside the parabola, the single tangent
// for a point on the curve, surd contact points, and decimals for e^x printed to ten significant
// digits.
TEST(Tangents, ThroughAPoint)
{
    const ThroughCase cases[] = {
        {"x^2", "0", "-1",
         {"y₁ 切线 过 (0, −1)：y = −2x − 1，切点 (−1, 1)", "y₁ 切线 过 (0, −1)：y = 2x − 1，切点 (1, 1)"}},
        {"x^2", "0", "5", {"过 (0, 5) 没有切线"}},
        // On the curve: the tangent there.
        {"x^2", "1", "1", {"y₁ 切线 过 (1, 1)：y = 2x − 1，切点 (1, 1)"}},
        // 2 − t² = 0: contact at ±√2.
        {"x^2", "0", "-2",
         {"y₁ 切线 过 (0, −2)：y = −2√2·x − 2，切点 (−√2, 2)", "y₁ 切线 过 (0, −2)：y = 2√2·x − 2，切点 (√2, 2)"}},
        // 2t²(3 − t) = 0: the tangent at 0 and the one at 3.
        {"x^3", "2", "0",
         {"y₁ 切线 过 (2, 0)：y = 0，切点 (0, 0)", "y₁ 切线 过 (2, 0)：y = 27x − 54，切点 (3, 27)"}},
        // e^t(1 − t) = 0 at t = 1, found in doubles.
        {"e^x", "0", "0", {"y₁ 切线 过 (0, 0)：y = 2.718281828x，切点 (1, 2.718281828)"}},
        // 2/t has no zero; its jump at the pole is not one.
        {"1/x", "0", "0", {"过 (0, 0) 没有切线"}},
    };
    for (const ThroughCase& c : cases) {
        const Tangents t = tangentsThrough(0, QString::fromUtf8(c.function), number(c.px), number(c.py), -10, 10);
        EXPECT_EQ(t.texts, c.texts) << c.function << " through " << c.px << ", " << c.py;
    }
}

}  // namespace
}  // namespace molan::explorer

namespace molan::explorer {
namespace {

// a·x² with a = 3: at x = 1 the slope is 6 and the line y = 6x − 3; through (0, −3) it touches at x = ±1.
TEST(Tangents, RowsWithParametersTakeTheirValues)
{
    formula::ParameterValues values;
    values.set(u'a', 3.0);
    // With a = 3 the curve is 3x², so at x = 1 the slope is 6 and the intercept 3 − 6 = −3. The
    // joined texts are printed if no line came, to show the refusal.
    const Tangents at = tangentAt(0, QStringLiteral("a*x^2"), *readTypedNumber(QStringLiteral("1")), values);
    ASSERT_EQ(at.lines.size(), 1u) << at.texts.join(u'|').toStdString();
    EXPECT_NEAR(at.lines[0].slope, 6.0, 1e-9);
    EXPECT_NEAR(at.lines[0].intercept, -3.0, 1e-9);
    const Tangents through = tangentsThrough(0, QStringLiteral("a*x^2"), *readTypedNumber(QStringLiteral("0")),
                                             *readTypedNumber(QStringLiteral("-3")), -10, 10, values);
    ASSERT_EQ(through.lines.size(), 2u) << through.texts.join(u'|').toStdString();
    // Only |x| is checked, so the test does not depend on which of the two contacts is listed
    // first.
    EXPECT_NEAR(std::abs(through.lines[0].x), 1.0, 1e-9);
    EXPECT_NEAR(std::abs(through.lines[1].x), 1.0, 1e-9);
}

}  // namespace
}  // namespace molan::explorer
