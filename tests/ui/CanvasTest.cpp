#include "support/ImageScan.h"

#include "ui/Canvas.h"
#include "ui/WindowScale.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace molan::ui {
namespace {

const QColor kBackground(255, 192, 255);
const QRgb kPaper = kBackground.rgb();
const QRgb kInk = QColor(Qt::black).rgb();

// A canvas of 6600 × 5265 twips (a 436 × 347 pixel image inside its border).
class CanvasPixels : public ::testing::Test {
protected:
    CanvasPixels() : canvas(addCanvas(&window, QStringLiteral("Picture1"), {0, 0, 6600, 5265}, kBackground)) {}

    QRgb at(int x, int y) const { return canvas->image().pixel(x, y); }

    // Pixels of the row (or column) in the ink colour.
    std::vector<int> inkedColumns(int row) const { return molan::test::columnsOf(canvas->image(), row, kInk); }
    std::vector<int> inkedRows(int column) const { return molan::test::rowsOf(canvas->image(), column, kInk); }
    bool blank() const
    {
        for (int y = 0; y < canvas->image().height(); ++y) {
            for (int x = 0; x < canvas->image().width(); ++x) {
                if (at(x, y) != kPaper) {
                    return false;
                }
            }
        }
        return true;
    }

    QWidget window;
    Canvas* canvas;
};

// In a window drawn at half size the drawing is drawn again at the new size,
// one pixel thin, while the image that is saved and tested keeps its pixels.
TEST_F(CanvasPixels, DrawnSmallerItsStrokesAreDrawnAtTheNewSize)
{
    window.setFixedSize(440, 351);
    scaleWindow(&window, 0.5);
    ASSERT_EQ(canvas->contentsRect(), QRect(2, 2, 216, 172)) << "440 × 351 at half size, less the 2-pixel border";
    canvas->drawLine(0, 1500, 6600, 1500);  // row 100 of the image
    EXPECT_EQ(canvas->image().size(), QSize(436, 347));
    EXPECT_EQ(inkedRows(200), std::vector<int>{100});

    const QImage shown = canvas->grab().toImage();
    // 100 pixels of 436 in 216: row 49.5, below the 2-pixel border.
    EXPECT_EQ(molan::test::rowsOf(shown, 100, kInk), std::vector<int>{51});
    EXPECT_EQ(molan::test::columnsOf(shown, 51, kInk).size(), 216U) << "the whole width, and no more";
}

TEST_F(CanvasPixels, ImageFillsTheBorderedDrawingArea)
{
    EXPECT_EQ(canvas->image().size(), QSize(436, 347));
    EXPECT_TRUE(blank());
}

TEST_F(CanvasPixels, ThinLineIncludesBothEnds)
{
    canvas->drawLine(150, 100, 300, 100);  // pixels 10..20 of row 6
    EXPECT_EQ(inkedColumns(6), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_TRUE(inkedColumns(5).empty());
    EXPECT_TRUE(inkedColumns(7).empty());
}

TEST_F(CanvasPixels, WideLineCoversTwoPixelsAboutItsPosition)
{
    canvas->setDrawWidth(2);
    canvas->drawLine(0, 2500, 6500, 2500, QColor(Qt::black));  // 166.7 pixels down
    canvas->drawLine(3300, 0, 3300, 5200);                      // 220 pixels across
    EXPECT_EQ(inkedRows(100), (std::vector<int>{166, 167}));
    EXPECT_EQ(inkedColumns(50), (std::vector<int>{219, 220}));
}

TEST_F(CanvasPixels, CoincidentEndsMarkOnePoint)
{
    canvas->drawLine(300, 300, 300, 300, QColor(255, 255, 0));
    EXPECT_EQ(at(20, 20), QColor(255, 255, 0).rgb());
    canvas->drawLine(300, 300, 300, 300);
    EXPECT_EQ(at(20, 20), kInk);
    EXPECT_EQ(at(21, 20), kPaper);
    EXPECT_EQ(at(20, 21), kPaper);
}

TEST_F(CanvasPixels, EnormousCoordinatesAreClippedToTheCanvas)
{
    constexpr double largestSingle = std::numeric_limits<float>::max();
    canvas->drawLine(-1e30, 1500, 1e30, 1500);
    EXPECT_EQ(inkedColumns(100).size(), 436U);
    canvas->drawLine(1500, -largestSingle, 1504, largestSingle);
    EXPECT_EQ(at(100, 0), kInk);
    EXPECT_EQ(at(100, 346), kInk);
}

TEST_F(CanvasPixels, ShapesWithNonFiniteCoordinatesAreSkipped)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    canvas->drawLine(0, 0, infinity, 100);
    canvas->drawLine(notANumber, 0, 100, 100);
    canvas->drawCircle(3300, 2500, infinity, Qt::black);
    canvas->drawCircle(notANumber, 2500, 100, Qt::black);
    canvas->drawLine(0, 0, 1e301, 1e301);
    EXPECT_TRUE(blank());
}

TEST_F(CanvasPixels, CircleOutlineAtItsRadius)
{
    canvas->drawCircle(3300, 2500, 1500, Qt::black);  // centre (220, 166.7), radius 100 pixels
    EXPECT_EQ(at(320, 166), kInk);
    EXPECT_EQ(at(120, 166), kInk);
    EXPECT_EQ(at(220, 66), kInk);
    EXPECT_EQ(at(220, 266), kInk);
    EXPECT_EQ(at(220, 166), kPaper);
    EXPECT_EQ(at(300, 100), kPaper);
}

TEST_F(CanvasPixels, CirclesOfAnySizeStayBounded)
{
    canvas->drawCircle(3300, 2500, 1, Qt::black);
    EXPECT_EQ(at(220, 166), kInk) << "a circle smaller than a pixel leaves a dot";
    canvas->clearCanvas();
    canvas->drawCircle(3300, 2500, 1e30, Qt::black);  // the canvas lies inside it
    canvas->drawCircle(1e30, 2500, 10, Qt::black);     // far away
    EXPECT_TRUE(blank());
    // Huge circle whose outline runs across the canvas as a straight row.
    canvas->drawCircle(3300, 2500 + 1e9, 1e9, Qt::black);
    EXPECT_EQ(inkedColumns(166).size(), 436U);
}

TEST_F(CanvasPixels, ClearingRestoresTheBackground)
{
    canvas->drawLine(0, 0, 6500, 5200);
    canvas->clearCanvas();
    EXPECT_TRUE(blank());
}

}  // namespace
}  // namespace molan::ui
