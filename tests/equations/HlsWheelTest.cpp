// The mouse wheel over the font-size bar: a stray notch changes nothing while
// the keyboard focus is elsewhere; with the focus it turns as usual. The log
// only scrolls, which changes nothing, so it follows the wheel either way;
// its font size is the bar's alone.
#include "HlsHarness.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace molan::test {
namespace {

class HlsWheel : public ::testing::Test {
protected:
    HlsWheel()
    {
        hls.window().show();
        QApplication::setActiveWindow(&hls.window());
        QStringList lines;
        for (int i = 1; i <= 200; ++i) {
            lines << QString::number(i);
        }
        log()->setPlainText(lines.join(u'\n'));
        elsewhere()->setFocus();
    }

    QScrollBar* fontBar() { return child<QScrollBar>(&hls.window(), QStringLiteral("HScroll1")); }
    QPlainTextEdit* log() { return child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text4")); }
    QWidget* elsewhere() { return hls.window().findChild<QLineEdit*>(); }

    // One notch down, sent to the control under the pointer.
    static void notch(QWidget* under, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF centre = QRectF(under->rect()).center();
        QWheelEvent wheel(centre, under->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    }

    Hls hls;
};

TEST_F(HlsWheel, FontBarTurnsOnlyWithTheFocus)
{
    const int size = fontBar()->value();
    const qreal points = log()->font().pointSizeF();
    notch(fontBar());
    EXPECT_EQ(fontBar()->value(), size);
    EXPECT_EQ(log()->font().pointSizeF(), points);
    EXPECT_NE(fontBar()->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << "a notch must not hand it the focus";

    fontBar()->setFocus();
    ASSERT_TRUE(fontBar()->hasFocus());
    notch(fontBar());
    EXPECT_NE(fontBar()->value(), size);
    EXPECT_EQ(log()->font().pointSize(), fontBar()->value());
}

TEST_F(HlsWheel, LogScrollsWithoutTheFocusAndKeepsItsText)
{
    QScrollBar* lines = log()->verticalScrollBar();
    ASSERT_GT(lines->maximum(), 0);
    const QString text = log()->toPlainText();
    notch(log()->viewport());
    EXPECT_GT(lines->value(), 0);
    EXPECT_EQ(log()->toPlainText(), text);
    EXPECT_TRUE(elsewhere()->hasFocus());
}

// Ctrl+wheel would zoom the log's text while the font bar kept its value.
TEST_F(HlsWheel, CtrlWheelOverTheLogLeavesItsFontToTheFontBar)
{
    log()->setFocus();
    const qreal points = log()->font().pointSizeF();
    notch(log()->viewport(), Qt::ControlModifier);
    EXPECT_EQ(log()->font().pointSizeF(), points);
    EXPECT_EQ(fontBar()->value(), 8);

    fontBar()->setValue(30);
    notch(log()->viewport(), Qt::ControlModifier);
    EXPECT_EQ(log()->font().pointSizeF(), 30.0);
}

}  // namespace
}  // namespace molan::test
