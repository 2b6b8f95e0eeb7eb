/*
 * Checks the coordinate frame's arithmetic and drawing. fitUnits picks whole axis units from the
 * largest magnitudes, and zuobiao writes tick labels for a unit pair. to_canvas_x, to_canvas_y and
 * toSingle map values onto the canvas, and buxian draws the grid. zuobiao and buxian draw into a
 * test::RecordingSurface, whose labels, lines and width the tests read back afterwards. The units
 * set on a GrapherState drive both the labels and the mapping.
 */
#include "RecordingSurface.h"

#include "grapher/core/CoordinateFrame.h"

#include <gtest/gtest.h>

#include <limits>

namespace molan::grapher {
namespace {

struct FitCase {
    const char* name;
    double largestX;
    double largestY;
    double xUnit;
    double yUnit;
};

class FitUnits : public ::testing::TestWithParam<FitCase> {};

// Every expected unit agrees with floor(largest / 7) + 1 for x and floor(largest / 6) + 1 for y.
// So 9 / 6 = 1.5 gives 2, exactly 7 on x already gives 2, and 0 still gives 1.
TEST_P(FitUnits, CoverTheMagnitudesWithinTheLabelledCells)
{
    const auto units = fitUnits(GetParam().largestX, GetParam().largestY);
    ASSERT_TRUE(units.has_value());
    EXPECT_EQ(units->x_unit, GetParam().xUnit);
    EXPECT_EQ(units->y_unit, GetParam().yUnit);
}

INSTANTIATE_TEST_SUITE_P(Grapher, FitUnits,
                         ::testing::Values(FitCase{"small", 5, 9, 1, 2}, FitCase{"exactlySevenCells", 7, 0, 2, 1},
                                           FitCase{"twenty", 20, 6, 3, 2}, FitCase{"nothing", 0, 0, 1, 1},
                                           FitCase{"fractions", 6.99, 5.99, 1, 1},
                                           FitCase{"verticalLine", 1, 1000000.0000005, 1, 166667}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FitUnitsLimits, RefuseUnitsWhoseLabelsCannotBeWritten)
{
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_FALSE(fitUnits(std::numeric_limits<double>::infinity(), 1).has_value());
    EXPECT_FALSE(fitUnits(1, std::numeric_limits<double>::quiet_NaN()).has_value());
    // Half the largest double still yields units, and labelsFinite confirms that the labels for
    // those units stay finite.
    const auto huge = fitUnits(largest / 2, 1);
    ASSERT_TRUE(huge.has_value());
    EXPECT_TRUE(labelsFinite(*huge));
}

TEST(TickLabels, BlankForZeroAndMultiplesOfTheWholeUnitsOtherwise)
{
    test::RecordingSurface surface;
    GrapherState state;
    state.x_unit = 2.0;
    state.y_unit = 3.7;
    // Blank mode still sets labels on the surface, to an empty TickLabels, rather than leaving
    // them unset.
    zuobiao(TickMode::Blank, state, surface);
    ASSERT_TRUE(surface.labels.has_value());
    EXPECT_EQ(*surface.labels, TickLabels{});

    zuobiao(TickMode::Scaled, state, surface);
    const TickLabels& labels = *surface.labels;
    EXPECT_EQ(labels.x[1], "2");
    EXPECT_EQ(labels.x[7], "14");
    EXPECT_EQ(labels.fx[1], "-2");
    EXPECT_EQ(labels.fx[7], "-14");
    // With y_unit 3.7 the labels run 3, 6 … 18, multiples of the unit's whole part. The x labels
    // reach index 7 and the y labels index 6.
    EXPECT_EQ(labels.y[1], "3");
    EXPECT_EQ(labels.y[6], "18");
    EXPECT_EQ(labels.fy[6], "-18");
}

TEST(Mapping, LastLabelledLinesAndOrigin)
{
    GrapherState state;
    state.x_unit = 3.0;
    state.y_unit = 5.0;
    // The origin sits at (3300, 2500), and each unit step moves 400 canvas units. Seven steps of 3
    // on x reach 3300 + 2800 = 6100. Canvas y shrinks as y grows, so six steps up reach 100.
    EXPECT_EQ(to_canvas_x(0, state), 3300.0);
    EXPECT_EQ(to_canvas_y(0, state), 2500.0);
    EXPECT_EQ(to_canvas_x(7 * 3.0, state), 6100.0);
    EXPECT_EQ(to_canvas_x(-7 * 3.0, state), 500.0);
    EXPECT_EQ(to_canvas_y(6 * 5.0, state), 100.0);
    EXPECT_EQ(to_canvas_y(-6 * 5.0, state), 4900.0);
}

TEST(Mapping, SinglePrecisionKeepsTheCourseOfHugeValues)
{
    constexpr float largest = std::numeric_limits<float>::max();
    // Doubles beyond float range clamp to ±float max, so a huge value keeps its sign, while
    // infinity and NaN pass through unchanged.
    EXPECT_EQ(toSingle(1e300), largest);
    EXPECT_EQ(toSingle(-1e300), -largest);
    EXPECT_EQ(toSingle(2500.25), 2500.25F);
    EXPECT_TRUE(std::isinf(toSingle(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(toSingle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Grid, TwelveHorizontalAndFifteenVerticalThinLinesThenTwoThickAxes)
{
    test::RecordingSurface surface;
    buxian(surface);
    ASSERT_EQ(surface.lines.size(), 29U);
    std::vector<float> rows;
    std::vector<float> columns;
    for (std::size_t i = 0; i < 27; ++i) {
        const test::RecordedLine& line = surface.lines[i];
        EXPECT_EQ(line.width, 1);
        EXPECT_FALSE(line.colour.has_value());
        (line.y1 == line.y2 ? rows : columns).push_back(line.y1 == line.y2 ? line.y1 : line.x1);
    }
    // Thin lines sit every 400 from 100, skipping 2500 among the rows and 3300 among the columns,
    // where the thick axes fall. The 27 thin lines are recorded before the two axes.
    EXPECT_EQ(rows, (std::vector<float>{100, 500, 900, 1300, 1700, 2100, 2900, 3300, 3700, 4100, 4500, 4900}));
    EXPECT_EQ(columns,
              (std::vector<float>{100, 500, 900, 1300, 1700, 2100, 2500, 2900, 3700, 4100, 4500, 4900, 5300, 5700, 6100}));
    const test::RecordedLine& xAxis = surface.lines[27];
    const test::RecordedLine& yAxis = surface.lines[28];
    EXPECT_EQ(xAxis.width, 2);
    EXPECT_EQ(xAxis.colour, (Rgb{0, 0, 0}));
    EXPECT_EQ((std::array{xAxis.x1, xAxis.y1, xAxis.x2, xAxis.y2}), (std::array{0.0F, 2500.0F, 6500.0F, 2500.0F}));
    EXPECT_EQ((std::array{yAxis.x1, yAxis.y1, yAxis.x2, yAxis.y2}), (std::array{3300.0F, 0.0F, 3300.0F, 5200.0F}));
    EXPECT_EQ(surface.width, 2);
}

}  // namespace
}  // namespace molan::grapher
