// Polynomial rows decided in rationals: a conic's equation, and whether a
// relation holds at every point of the plane.

#include "explorer/core/ConicRow.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace molan::explorer {
namespace {

formula::ReadRow rowOf(const char16_t* typed)
{
    formula::RowResult read = formula::readRow(QString::fromUtf16(typed));
    EXPECT_TRUE(std::holds_alternative<formula::ReadRow>(read)) << QString::fromUtf16(typed).toStdString();
    return std::get<formula::ReadRow>(std::move(read));
}

TEST(ConicRow, RelationsThatHoldEverywhereAreDecidedExactly)
{
    struct Case {
        const char16_t* typed;
        std::optional<bool> everywhere;
    };
    const Case cases[] = {
        {u"(x+y)^2=x^2+2x*y+y^2", true},  // intervals cannot see the two sides agree
        {u"x^2+y^2=4", false},
        {u"0.1+0.2=0.3", true},            // in rationals, not in doubles
        {u"x^2-2x*y+y^2>=0", true},       // (x − y)² ≥ 0: zero on a line, never below
        {u"x^2-2x*y+y^2>0", false},
        {u"x^2+y^2>0", false},            // not at the origin
        {u"x^2+y^2+1>0", true},
        {u"-x^2-y^2-1<0", true},
        {u"x^2-y^2>=0", false},           // crosses zero on two lines
        {u"x^3+y>=-100", false},          // odd degree takes every sign
        {u"x+y-x-y<1", true},
        {u"x^4+y^4>=0", std::nullopt},    // even degree above two: left to the intervals
        {u"sin(x)=sin(x)", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holdsEverywhere(rowOf(c.typed)), c.everywhere) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(ConicRow, HigherPowersExpandButOnlySecondDegreeIsAConic)
{
    const std::optional<exact::ConicEquation> shifted = conicEquationOf(rowOf(u"(x-1)^2/4+(y+2)^2=1"));
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->x, exact::Rational(-1) / 2);
    EXPECT_EQ(shifted->constant, exact::Rational(13) / 4);
    EXPECT_FALSE(conicEquationOf(rowOf(u"x^3=y")));
    EXPECT_FALSE(conicEquationOf(rowOf(u"y>x^2")));
}

}  // namespace
}  // namespace molan::explorer
