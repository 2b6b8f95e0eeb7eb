// Enclosures of read formulas over boxes of the plane, against ranges worked by hand.

#include "explorer/core/FormulaField.h"
#include "formula/FormulaRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace molan::explorer {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the table: the left side of an equation, the box [xLow, xHigh] × [yLow, yHigh] and
// the hand-worked range. Rows in one variable use the degenerate y interval [0, 0]. When
// nowhereDefined is set, low, high and somewhereUndefined are not read, so such rows carry 0, 0 in
// their place.
struct EnclosureCase {
    const char* name;
    const char16_t* side;  // the left side of "… = 0"
    double xLow, xHigh, yLow, yHigh;
    double low, high;       // the true range, worked by hand
    bool somewhereUndefined;
    bool nowhereDefined;
};

class Enclosures : public ::testing::TestWithParam<EnclosureCase> {};

TEST_P(Enclosures, HoldTheTrueRangeAndSayWhereThereIsNone)
{
    const EnclosureCase& row = GetParam();
    // readRow is given a whole equation, so "=0" is appended to the side. The test stops unless
    // the read succeeds, and only the root of its first part is evaluated.
    const formula::RowResult read = formula::readRow(QString::fromUtf16(row.side) + QStringLiteral("=0"));
    ASSERT_TRUE(std::holds_alternative<formula::ReadRow>(read));
    const BoxValue value = boxValueOf(*std::get<formula::ReadRow>(read).first.root,
                                      BoxValue(Interval(row.xLow, row.xHigh)), BoxValue(Interval(row.yLow, row.yHigh)));
    EXPECT_EQ(value.defined == Defined::Nowhere, row.nowhereDefined);
    // A box with no defined point has no range to compare, so the remaining checks are skipped.
    if (row.nowhereDefined) {
        return;
    }
    EXPECT_EQ(value.defined == Defined::Partly, row.somewhereUndefined);
    // An infinite hand-worked bound can only be met by an infinite enclosure bound. For 1/x on
    // [−1, 1], lower must be −∞ and upper +∞.
    EXPECT_LE(value.range.lower(), row.low);
    EXPECT_GE(value.range.upper(), row.high);
    // Tight enough to be of use: within a small margin of the true range.
    EXPECT_GE(value.range.lower(), row.low - 1e-9 - 1e-9 * std::abs(row.low));
    EXPECT_LE(value.range.upper(), row.high + 1e-9 + 1e-9 * std::abs(row.high));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Enclosures,
    ::testing::Values(
        EnclosureCase{"circleAwayFromTheBox", u"x^2+y^2-4", 0, 1, 0, 1, -4, -2, false, false},
        EnclosureCase{"squareAcrossZero", u"x^2", -1, 2, 0, 0, 0, 4, false, false},
        EnclosureCase{"rootOfPartlyNegative", u"sqrt(x)", -1, 4, 0, 0, 0, 2, true, false},
        EnclosureCase{"logOfNegatives", u"ln(x)", -2, -1, 0, 0, 0, 0, true, true},
        EnclosureCase{"sineOverAQuarterTurn", u"sin(x)", 0, 1.5707963267948966, 0, 0, 0, 1, false, false},
        EnclosureCase{"reciprocalAcrossItsPole", u"1/x", -1, 1, 0, 0, -kInf, kInf, true, false},
        EnclosureCase{"reciprocalBesideItsPole", u"1/x", 1, 2, 0, 0, 0.5, 1, false, false},
        EnclosureCase{"tangentAcrossAPole", u"tan(x)", 1, 2, 0, 0, -kInf, kInf, true, false},
        EnclosureCase{"productOfBoth", u"x*y", -1, 2, 3, 4, -4, 8, false, false},
        EnclosureCase{"arcsineBeyondItsDomain", u"arcsin(x)", 0, 2, 0, 0, 0, 1.5707963267948966, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::explorer
