// What the equation window's layout must guarantee, rather than its table
// restated: controls within their window and frame, inputs named for screen
// readers, no box over another, and a few places from the documentation.

#include "HlsHarness.h"

#include "support/LayoutChecks.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

QList<QWidget*> inputsOf(QWidget& window)
{
    QList<QWidget*> inputs;
    for (QWidget* control : ourControls(window)) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
            qobject_cast<QAbstractButton*>(control) || qobject_cast<QScrollBar*>(control)) {
            inputs << control;
        }
    }
    return inputs;
}

TEST(HlsLayout, EveryControlLiesWithinItsWindowAndFrame)
{
    Hls hls;
    // The documented places that stick out on purpose: the font bar rises
    // above its frame's edge, and the hidden picture starts left of the window.
    const QStringList sticksOut{QStringLiteral("HScroll1"), QStringLiteral("Picture1")};
    EXPECT_EQ(controlsOutsideTheirParentOrWindow(hls.window(), ourControls(hls.window()), sticksOut), QStringList{});
}

TEST(HlsLayout, EveryInputHasAnAccessibleName)
{
    Hls hls;
    EXPECT_EQ(hls.window().findChildren<QLineEdit*>().size(), 30);
    EXPECT_EQ(inputsWithoutAnAccessibleName(inputsOf(hls.window())), QStringList{});
}

TEST(HlsLayout, NoInputLiesOverAnother)
{
    Hls hls;
    // Inputs are compared with the others in the same frame; the font bar
    // lies between 清除 and its caption, touching neither.
    QMap<QWidget*, QList<QWidget*>> inputsByFrame;
    for (QWidget* input : inputsOf(hls.window())) {
        inputsByFrame[input->parentWidget()] << input;
    }
    for (const QList<QWidget*>& inputs : inputsByFrame) {
        EXPECT_EQ(overlappingPairs(hls.window(), inputs), QStringList{});
    }
    QWidget* fontBar = child(&hls.window(), QStringLiteral("HScroll1"));
    EXPECT_FALSE(fontBar->geometry().intersects(child(&hls.window(), QStringLiteral("Label3"))->geometry()));
}

TEST(HlsLayout, SpotPlacesFromTheDocumentation)
{
    Hls hls;
    QWidget& w = hls.window();
    EXPECT_EQ(w.size(), ui::twipsSize(14130, 10095));
    EXPECT_EQ(geometryInTwips(child(&w, QStringLiteral("Text4"))), QRect(240, 480, 7695, 8175));
    EXPECT_EQ(geometryInTwips(child(&w, QStringLiteral("Frame1_4"))), QRect(8160, 5400, 5895, 2415));
    EXPECT_EQ(geometryInTwips(child(&w, QStringLiteral("Text31"))), QRect(4440, 1800, 615, 495));
    EXPECT_EQ(geometryInTwips(child(&w, QStringLiteral("Command6"))), QRect(5160, 480, 615, 1815));
    EXPECT_EQ(geometryInTwips(child(&w, QStringLiteral("Label6"))), QRect(8040, 7800, 1095, 615));
    EXPECT_EQ(geometryInTwips(child(&w, QStringLiteral("Text32"))), QRect(0, 360, 13815, 615));
    EXPECT_EQ(child<QPushButton>(&w, QStringLiteral("Command7"))->text(), QStringLiteral("用行列式解更多线性方程组"));
    EXPECT_EQ(child<QGroupBox>(&w, QStringLiteral("Frame1_5"))->title(),
              QStringLiteral("行列式输入（墨岚提示：只能用空格把各数隔开）"));
}

TEST(HlsLayout, LoadsWithAnEmptyGreenLogAndTheDeterminantKeyOff)
{
    Hls hls;
    QWidget& w = hls.window();
    EXPECT_EQ(w.objectName(), QStringLiteral("HLS"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("墨岚—数学工具—方程与方程组"));

    auto* log = child<QPlainTextEdit>(&w, QStringLiteral("Text4"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_TRUE(log->toPlainText().isEmpty());
    EXPECT_DOUBLE_EQ(log->font().pointSizeF(), 20.25);
    EXPECT_TRUE(log->font().bold());
    EXPECT_EQ(log->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(child<QPlainTextEdit>(&w, QStringLiteral("Text32"))->palette().color(QPalette::Base),
              QColor(0, 255, 0));

    auto* fontBar = child<QScrollBar>(&w, QStringLiteral("HScroll1"));
    ASSERT_NE(fontBar, nullptr);
    EXPECT_EQ(fontBar->value(), 8);
    EXPECT_EQ(fontBar->maximum(), 80);

    EXPECT_FALSE(child<QPushButton>(&w, QStringLiteral("Command8"))->isEnabled());
    EXPECT_TRUE(child<QWidget>(&w, QStringLiteral("Picture1"))->isHidden());
    EXPECT_TRUE(child<QLabel>(&w, QStringLiteral("Label6"))->text().isEmpty());
    EXPECT_EQ(hls.state.problemNo, 0);
}

}  // namespace
}  // namespace molan::test
