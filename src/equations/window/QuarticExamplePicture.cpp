/*
 * Paints, with QPainter alone, the fixed picture that the fourth-degree frame shows: a title band,
 * the factoring steps for x⁴ + 4 = 0, the four roots on the complex plane, and a note band.
 * drawQuarticExample makes the image at the size the header exports and fills it with the paper
 * colour. It then passes one painter to the four helpers, which draw from the top of the image to
 * the bottom. Each helper sets the pen and font it needs before drawing. drawRootPlane puts the
 * brush and antialiasing back when it finishes.
 */
#include "QuarticExamplePicture.h"

#include "ui/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace molan::equations {
namespace {

// The picture box starts 24 pixels left of the window, so nothing is drawn there.
constexpr int kLeft = 44;
// With a 20-pixel right margin on the 602-pixel width, each text rectangle is kRight − kLeft = 538
// pixels wide.
constexpr int kRight = kQuarticPictureWidth - 20;

const QColor kPaper(252, 250, 240);
const QColor kTitleBand(0, 96, 96);
const QColor kInk(20, 20, 20);
const QColor kRootInk(200, 40, 40);
const QColor kNoteBand(255, 236, 200);

void drawTitle(QPainter& painter)
{
    // The band reaches 8 pixels past the text on each side, from x 36 to 590, and covers y 16 to
    // 60. The text rectangle has the same height, so AlignVCenter centres the title inside the
    // band.
    painter.fillRect(QRect(kLeft - 8, 16, kRight - kLeft + 16, 44), kTitleBand);
    painter.setPen(Qt::white);
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 15, true));
    painter.drawText(QRect(kLeft, 16, kRight - kLeft, 44), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("四次方程求根示例：x⁴ + 4 = 0"));
}

void drawSteps(QPainter& painter)
{
    const QStringList steps{
        QStringLiteral("配方：x⁴ + 4 = x⁴ + 4x² + 4 − 4x²"),
        QStringLiteral("　　　　　 = (x² + 2)² − (2x)²"),
        QStringLiteral("分解：(x² + 2x + 2)(x² − 2x + 2) = 0"),
        QStringLiteral("由 x² + 2x + 2 = 0 得"),
        QStringLiteral("　　x1 = −1 + i，x2 = −1 − i"),
        QStringLiteral("由 x² − 2x + 2 = 0 得"),
        QStringLiteral("　　x3 = 1 + i，　x4 = 1 − i"),
    };
    painter.setPen(kInk);
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 12, false));
    // Rows start at y 76 and are 28 pixels high, stepping by 30. The seventh step ends at 76 +
    // 6·30 + 28 = 284, above the top of the vertical axis at 420 − 120 = 300.
    int top = 76;
    for (const QString& step : steps) {
        painter.drawText(QRect(kLeft, top, kRight - kLeft, 28), Qt::AlignVCenter | Qt::AlignLeft, step);
        top += 30;
    }
}

// The four roots on the complex plane: the corners of a square about 0.
void drawRootPlane(QPainter& painter)
{
    const QPoint origin(310, 420);
    // One unit is 60 pixels, so the roots ±1 ± i sit on the corners of a 120-pixel square. The
    // axes run 150 pixels sideways and 120 up and down, past those corners.
    constexpr int kUnit = 60;
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(origin.x() - 150, origin.y(), origin.x() + 150, origin.y());
    painter.drawLine(origin.x(), origin.y() - 120, origin.x(), origin.y() + 120);
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 10, false));
    painter.drawText(origin.x() + 154, origin.y() + 5, QStringLiteral("实轴"));
    painter.drawText(origin.x() + 6, origin.y() - 108, QStringLiteral("虚轴"));
    painter.drawText(origin.x() + kUnit - 4, origin.y() + 16, QStringLiteral("1"));
    painter.drawText(origin.x() - kUnit - 8, origin.y() + 16, QStringLiteral("-1"));

    // Antialiasing is on only for the dashed square and the dots. It is switched off again at the
    // end.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRootInk, 1, Qt::DashLine));
    painter.drawRect(origin.x() - kUnit, origin.y() - kUnit, 2 * kUnit, 2 * kUnit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRootInk);
    struct Root {
        int re;
        int im;
        const char16_t* name;
    };
    for (const Root& root : {Root{-1, 1, u"x1"}, Root{-1, -1, u"x2"}, Root{1, 1, u"x3"}, Root{1, -1, u"x4"}}) {
        // Screen y grows downward, so the imaginary part is subtracted: x1 = −1 + i lands at (250,
        // 360).
        const QPointF centre(origin.x() + root.re * kUnit, origin.y() - root.im * kUnit);
        painter.drawEllipse(centre, 6, 6);
        painter.setPen(kRootInk);
        // Labels go to the right of roots with a positive real part and 30 pixels to the left of
        // the others. They go above roots with a positive imaginary part and below the rest.
        const QPointF labelOffset(root.re > 0 ? 10 : -30, root.im > 0 ? -8 : 18);
        painter.drawText(centre + labelOffset, QString::fromUtf16(root.name));
        // The pen is set only while the label is written and is then cleared again, so the next
        // dot is filled with no outline.
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void drawNote(QPainter& painter)
{
    // The note band spans y 548 to 600, leaving 20 pixels above the 620-pixel bottom edge. Its
    // text is inset 8 pixels sideways and 2 pixels vertically, and wraps inside that area.
    const QRect band(kLeft - 8, 548, kRight - kLeft + 16, 52);
    painter.fillRect(band, kNoteBand);
    painter.setPen(kInk);
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 9, false));
    painter.drawText(band.adjusted(8, 2, -8, -2), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("本程序不直接求四次方程的根。多元线性方程组可用“计算行列式”求出 D、Dx…，"
                                    "再按克莱姆法则相除。单击此图或按 Esc 返回解题过程。"));
}

}  // namespace

QImage drawQuarticExample()
{
    // Format_RGB32 has no alpha channel, so the paper fill gives an opaque background wherever
    // nothing else is drawn.
    QImage image(kQuarticPictureWidth, kQuarticPictureHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    drawTitle(painter);
    drawSteps(painter);
    drawRootPlane(painter);
    drawNote(painter);
    return image;
}

}  // namespace molan::equations
