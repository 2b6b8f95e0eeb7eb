// The value table of a typed function and how its values read: rows from a
// start by a step to the domain's end, at most 201, each x computed on its
// own; values with 10 significant digits, 无定义, powers of ten.

#include "formula/ValueTable.h"
#include "formula/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace molan::formula {
namespace {

struct TextCase {
    const char* name;
    double value;
    const char16_t* shown;
    const char16_t* plain;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

class ValueTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueTexts, ReadAsAStudentWritesThem)
{
    EXPECT_EQ(valueText(GetParam().value), QString::fromUtf16(GetParam().shown));
    EXPECT_EQ(plainValueText(GetParam().value), QString::fromUtf16(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(
    Formula, ValueTexts,
    ::testing::Values(
        TextCase{"tenthSteps", 0.1 + 0.2, u"0.3", u"0.3"},
        TextCase{"rootTwoNegative", -1.4142135623730951, u"−1.414213562", u"-1.414213562"},
        TextCase{"trailingZerosDropped", 2.5, u"2.5", u"2.5"},
        TextCase{"whole", 1024.0, u"1024", u"1024"},
        TextCase{"sineOfPi", 1.2246467991473532e-16, u"0", u"0"},
        TextCase{"negativeNoise", -3e-11, u"0", u"0"},
        TextCase{"large", 1.5e12, u"1.5×10¹²", u"1.5E+12"},
        TextCase{"small", -2.5e-5, u"−2.5×10⁻⁵", u"-2.5E-05"},
        TextCase{"tenDigitsStayPlain", 1234567890.0, u"1234567890", u"1234567890"},
        TextCase{"roundsToTenDigits", 2.0 / 3.0, u"0.6666666667", u"0.6666666667"},
        TextCase{"undefined", std::numeric_limits<double>::quiet_NaN(), u"无定义", u"无定义"},
        TextCase{"infinite", std::numeric_limits<double>::infinity(), u"无定义", u"无定义"}),
    [](const auto& row) { return std::string(row.param.name); });

CompiledFormula compiled(const char16_t* typed)
{
    return std::get<CompiledFormula>(compileFormula(QString::fromUtf16(typed)));
}

TEST(ValueTable, TenthStepsLandOnTheEnd)
{
    CompiledFormula square = compiled(u"x^2");
    const std::vector<TableRow> rows = valueTable(square, 0.0, 0.1, 1.0);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(valueText(rows[3].x), u"0.3"_qs);
    EXPECT_EQ(valueText(rows[3].y), u"0.09"_qs);
    EXPECT_EQ(rows.back().x, 1.0);
    EXPECT_EQ(rows.back().y, 1.0);
}

// Each row is computed at the x it shows: 0.1·3 − 0.3 is not 0 in doubles,
// and 0.1 + 3·0.3 is not 1, but the rows show 0 and 1 and must mean them.
TEST(ValueTable, RowsAreComputedAtTheXTheyShow)
{
    CompiledFormula reciprocal = compiled(u"1/x");
    const std::vector<TableRow> poles = valueTable(reciprocal, -0.3, 0.1, 1.0);
    ASSERT_GE(poles.size(), 4u);
    EXPECT_EQ(poles[3].x, 0.0);
    EXPECT_EQ(valueText(poles[3].y), u"无定义"_qs);
    CompiledFormula floor = compiled(u"floor(x)");
    const std::vector<TableRow> steps = valueTable(floor, 0.1, 0.3, 2.0);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[3].x, 1.0);
    EXPECT_EQ(steps[3].y, 1.0);
}

// Start and step typed exactly: each x is start + i·step exactly, rounded
// once, so it is the double the same number typed into f gives.
struct ExactRowsCase {
    const char* name;
    const char16_t* typed;
    const char16_t* start;
    const char16_t* step;
    double end;
    std::vector<double> xs;          // worked by hand; each the double nearest the exact value
    std::vector<const char16_t*> ys;  // as the table shows them
};

void PrintTo(const ExactRowsCase& row, std::ostream* out) { *out << row.name; }

class ExactRows : public ::testing::TestWithParam<ExactRowsCase> {};

TEST_P(ExactRows, SitAtTheExactX)
{
    const ExactRowsCase& c = GetParam();
    CompiledFormula f = compiled(c.typed);
    const std::vector<TableRow> rows = valueTable(f, QString::fromUtf16(c.start), QString::fromUtf16(c.step), c.end);
    ASSERT_EQ(rows.size(), c.xs.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].x, c.xs[i]) << i;
        EXPECT_EQ(valueText(rows[i].y), QString::fromUtf16(c.ys[i])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ExactRows,
    testing::Values(
        // 1/3 as a row's x and as typed in f is one double: x − 1/3 is 0 there.
        ExactRowsCase{"thirds", u"1/(x-1/3)", u"0", u"1/3", 1.0, {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0},
                      {u"−3", u"无定义", u"3", u"1.5"}},
        ExactRowsCase{"two_thirds", u"1/(x-2/3)", u"0", u"1/3", 0.7, {0.0, 1.0 / 3.0, 2.0 / 3.0},
                      {u"−1.5", u"−3", u"无定义"}},
        ExactRowsCase{"negative_start", u"1/(x+1/3)", u"-2/3", u"1/3", 0.0, {-2.0 / 3.0, -1.0 / 3.0, 0.0},
                      {u"−3", u"无定义", u"3"}},
        ExactRowsCase{"sevenths", u"1/(x-1)", u"1/7", u"1/7", 1.0,
                      {1.0 / 7.0, 2.0 / 7.0, 3.0 / 7.0, 4.0 / 7.0, 5.0 / 7.0, 6.0 / 7.0, 1.0},
                      {u"−1.166666667", u"−1.4", u"−1.75", u"−2.333333333", u"−3.5", u"−7", u"无定义"}},
        // Decimals with an exponent are exact too: −1/10 + 2·(5/100) is 0.
        ExactRowsCase{"exponents", u"1/x", u"-1E-1", u"5E-2", 0.05, {-0.1, -0.05, 0.0, 0.05},
                      {u"−10", u"−20", u"无定义", u"20"}},
        // 1 + 2⁻⁵³ lies halfway between 1 and the next double, 1 + 2⁻⁵²: the even one, 1, wins;
        // a hair above halfway rounds up.
        ExactRowsCase{"halfway_to_even", u"x", u"1.00000000000000011102230246251565404236316680908203125", u"1", 1.5,
                      {1.0}, {u"1"}},
        ExactRowsCase{"above_halfway", u"x", u"1.00000000000000011102230246251565404236316680908203126", u"1", 1.5,
                      {1.0000000000000002}, {u"1"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ValueTable, TextsThatAreNoNumberGiveNoRows)
{
    CompiledFormula x = compiled(u"x");
    EXPECT_TRUE(valueTable(x, u"abc", u"1", 5.0).empty());
    EXPECT_TRUE(valueTable(x, u"0", u"1/0", 5.0).empty());
    EXPECT_TRUE(valueTable(x, u"0", u"-1/3", 5.0).empty());
    // Beyond the double range the text is read as a double, as before.
    EXPECT_TRUE(valueTable(x, u"1E999", u"1", 5.0).empty());
    EXPECT_EQ(valueTable(x, u"0", u"1E-999", 1.0).size(), 0u);
}

TEST(ValueTable, StopsBeforeAnEndItDoesNotReach)
{
    CompiledFormula line = compiled(u"2x+1");
    const std::vector<TableRow> rows = valueTable(line, -5.0, 2.0, 0.0);
    ASSERT_EQ(rows.size(), 3u);  // -5, -3, -1
    EXPECT_EQ(rows[2].x, -1.0);
    EXPECT_EQ(rows[2].y, -1.0);
}

TEST(ValueTable, UndefinedRowsStayInTheTable)
{
    CompiledFormula reciprocal = compiled(u"1/x");
    const std::vector<TableRow> rows = valueTable(reciprocal, -1.0, 1.0, 1.0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].y, -1.0);
    EXPECT_TRUE(std::isnan(rows[1].y));
    EXPECT_EQ(valueText(rows[1].y), u"无定义"_qs);
    EXPECT_EQ(rows[2].y, 1.0);
}

TEST(ValueTable, AtMostTwoHundredAndOneRows)
{
    CompiledFormula x = compiled(u"x");
    EXPECT_EQ(valueTable(x, 0.0, 1.0, 1e300).size(), 201u);
    EXPECT_EQ(valueTable(x, 0.0, 1e-300, 1.0).size(), 201u);
    EXPECT_EQ(valueTable(x, 0.0, 1.0, 200.0).size(), 201u);
    EXPECT_EQ(valueTable(x, 0.0, 1.0, 199.0).size(), 200u);
}

TEST(ValueTable, NothingForAStartPastTheEndOrABadStep)
{
    CompiledFormula x = compiled(u"x");
    EXPECT_TRUE(valueTable(x, 5.0, 1.0, 0.0).empty());
    EXPECT_TRUE(valueTable(x, 0.0, 0.0, 1.0).empty());
    EXPECT_TRUE(valueTable(x, 0.0, -1.0, 1.0).empty());
    EXPECT_TRUE(valueTable(x, 0.0, std::numeric_limits<double>::quiet_NaN(), 1.0).empty());
    EXPECT_TRUE(valueTable(x, -1e308, 1e-308, 1e308).size() <= 201u);
}

}  // namespace
}  // namespace molan::formula
