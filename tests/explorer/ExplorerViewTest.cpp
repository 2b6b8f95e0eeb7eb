// The explorer's view: Home, zoom about a point, one-axis zoom, panning and
// the limits past which it refuses to go.

#include "explorer/core/ExplorerView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molan::explorer {
namespace {

// Drives ExplorerView over a 1000 × 700 pixel plot, checking how it maps plane coordinates to
// pixels and back, and how zooming, panning, resizing and typed ranges move its rectangle. The
// tests expect a refused change to return false, leave the rectangle as it was and name the cause
// in error(). The next accepted change puts error() back to None. Home spans x from −10 to 10 with
// equal units, so here each pixel is 0.02 on both axes and y runs from −7 to 7.
TEST(ExplorerView, HomeIsMinusTenToTenWithEqualUnits)
{
    ExplorerView view(1000, 700);
    EXPECT_EQ(view.rect().xMin, -10.0);
    EXPECT_EQ(view.rect().xMax, 10.0);
    EXPECT_DOUBLE_EQ(view.rect().yMin, -7.0);
    EXPECT_DOUBLE_EQ(view.rect().yMax, 7.0);
    EXPECT_DOUBLE_EQ(view.pixelX(0.0), 500.0);
    EXPECT_DOUBLE_EQ(view.pixelY(7.0), 0.0);
    EXPECT_DOUBLE_EQ(view.pixelY(-7.0), 700.0);
}

TEST(ExplorerView, ZoomKeepsThePointUnderThePointer)
{
    ExplorerView view(1000, 700);
    const double x = view.xAt(250.0);
    const double y = view.yAt(100.0);
    // A factor above 1 narrows the view: 2 halves the width from 20 to 10 and the height from 14
    // to 7, while the plane point under the pointer stays put.
    ASSERT_TRUE(view.zoomAbout(250.0, 100.0, 2.0));
    EXPECT_DOUBLE_EQ(view.xAt(250.0), x);
    EXPECT_DOUBLE_EQ(view.yAt(100.0), y);
    EXPECT_DOUBLE_EQ(view.rect().xMax - view.rect().xMin, 10.0);
    EXPECT_DOUBLE_EQ(view.rect().yMax - view.rect().yMin, 7.0);
}

TEST(ExplorerView, OneAxisZoomLeavesTheOtherAxis)
{
    ExplorerView view(1000, 700);
    ASSERT_TRUE(view.zoomAbout(500.0, 350.0, 4.0, ZoomAxes::YOnly));
    EXPECT_EQ(view.rect().xMin, -10.0);
    EXPECT_EQ(view.rect().xMax, 10.0);
    EXPECT_DOUBLE_EQ(view.rect().yMax, 1.75);
    // A factor below 1 widens the view. XOnly at 0.5 about pixel 0, whose x is −10, keeps that
    // edge and doubles the width to 40, so xMax becomes 30.
    ASSERT_TRUE(view.zoomAbout(0.0, 350.0, 0.5, ZoomAxes::XOnly));
    EXPECT_DOUBLE_EQ(view.rect().xMin, -10.0);
    EXPECT_DOUBLE_EQ(view.rect().xMax, 30.0);
    EXPECT_DOUBLE_EQ(view.rect().yMax, 1.75);
}

TEST(ExplorerView, PanningMovesThePlaneWithThePointer)
{
    ExplorerView view(1000, 700);
    ASSERT_TRUE(view.panByPixels(100.0, -50.0));  // right and up: the plane follows, lower y comes into view
    EXPECT_DOUBLE_EQ(view.rect().xMin, -12.0);
    EXPECT_DOUBLE_EQ(view.rect().xMax, 8.0);
    EXPECT_DOUBLE_EQ(view.rect().yMin, -8.0);
    view.home();
    EXPECT_EQ(view.rect().xMin, -10.0);
}

TEST(ExplorerView, ResizeKeepsCentreAndUnits)
{
    ExplorerView view(1000, 700);
    view.resize(800, 700);
    EXPECT_EQ(view.rect().xMin, -10.0);  // still Home
    // Any change, even a pan of zero pixels, ends Home. After that, a resize keeps the centre and
    // the size of a pixel instead of refitting −10 to 10.
    ASSERT_TRUE(view.panByPixels(0.0, 0.0));
    view.resize(400, 350);  // Home on 800 × 700 was 0.025 a pixel both ways
    // 400 pixels at 0.025 is 10 wide about 0, so xMin is −5; 350 pixels give 8.75 tall, so yMax is
    // 4.375.
    EXPECT_DOUBLE_EQ(view.rect().xMin, -5.0);
    EXPECT_DOUBLE_EQ(view.rect().yMax, 4.375);
}

TEST(ExplorerView, ReachesATrillionthWideAtTheOriginAndBack)
{
    ExplorerView view(1000, 700);
    int steps = 0;
    // Factor 10 about the origin reaches 20 / 10¹⁴ = 2e-13 after fourteen accepted steps, because
    // doubles near 0 are finely spaced; the counter bounds the loop.
    while (view.rect().xMax - view.rect().xMin > 1e-12 && steps++ < 100) {
        ASSERT_TRUE(view.zoomAbout(500.0, 350.0, 10.0));
    }
    while (view.rect().xMax - view.rect().xMin < 1e11 && steps++ < 200) {
        ASSERT_TRUE(view.zoomAbout(500.0, 350.0, 0.1));
    }
    EXPECT_EQ(view.error(), ViewError::None);
}

TEST(ExplorerView, RefusesToZoomPastWherePixelsAreDistinct)
{
    ExplorerView view(1000, 700);
    ASSERT_TRUE(view.panByPixels(-50.0, 0.0));  // x = 1 under the centre
    ASSERT_DOUBLE_EQ(view.xAt(500.0), 1.0);
    int refusedAfter = 0;
    for (int step = 0; step < 40; ++step) {
        if (!view.zoomAbout(500.0, 350.0, 10.0, ZoomAxes::XOnly)) {
            refusedAfter = step;
            break;
        }
    }
    // 20 wide over 1000 pixels, one rounding step 2.2e-16 at 1: 64 steps a pixel allow 1e-11 wide, not 1e-12.
    EXPECT_EQ(refusedAfter, 12);
    EXPECT_EQ(view.error(), ViewError::TooDeep);
    // The refused step leaves the width of the twelfth accepted one: 20 / 10¹² = 2e-11.
    EXPECT_NEAR(view.rect().xMax - view.rect().xMin, 2e-11, 1e-17);
    ASSERT_TRUE(view.zoomAbout(500.0, 350.0, 0.5));
    EXPECT_EQ(view.error(), ViewError::None);
}

TEST(ExplorerView, RefusesToZoomOutPastATrillionWide)
{
    ExplorerView view(1000, 700);
    for (int step = 0; step < 10; ++step) {
        // Ten XOnly steps at 0.1 widen 20 to 2e11; an eleventh would give 2e12, past a trillion.
        ASSERT_TRUE(view.zoomAbout(500.0, 350.0, 0.1, ZoomAxes::XOnly));
    }
    EXPECT_FALSE(view.zoomAbout(500.0, 350.0, 0.1, ZoomAxes::XOnly));
    EXPECT_EQ(view.error(), ViewError::TooWide);
    EXPECT_NEAR(view.rect().xMax - view.rect().xMin, 2e11, 1.0);
}

TEST(ExplorerView, NonsenseChangesAreRefused)
{
    ExplorerView view(1000, 700);
    EXPECT_FALSE(view.zoomAbout(500.0, 350.0, 0.0));
    EXPECT_FALSE(view.zoomAbout(NAN, 350.0, 2.0));
    EXPECT_FALSE(view.panByPixels(INFINITY, 0.0));
    EXPECT_FALSE(view.panByPixels(1e300, 0.0));
    EXPECT_EQ(view.rect().xMin, -10.0);
}

}  // namespace
}  // namespace molan::explorer

