// A typed function plotted into the frame: the fit, the colour and pen, the
// frame's life across plots and the plots refused without a trace. How the
// curve is sampled and traced belongs to the formula library's tests.

#include "RecordingSurface.h"

#include "grapher/core/FormulaPlot.h"

#include <gtest/gtest.h>

namespace molan::grapher {
namespace {

// Only the first two boxes are filled, with the domain bounds; the other three stay empty.
BoxTexts domain(const char16_t* xMin, const char16_t* xMax)
{
    return {QString::fromUtf16(xMin), QString::fromUtf16(xMax), QString(), QString(), QString()};
}

// Each test gets a fresh GrapherState and RecordingSurface, so scale_set starts false and the
// first plot fits the frame.
class FormulaPlotting : public ::testing::Test {
protected:
    FormulaPlotOutcome plot(const char16_t* typed, const BoxTexts& boxes)
    {
        return plotFormula(QString::fromUtf16(typed), boxes, state, surface);
    }

    // A refused plot must leave no trace: no lines, no labels, and the frame still unfitted.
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
    // x³ − 2x spans ±115 on [−5, 5]. Five over 7 labelled cells fits unit 1, and 115 over 6 cells
    // fits 20, so the top y label reads 6 · 20 = 120.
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
    // At x = −5 the value −115 lies 115 / 20 units below the origin row 2500, and each unit is 400
    // canvas units down.
    EXPECT_FLOAT_EQ(surface.lines.front().y1, 2500.0F + 400.0F * 115.0F / 20.0F);
    EXPECT_FLOAT_EQ(surface.lines.back().x2, 5300.0F);
}

TEST_F(FormulaPlotting, ALaterPlotKeepsTheFrame)
{
    plot(u"x", domain(u"-5", u"5"));
    surface.labels.reset();
    // The frame fitted for x stays. y_unit remains 1 for 100x, and no labels are redrawn once the
    // frame is set.
    ASSERT_TRUE(plot(u"100x", domain(u"-5", u"5")).drawn());
    EXPECT_EQ(state.y_unit, 1.0);
    EXPECT_FALSE(surface.labels.has_value());
}

struct RefusalCase {
    const char* name;
    const char16_t* typed;
    const char16_t* xMin;
    const char16_t* xMax;
    FormulaError error;
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

// Combines the fixture with parameters, so each refused case runs against a fresh state and
// surface.
class RefusedFormulaPlots : public FormulaPlotting, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedFormulaPlots, DrawNothingAndKeepTheCanvasUnfitted)
{
    const RefusalCase& row = GetParam();
    const FormulaPlotOutcome outcome = plot(row.typed, domain(row.xMin, row.xMax));
    ASSERT_TRUE(outcome.problem.has_value());
    EXPECT_EQ(outcome.problem->error, row.error);
    expectNothingChanged(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Grapher, RefusedFormulaPlots,
    ::testing::Values(RefusalCase{"unreadableText", u"sin(x", u"-5", u"5", FormulaError::UnclosedBracket},
                      RefusalCase{"noFiniteValue", u"ln x", u"-5", u"-1", FormulaError::NoFiniteValue},
                      RefusalCase{"reversedDomain", u"x", u"5", u"-5", FormulaError::EmptyDomain},
                      RefusalCase{"singlePointDomain", u"x", u"1", u"1", FormulaError::EmptyDomain},
                      RefusalCase{"blankDomain", u"x", u"", u"", FormulaError::EmptyDomain}),
    [](const auto& row) { return std::string(row.param.name); });

// A domain of ±1e15 must still fit units whose labels print without inf or nan, and every recorded
// line must be finite.
TEST_F(FormulaPlotting, TheWidestDomainGetsAFiniteFrame)
{
    ASSERT_TRUE(plot(u"sin(x)", domain(u"-1e15", u"1e15")).drawn());
    ASSERT_TRUE(surface.labels.has_value());
    for (const QString& label : surface.labels->x) {
        EXPECT_FALSE(label.contains(u"inf", Qt::CaseInsensitive) || label.contains(u"nan", Qt::CaseInsensitive));
    }
    ASSERT_FALSE(surface.lines.empty());
    for (const test::RecordedLine& line : surface.lines) {
        ASSERT_TRUE(line.finite());
    }
}

// 1e999 reads as the largest double: no unit fits it, and the plot says so instead of drawing.
TEST_F(FormulaPlotting, ADomainBeyondTheDoublesIsRefusedAsTooLarge)
{
    const FormulaPlotOutcome outcome = plot(u"sin(x)", domain(u"-1e999", u"1e999"));
    EXPECT_FALSE(outcome.drawn());
    // The overflow is reported through outcome.error rather than as a FormulaProblem.
    EXPECT_EQ(outcome.error, PlotError::Overflow);
    EXPECT_TRUE(surface.lines.empty());
}

TEST_F(FormulaPlotting, ADomainBesideTheCanvasDrawsNothingVisible)
{
    plot(u"x", domain(u"-5", u"5"));
    surface.lines.clear();
    // With unit 1 the canvas spans ±7 on x, so [100, 200] lies outside it: the plot counts as
    // drawn yet records no line.
    EXPECT_TRUE(plot(u"x", domain(u"100", u"200")).drawn());
    EXPECT_TRUE(surface.lines.empty());
}

}  // namespace
}  // namespace molan::grapher
