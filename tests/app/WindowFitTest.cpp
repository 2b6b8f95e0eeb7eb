// A window taller or wider than the screen's free area is drawn uniformly
// smaller: same places relative to each other, fonts scaled with the boxes.

#include "WiredProgram.h"

#include "support/LayoutChecks.h"
#include "ui/FitText.h"
#include "ui/ToolWindow.h"
#include "ui/WindowScale.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace molan {
namespace {

using Program = test::WiredProgram;

const QSize kLargeScreen(1920, 1080);
const QSize kLaptopScreen(1366, 768);

// Worked by hand: 773 pixels and a 40-pixel title bar in 768 give
// 728 / 773 = 0.94179; 450 × 0.94179 = 423.8.
TEST(WindowFit, CalculatorOnALaptopScreenIsDrawnToItsHeight)
{
    Program laptop(kLaptopScreen);
    QWidget* calculator = laptop.open(WindowKind::Calculator);
    EXPECT_EQ(calculator->size(), QSize(424, 728));
}

TEST(WindowFit, WindowsThatFitKeepTheirSize)
{
    Program laptop(kLaptopScreen);
    EXPECT_EQ(laptop.open(WindowKind::Equations)->size(), QSize(942, 673));
    EXPECT_EQ(laptop.open(WindowKind::Grapher)->size(), QSize(683, 662));
    EXPECT_EQ(laptop.open(WindowKind::Converter)->size(), QSize(843, 609));
}

// Every window opens with its frame (title bar and borders included) inside
// the free area, here that of a laptop with a panel along the top.
TEST(WindowFit, EveryWindowOpensWhollyInsideTheFreeArea)
{
    Program laptop(QSize(1366, 741));
    laptop.roomOrigin = QPoint(0, 27);
    const QRect room(laptop.roomOrigin, laptop.room);
    for (const WindowKind kind : kAllWindowKinds) {
        const QWidget* window = laptop.open(kind);
        const QRect frame(window->pos(), window->size() + ui::kWindowFrameAllowance);
        EXPECT_TRUE(room.contains(frame)) << static_cast<int>(kind) << ": " << frame.y() << "+" << frame.height();
    }
}

// The explorer is laid out afresh at any size: on a small screen it only takes less room.
TEST(WindowFit, TheResizableExplorerTakesTheRoomThereIs)
{
    Program large(kLargeScreen);
    Program netbook(QSize(1024, 600));
    QWidget* full = large.open(WindowKind::Explorer);
    QWidget* small = netbook.open(WindowKind::Explorer);
    EXPECT_LE(small->width() + 16, 1024);
    EXPECT_LE(small->height() + 40, 600);
    EXPECT_LT(small->height(), full->height());
    EXPECT_EQ(small->font().pointSizeF(), full->font().pointSizeF());
}

TEST(WindowFit, EveryControlKeepsItsPlaceAndFontInProportion)
{
    Program large(kLargeScreen);
    Program netbook(QSize(1024, 600));
    for (const WindowKind kind : {WindowKind::Calculator, WindowKind::Equations, WindowKind::Grapher,
                                  WindowKind::Converter}) {
        QWidget* full = large.open(kind);
        QWidget* small = netbook.open(kind);
        const double factor = static_cast<double>(small->height()) / full->height();
        ASSERT_LT(factor, 1.0);
        EXPECT_LE(small->width() + 16, 1024);
        EXPECT_LE(small->height() + 40, 600);
        for (QWidget* control : test::ourControls(*full)) {
            const QString name = control->objectName();
            auto* scaled = small->findChild<QWidget*>(name);
            ASSERT_NE(scaled, nullptr) << name.toStdString();
            const QRect expected = control->geometry();
            const QRect actual = scaled->geometry();
            // One pixel of rounding at each edge.
            EXPECT_LE(std::abs(actual.left() - expected.left() * factor), 1.5) << name.toStdString();
            EXPECT_LE(std::abs(actual.top() - expected.top() * factor), 1.5) << name.toStdString();
            EXPECT_LE(std::abs(actual.right() - expected.right() * factor), 1.5) << name.toStdString();
            EXPECT_LE(std::abs(actual.bottom() - expected.bottom() * factor), 1.5) << name.toStdString();
            // A font fitted to its box is fitted again in the smaller box
            // (the text fit test checks those); every other font is scaled.
            if (!control->property(ui::kFittedPointsProperty).isValid()) {
                EXPECT_NEAR(scaled->font().pointSizeF(), control->font().pointSizeF() * factor, 0.01)
                    << name.toStdString() << " " << scaled->metaObject()->className();
            }
        }
    }
}

}  // namespace
}  // namespace molan