namespace molan::explorer {
namespace {

TEST(TypedView, IsShownAsTypedWithItsOwnScales)
{
    ExplorerView view(1000, 700);
    ASSERT_TRUE(view.setRect({-6.283185307179586, 6.283185307179586, -1.5, 1.5}));
    // The left edge is the typed start of x, the top edge the typed end of y.
    EXPECT_EQ(view.xAt(0.0), -6.283185307179586);
    EXPECT_EQ(view.yAt(0.0), 1.5);
    EXPECT_DOUBLE_EQ(view.xAt(1000.0), 6.283185307179586);
    EXPECT_DOUBLE_EQ(view.yAt(700.0), -1.5);
    // 4π over 1000 pixels is about 0.0126 a pixel, and 3 over 700 is about 0.0043, so a typed view
    // does not force equal units.
    EXPECT_NE(view.xPerPixel(), view.yPerPixel());
}

TEST(TypedView, RefusedViewsLeaveTheViewAsItWas)
{
    ExplorerView view(1000, 700);
    const ViewRect before = view.rect();
    struct Refused {
        ViewRect typed;
        ViewError error;
    };
    // Equal bounds count as reversed, just as swapped ones do. A width of 1e-13 at x = 1 is below
    // the depth limit, and 2e13 is above the width limit.
    for (const Refused& row : {Refused{{1, 1, -1, 1}, ViewError::Reversed}, Refused{{2, 1, -1, 1}, ViewError::Reversed},
                               Refused{{-1, 1, 3, -3}, ViewError::Reversed},
                               Refused{{1, 1 + 1e-13, -1, 1}, ViewError::TooDeep},
                               Refused{{-1e13, 1e13, -1, 1}, ViewError::TooWide}}) {
        EXPECT_FALSE(view.setRect(row.typed));
        EXPECT_EQ(view.error(), row.error);
        EXPECT_EQ(view.rect().xMin, before.xMin);
        EXPECT_EQ(view.rect().yMax, before.yMax);
    }
}

}  // namespace
}  // namespace molan::explorer
