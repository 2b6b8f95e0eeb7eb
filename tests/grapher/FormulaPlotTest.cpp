// A typed function plotted into the frame: the fit, the colour and pen, the
// breaks at a pole, and the plots that are refused without a trace. Also the
// coordinates shown beside the pointer.

#include "RecordingSurface.h"

#include "grapher/core/FormulaPlot.h"
#include "grapher/core/PointerCoordinates.h"

#include <gtest/gtest.h>

namespace molan::grapher {
namespace {

BoxTexts domain(const char16_t* xMin, const char16_t* xMax)
{
    return {QString::fromUtf16(xMin), QString::fromUtf16(xMax), QString(), QString(), QString()};
}

class FormulaPlotting : public ::testing::Test {
protected:
    FormulaPlotOutcome plot(const char16_t* typed, const BoxTexts& boxes)
    {
        return plotFormula(QString::fromUtf16(typed), boxes, state, surface);
    }

    void expectNothingChanged(const FormulaPlotOutcome& outcome)
    {
        EXPECT_FALSE(outcome.drawn());
        EXPECT_TRUE(surface.lines.empty());
        EXPECT_FALSE(surface.labels.has_value());
        EXPECT_FALSE(state.scale_set);
    }

    GrapherState state;
    test::RecordingSurface surface;
};

TEST_F(FormulaPlotting, FitsAFreshFrameToTheDomainAndTheValues)
{
    ASSERT_TRUE(plot(u"x³ − 2x", domain(u"-5", u"5")).drawn());
    EXPECT_TRUE(state.scale_set);
    EXPECT_EQ(state.x_unit, 1.0);   // 5 / 7 -> 1
    EXPECT_EQ(state.y_unit, 20.0);  // 115 / 6 -> 20
    ASSERT_TRUE(surface.labels.has_value());
    EXPECT_EQ(surface.labels->y[6], "120");
    ASSERT_FALSE(surface.lines.empty());
    for (const test::RecordedLine& line : surface.lines) {
        EXPECT_EQ(line.colour, kFormulaColour);
        EXPECT_EQ(line.width, 2);
    }
    // From (-5, -115) to (5, 115): canvas x 1300 to 5300.
    EXPECT_FLOAT_EQ(surface.lines.front().x1, 1300.0F);
    EXPECT_FLOAT_EQ(surface.lines.front().y1, 2500.0F + 400.0F * 115.0F / 20.0F);
    EXPECT_FLOAT_EQ(surface.lines.back().x2, 5300.0F);
}

TEST_F(FormulaPlotting, ALaterPlotKeepsTheFrame)
{
    plot(u"x", domain(u"-5", u"5"));
    surface.labels.reset();
    ASSERT_TRUE(plot(u"100x", domain(u"-5", u"5")).drawn());
    EXPECT_EQ(state.y_unit, 1.0);
    EXPECT_FALSE(surface.labels.has_value());
}

TEST_F(FormulaPlotting, NoSegmentCrossesThePole)
{
    ASSERT_TRUE(plot(u"1/(x − 1)", domain(u"-5", u"5")).drawn());
    const float poleX = 3300.0F + 400.0F;
    for (const test::RecordedLine& line : surface.lines) {
        EXPECT_FALSE(std::min(line.x1, line.x2) < poleX && poleX < std::max(line.x1, line.x2))
            << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2;
    }
    EXPECT_LE(state.y_unit, 3.0) << "the values beside the pole do not flatten the curve";
}

TEST_F(FormulaPlotting, AnUnreadableTextDrawsNothing)
{
    const FormulaPlotOutcome outcome = plot(u"sin(x", domain(u"-5", u"5"));
    ASSERT_TRUE(outcome.problem.has_value());
    EXPECT_EQ(outcome.problem->error, FormulaError::UnclosedBracket);
    EXPECT_EQ(outcome.problem->position, 3);
    expectNothingChanged(outcome);
}

TEST_F(FormulaPlotting, NoFiniteValueDrawsNothing)
{
    const FormulaPlotOutcome outcome = plot(u"ln x", domain(u"-5", u"-1"));
    ASSERT_TRUE(outcome.problem.has_value());
    EXPECT_EQ(outcome.problem->error, FormulaError::NoFiniteValue);
    expectNothingChanged(outcome);
}

TEST_F(FormulaPlotting, AnEmptyDomainDrawsNothing)
{
    for (const BoxTexts& boxes : {domain(u"5", u"-5"), domain(u"1", u"1"), domain(u"", u"")}) {
        const FormulaPlotOutcome outcome = plot(u"x", boxes);
        ASSERT_TRUE(outcome.problem.has_value());
        EXPECT_EQ(outcome.problem->error, FormulaError::EmptyDomain);
        expectNothingChanged(outcome);
    }
}

TEST_F(FormulaPlotting, TheWidestDomainGetsAFiniteFrame)
{
    ASSERT_TRUE(plot(u"x", domain(u"-1e999", u"1e999")).drawn());
    ASSERT_TRUE(surface.labels.has_value());
    for (const QString& label : surface.labels->x) {
        EXPECT_FALSE(label.contains(u"inf", Qt::CaseInsensitive) || label.contains(u"nan", Qt::CaseInsensitive));
    }
    ASSERT_FALSE(surface.lines.empty());
    for (const test::RecordedLine& line : surface.lines) {
        ASSERT_TRUE(line.finite());
    }
}

TEST_F(FormulaPlotting, ADomainBesideTheCanvasDrawsNothingVisible)
{
    plot(u"x", domain(u"-5", u"5"));
    surface.lines.clear();
    EXPECT_TRUE(plot(u"x", domain(u"100", u"200")).drawn());
    EXPECT_TRUE(surface.lines.empty());
}

TEST_F(FormulaPlotting, AHugeValueFarFromTheCanvasStaysFinite)
{
    ASSERT_TRUE(plot(u"e^(x^2)", domain(u"-30", u"30")).drawn());
    for (const test::RecordedLine& line : surface.lines) {
        ASSERT_TRUE(line.finite());
    }
}

struct PointerCase {
    const char* name;
    double twipsX;
    double twipsY;
    double xUnit;
    double yUnit;
    const char* shown;
};

void PrintTo(const PointerCase& row, std::ostream* out) { *out << row.name; }

class PointerText : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerText, RoundsToWhatAPixelResolves)
{
    const PointerCase& row = GetParam();
    EXPECT_EQ(pointerCoordinatesText(row.twipsX, row.twipsY, row.xUnit, row.yUnit), QString::fromUtf8(row.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Grapher, PointerText,
    ::testing::Values(PointerCase{"origin", 3300, 2500, 1, 1, "(0, 0)"},
                      PointerCase{"onePixelRightAndUp", 3315, 2485, 1, 1, "(0.04, 0.04)"},
                      PointerCase{"cornerOfUnitFrame", 0, 0, 1, 1, "(-8.25, 6.25)"},
                      PointerCase{"noNegativeZero", 3299, 2501, 1, 1, "(0, 0)"},
                      PointerCase{"wideUnits", 6000, 900, 15, 1668, "(101.3, 6670)"},
                      PointerCase{"hugeUnits", 3700, 2100, 1e12, 1e12, "(1000000000000, 1000000000000)"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::grapher
