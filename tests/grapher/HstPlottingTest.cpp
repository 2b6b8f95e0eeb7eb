// The grapher window's canvas: the frame on opening, plots, fills, the equal
// scale and the life of the frame across plots and clearing.
#include "GrapherHarness.h"
#include "support/ImageScan.h"

#include <QPushButton>

namespace molan::grapher::test {
namespace {

using molan::test::columnsOf;
using molan::test::rowsOf;

// One empty label per x tick; a bare frame shows seven blank x ticks and six blank y ticks.
const QStringList kBlankRow7{"", "", "", "", "", "", ""};
const QStringList kBlankRow6{"", "", "", "", "", ""};

// The rows form one unbroken run from about `top` to about `bottom` (twips).
void expectSolidRun(const std::vector<int>& rows, double top, double bottom)
{
    ASSERT_FALSE(rows.empty());
    // Canvas positions are in twips at 15 per pixel, so top 900 becomes row 60 and bottom 4100
    // becomes row about 273, each allowed one pixel of slack.
    EXPECT_NEAR(rows.front(), top / 15.0, 1.0);
    EXPECT_NEAR(rows.back(), bottom / 15.0, 1.0);
    // The count matching the span from first to last row means no row in between is missing.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(rows.back() - rows.front() + 1));
}

TEST_F(GrapherWindow, OpensOnTheBareFrameWithBlankTicks)
{
    // Column 100 and row 100 cross no grid line of their own.
    EXPECT_EQ(rowsOf(image(), 100, kBlack), (std::vector<int>{6, 33, 60, 86, 113, 140, 166, 167, 193, 220, 246, 273, 300, 326}));
    EXPECT_EQ(columnsOf(image(), 100, kBlack),
              (std::vector<int>{6, 33, 60, 86, 113, 140, 166, 193, 219, 220, 246, 273, 300, 326, 353, 380, 406}));
    // The x axis is 6500 twips long, and 6500 / 15 ≈ 433.3, so it covers 434 pixel columns.
    EXPECT_EQ(columnsOf(image(), 166, kBlack).size(), 434U) << "the x axis runs from 0 to 6500";
    EXPECT_EQ(tickRow("x", 7), kBlankRow7);
    EXPECT_EQ(tickRow("fx", 7), kBlankRow7);
    EXPECT_EQ(tickRow("y", 6), kBlankRow6);
    EXPECT_EQ(tickRow("fy", 6), kBlankRow6);
    EXPECT_EQ(text("fx_0"), "0");
    EXPECT_EQ(text("Label1"), "0");
    EXPECT_FALSE(state.scale_set);
}

TEST_F(GrapherWindow, PlottingRightAfterOpeningSetsUpTheEqualScale)
{
    press("hua");
    ASSERT_EQ(dialogs.messages().size(), 1U);
    // With no family chosen yet, the first press sets up the equal-scale frame instead of plotting
    // and tells the user so.
    EXPECT_EQ(dialogs.messages()[0], (molan::test::RecordedMessage{"现在是X轴与Y轴分度值相等的坐标系！请选择函数类型",
                                                                   MessageStyle::Plain, "墨岚提示"}));
    EXPECT_EQ(state.curve_type, CurveFamily::Circle);
    EXPECT_EQ(text("Label2"), "等分度坐标系");
    EXPECT_EQ(box("a_num")->text(), "0");
    EXPECT_EQ(box("b_num")->text(), "0");
    EXPECT_EQ(box("c_num")->text(), "0.1");
    EXPECT_EQ(box("x_min")->text(), " ");
    EXPECT_EQ(box("x_max")->text(), " ");
    EXPECT_EQ(state.x_unit, 1.0);
    EXPECT_EQ(state.y_unit, 1.0);
    EXPECT_EQ(tickRow("x", 7), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(tickRow("fy", 6), (QStringList{"-1", "-2", "-3", "-4", "-5", "-6"}));
    // A black circle of 40 twips about the origin, off the axes at 45°.
    EXPECT_TRUE(colourNear(3300 + 28, 2500 - 28, kBlack));
    EXPECT_TRUE(colourNear(3300 - 28, 2500 + 28, kBlack));
    // At 80 twips out along the diagonal the point lies beyond the circle, so the pixel is plain
    // paper.
    EXPECT_EQ(image().pixel(pixelOf(3300 + 80), pixelOf(2500 - 80)), kPaper);

    // The next press plots the circle family with what the boxes hold.
    dialogs.clear();
    fill("c_num", "2");
    press("hua");
    EXPECT_TRUE(dialogs.messages().empty());
    // With c = 2 and 400 twips per unit, the radius is 800 twips, and 800/√2 ≈ 566 along each
    // axis.
    EXPECT_TRUE(colourNear(3300 + 566, 2500 - 566, kBlack));
    EXPECT_EQ(box("x_min")->text(), "-2");
    EXPECT_EQ(box("x_max")->text(), " 2");
}

TEST_F(GrapherWindow, LinearPlotIsABlueSegmentBetweenItsEnds)
{
    choose(0);
    press("hua");
    EXPECT_TRUE(dialogs.messages().empty());
    for (const double x : {-5.0, -2.5, 1.25, 5.0}) {
        // One unit is 400 twips with x_unit 1. The line y = x therefore passes 400x right of and
        // 400x above the origin, and canvas y grows downward.
        EXPECT_TRUE(colourNear(3300 + 400 * x, 2500 - 400 * x, kBlue)) << x;
    }
    // Half a unit past each end of the −5 to 5 domain, nothing is drawn.
    EXPECT_FALSE(colourNear(3300 + 400 * 5.5, 2500 - 400 * 5.5, kBlue));
    EXPECT_FALSE(colourNear(3300 - 400 * 5.5, 2500 + 400 * 5.5, kBlue));
    EXPECT_EQ(tickRow("fx", 7), (QStringList{"-1", "-2", "-3", "-4", "-5", "-6", "-7"}));
}

TEST_F(GrapherWindow, ScaleLivesFromTheFirstPlotToTheNextClearing)
{
    const QImage bare = image();
    choose(0);
    press("hua");
    EXPECT_TRUE(state.scale_set);
    choose(1);
    press("hua");  // y_unit would be 5 on a fresh frame
    EXPECT_EQ(state.y_unit, 1.0);
    EXPECT_EQ(tickRow("y", 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // The point x = 0.5, y = 0.25 sits 100 twips above the axis only because y_unit stayed at 1.
    EXPECT_TRUE(colourNear(3300 + 400 * 0.5, 2500 - 400 * 0.25, kQuadraticBlue));

    press("qingchu");
    EXPECT_FALSE(state.scale_set);
    EXPECT_EQ(image(), bare);
    EXPECT_EQ(tickRow("y", 6), kBlankRow6);
    EXPECT_EQ(text("Label2"), "y=ax^2+bx+c") << "the family stays chosen";

    press("hua");
    // After clearing, the frame is fresh, so the quadratic sets y_unit to 5 again and the ticks
    // step by 5.
    EXPECT_EQ(state.y_unit, 5.0);
    EXPECT_EQ(tickRow("y", 6), (QStringList{"5", "10", "15", "20", "25", "30"}));
}

TEST_F(GrapherWindow, CircleAfterAnUnequalFrameClearsTheCanvas)
{
    choose(1);
    press("hua");  // units 1 and 5
    // With y_unit 5, a height of 4 is 4/5 of a unit, which is 320 twips above the axis.
    ASSERT_TRUE(colourNear(3300 + 400 * 2, 2500 - 400 * 4 / 5.0, kQuadraticBlue));
    choose(3);
    press("hua");
    // The circle needs equal units, so it redraws the canvas and the quadratic's pixels are gone.
    EXPECT_FALSE(colourNear(3300 + 400 * 2, 2500 - 400 * 4 / 5.0, kQuadraticBlue));
    EXPECT_EQ(state.y_unit, state.x_unit);
    // The default radius is 5 units, or 2000 twips, and 2000/√2 ≈ 1414 along each axis.
    EXPECT_TRUE(colourNear(3300 + 1414, 2500 - 1414, kBlack));
    EXPECT_EQ(box("x_min")->text(), "-5");
    EXPECT_EQ(box("x_max")->text(), " 5");
}

TEST_F(GrapherWindow, EllipseIsFilledUpToItsOutline)
{
    choose(4);
    press("hua");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(image().pixel(pixelOf(3500), pixelOf(1700)), kYellow);
    EXPECT_EQ(image().pixel(pixelOf(5000), pixelOf(2300)), kYellow);
    EXPECT_NE(image().pixel(pixelOf(3500), pixelOf(700)), kYellow);
    EXPECT_NE(image().pixel(pixelOf(5000), pixelOf(1500)), kYellow);
    // The tallest strokes reach canvas y 900 and 4100.
    expectSolidRun(rowsOf(image(), pixelOf(3320), kYellow), 900, 4100);
}

TEST_F(GrapherWindow, HyperbolaWithXAxisLeavesTheGapBetweenItsBranchesEmpty)
{
    choose(10);
    // The gap from x = −0.9 to 0.9 is 3300 ± 0.9 × 400 twips, which is 2940 to 3660.
    press("hua");
    EXPECT_EQ(image().pixel(pixelOf(4500), pixelOf(2300)), kYellow);
    EXPECT_EQ(image().pixel(pixelOf(2100), pixelOf(2700)), kYellow);
    // x from −0.9 to 0.9
    EXPECT_EQ(countInColumns(pixelOf(2940), pixelOf(3660), kYellow), 0);
}

TEST_F(GrapherWindow, VerticalLineRunsFromTopToBottomLine)
{
    choose(13);
    press("hua");
    EXPECT_EQ(tickRow("y", 6), (QStringList{"166667", "333334", "500001", "666668", "833335", "1000002"}));
    // The line runs from canvas y 100 to 4900, nearly the full height.
    expectSolidRun(rowsOf(image(), pixelOf(3702), kBlue), 100, 4900);
}

TEST_F(GrapherWindow, RefusedPlotsReportAndLeaveEverythingAlone)
{
    choose(0);
    fill("x_min", "40000");
    fill("x_max", "50000");
    const QImage before = image();
    press("hua");
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].title, "错误！");
    EXPECT_EQ(image(), before);
    // A refused plot must not set up the scale, so the next plot still starts from a fresh frame.
    EXPECT_FALSE(state.scale_set);
    EXPECT_EQ(tickRow("x", 7), kBlankRow7);

    dialogs.clear();
    choose(10);
    fill("a_num", "0");
    press("hua");
    EXPECT_EQ(dialogs.messages(), (std::vector<molan::test::RecordedMessage>{{"a,b>0", MessageStyle::Plain, "墨岚"}}));
    // The hyperbola's own check refuses a = 0 with its own title, and the image is still
    // unchanged.
    EXPECT_EQ(image(), before);
}

TEST_F(GrapherWindow, PlaneGridIsDrawnOverThePicture)
{
    choose(4);
    press("hua");
    ASSERT_EQ(image().pixel(pixelOf(3500), pixelOf(1600)), kYellow);
    const QStringList ticks = tickRow("x", 7);
    press("Command3");
    const QImage once = image();
    EXPECT_EQ(image().pixel(pixelOf(3500), pixelOf(1600)), kYellow);
    EXPECT_EQ(image().pixel(pixelOf(3700), pixelOf(1600)), kBlack) << "grid line x = 3700 over the fill";
    press("Command3");
    // A second press redraws the same grid, so the image and ticks stay as after the first.
    EXPECT_EQ(image(), once);
    EXPECT_EQ(tickRow("x", 7), ticks);
    EXPECT_TRUE(state.scale_set);
}

TEST_F(GrapherWindow, DrawingMadeBeforeShowingIsOnScreen)
{
    choose(4);
    press("hua");
    window.show();
    auto* canvas = molan::test::child<ui::Canvas>(&window, QStringLiteral("Picture1"));
    const QImage shown = canvas->grab().toImage();
    // The grab includes the canvas frame, so image pixels are offset by the top left of the
    // contents rectangle.
    const QPoint inside = canvas->contentsRect().topLeft();
    EXPECT_EQ(shown.pixel(inside + QPoint(pixelOf(3500), pixelOf(1700))), kYellow);
    EXPECT_EQ(shown.pixel(inside + QPoint(pixelOf(3500), pixelOf(700))), kPaper);
}

}  // namespace
}  // namespace molan::grapher::test
