// Checks that need a real X screen; screens.sh runs them under Xvfb, once on
// a 1366 × 768 screen and once with QT_SCALE_FACTOR=2.

#include "app/AppWiring.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"
#include "ui/Canvas.h"
#include "ui/ToolWindow.h"
#include "ui/WindowScale.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

namespace molan {
namespace {

class RealScreen : public ::testing::Test {
protected:
    RealScreen() : registry([] {}) { wireWindows(registry, state, dialogs); }

    QWidget* open(WindowKind kind)
    {
        registry.showWindow(kind);
        QApplication::processEvents();
        return registry.window(kind);
    }

    test::ScriptedDialogs dialogs;
    ProgramState state;
    WindowRegistry registry;
};

TEST_F(RealScreen, EveryWindowFitsTheFreeArea)
{
    for (const WindowKind kind : kAllWindowKinds) {
        QWidget* window = open(kind);
        ASSERT_NE(window, nullptr);
        const QSize room = window->screen()->availableGeometry().size();
        EXPECT_LE(window->frameGeometry().width(), room.width()) << window->windowTitle().toStdString();
        EXPECT_LE(window->frameGeometry().height(), room.height()) << window->windowTitle().toStdString();
    }
    // 773 pixels and a title bar do not fit 768: the calculator is drawn smaller.
    if (QGuiApplication::primaryScreen()->availableGeometry().height() < 773 + 40) {
        EXPECT_LT(registry.window(WindowKind::Calculator)->height(), 773);
    }
}

// An image enlarged from one pixel to two has every aligned 2 × 2 block in
// one colour; a curve drawn at two device pixels to a pixel does not.
int mixedBlocks(const QImage& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first || image.pixel(x + 1, y + 1) != first) {
                ++mixed;
            }
        }
    }
    return mixed;
}

TEST_F(RealScreen, CanvasIsDrawnAtTheDevicePixelRatio)
{
    const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                                      : 1.0;
    QWidget* grapher = open(WindowKind::Grapher);
    ASSERT_NE(grapher, nullptr);
    ASSERT_EQ(ui::windowScale(grapher), 1.0) << "the grapher fits both screens as it is";
    test::click(grapher, QStringLiteral("hua"));  // sets up the equal scale (one message)
    test::child<QLineEdit>(grapher, QStringLiteral("c_num"))->setText(QStringLiteral("2"));
    test::click(grapher, QStringLiteral("hua"));  // a circle of radius 2
    auto* canvas = test::child<ui::Canvas>(grapher, QStringLiteral("Picture1"));
    EXPECT_DOUBLE_EQ(canvas->devicePixelRatioF(), ratio);
    // The image that is saved, copied and tested keeps one pixel per pixel.
    EXPECT_EQ(canvas->image().size(), canvas->contentsRect().size());

    const QImage shown = canvas->grab(canvas->contentsRect()).toImage();
    EXPECT_EQ(shown.size(), canvas->contentsRect().size() * ratio);
    if (ratio == 2.0) {
        EXPECT_GT(mixedBlocks(shown), 100) << "the drawing was enlarged from one pixel to two";
    }
}

}  // namespace
}  // namespace molan
