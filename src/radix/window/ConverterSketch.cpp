/*
 * Paints the sketch picture the window shows over its controls: a drawn copy of the converter
 * window, a table of example conversions, four numbered notes and a caption band, all on one
 * image. drawConverterSketch fixes the window copy at (30, 40), 400 by 270, and places the table
 * and the notes relative to it, so moving that rectangle moves both. The sample output and every
 * table cell come from live DToS calls, so the picture shows whatever the converter returns. The
 * helpers share one QPainter, and each sets the pen, brush and font it needs because earlier
 * helpers leave theirs behind.
 */
#include "ConverterPictures.h"

#include "ConverterColours.h"
#include "radix/core/RadixConversion.h"
#include "ui/Fonts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace molan::radix {
namespace {

const QColor kNoteInk(30, 30, 60);

// Draws the heading, then four radio dots 64 px apart starting 74 px right of origin, with centres
// at 74, 138, 202 and 266. Only the dot whose index equals checked gets a black inner dot of half
// the radius; a checked value outside 0-3 leaves all four empty. The pen and brush are left
// changed.
void paintOptionRow(QPainter& painter, QPointF origin, const QString& heading, int checked)
{
    const std::array<QString, 4> captions{QStringLiteral("二进制"), QStringLiteral("八进制"),
                                          QStringLiteral("十进制"), QStringLiteral("十六进制")};
    painter.setPen(Qt::black);
    painter.drawText(origin + QPointF(6.0, 4.0), heading);
    for (int k = 0; k < 4; ++k) {
        const QPointF dot = origin + QPointF(74.0 + 64.0 * k, 0.0);
        painter.setBrush(Qt::white);
        painter.drawEllipse(dot, 5.0, 5.0);
        if (k == checked) {
            painter.setBrush(Qt::black);
            painter.drawEllipse(dot, 2.5, 2.5);
        }
        painter.drawText(dot + QPointF(8.0, 4.0), captions[k]);
    }
}

// Green box with a grey border; the caller's font is used, and the text is inset 6 px on each
// side, left-aligned and vertically centred.
void paintGreenBox(QPainter& painter, const QRectF& box, const QString& text)
{
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(kBoxGreen);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(6.0, 0.0, -6.0, 0.0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The converter at a glance: decimal 255.5 typed, its hexadecimal shown.
void paintSketchWindow(QPainter& painter, const QRectF& area)
{
    constexpr double kTitleHeight = 26.0;
    QLinearGradient title(area.topLeft(), area.topRight());
    title.setColorAt(0.0, QColor(10, 36, 106));
    title.setColorAt(1.0, QColor(166, 202, 240));
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(kWindowBlue);
    painter.drawRect(area);
    // The title gradient is filled after the frame rectangle, so its 26 px band covers the frame's
    // top edge; the gradient runs left to right across the full width.
    painter.fillRect(QRectF(area.topLeft(), QSizeF(area.width(), kTitleHeight)), title);
    painter.setPen(Qt::white);
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 10, true));
    painter.drawText(QRectF(area.left() + 8.0, area.top(), area.width(), kTitleHeight), Qt::AlignVCenter,
                     QStringLiteral("墨岚—数学工具—进制转换器"));

    const double left = area.left() + 12.0;
    const double width = area.width() - 24.0;
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(kFrameFace);
    painter.drawRect(QRectF(left, area.top() + 40.0, width, 40.0));
    // Checked indexes 2 and 3 pick the third and fourth captions, matching the 255.5 typed in
    // decimal and the base-16 DToS call below.
    paintOptionRow(painter, QPointF(left, area.top() + 60.0), QStringLiteral("原进制："), 2);
    // paintOptionRow leaves the pen black and the brush black or white, so the frame colours have
    // to be set again before the second frame.
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(kFrameFace);
    painter.drawRect(QRectF(left, area.top() + 150.0, width, 40.0));
    paintOptionRow(painter, QPointF(left, area.top() + 170.0), QStringLiteral("目标进制："), 3);

    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    paintGreenBox(painter, QRectF(left, area.top() + 90.0, width, 40.0), QStringLiteral("255.5"));
    // Only the text is drawn and the error code is dropped, so the box shows whatever text DToS
    // returns.
    paintGreenBox(painter, QRectF(left, area.top() + 200.0, width, 44.0), DToS(u"255.5", 16).text);
}

void paintNotes(QPainter& painter, const QRectF& area)
{
    const std::array<QString, 4> notes{
        QStringLiteral("① 在“原进制”中选择输入的数是几进制。输入框只接受这个进制的数字和小数点。"),
        QStringLiteral("② 在绿色的输入框里输入数字。小写字母会变成大写，多出来的第二个小数点会被去掉。"),
        QStringLiteral("③ 在“目标进制”中选择要换成几进制，结果随着输入即时显示在下面的输出框里。"),
        QStringLiteral("④ 重新选择任何一个进制时，输入框都会清空，方便输入新的数。")};
    painter.setPen(kNoteInk);
    painter.setFont(ui::makeFont(ui::FontFace::YouYuan, 12, true));
    QRectF line = area;
    for (const QString& note : notes) {
        // boundingRect with the same rectangle and flags measures the wrapped height that drawText
        // uses, so each note starts 14 px below the last line of the one before.
        const QRectF used = painter.boundingRect(line, Qt::TextWordWrap, note);
        painter.drawText(line, Qt::TextWordWrap, note);
        line.setTop(used.bottom() + 14.0);
    }
}

// A few numbers in all four bases, worked out by the converter itself.
void paintExampleTable(QPainter& painter, const QRectF& area)
{
    const std::array<QString, 4> headings{QStringLiteral("十进制"), QStringLiteral("二进制"),
                                          QStringLiteral("八进制"), QStringLiteral("十六进制")};
    const std::array<QString, 4> decimals{QStringLiteral("10"), QStringLiteral("255"), QStringLiteral("0.75"),
                                          QStringLiteral("100.5")};
    // With the 400 by 150 area from drawConverterSketch, the columns are 400 / 4 = 100 px wide and
    // the rows 150 / 5 = 30 px high: one heading row plus four number rows.
    const double columnWidth = area.width() / headings.size();
    const double rowHeight = area.height() / (decimals.size() + 1);
    const auto cell = [&](int row, int column) {
        return QRectF(area.left() + column * columnWidth, area.top() + row * rowHeight, columnWidth, rowHeight);
    };
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 10, true));
    painter.setPen(QColor(80, 80, 120));
    painter.setBrush(Qt::NoBrush);
    for (int column = 0; column < static_cast<int>(headings.size()); ++column) {
        painter.fillRect(cell(0, column), QColor(205, 205, 235));
        painter.drawRect(cell(0, column));
        painter.drawText(cell(0, column), Qt::AlignCenter, headings[column]);
    }
    // Columns 1 to 3 read bases[column - 1], so 2, 8 and 16 line up under the second to fourth
    // headings.
    const std::array<std::int16_t, 3> bases{2, 8, 16};
    for (int row = 0; row < static_cast<int>(decimals.size()); ++row) {
        painter.setBrush(Qt::white);
        painter.drawRect(cell(row + 1, 0));
        painter.drawText(cell(row + 1, 0), Qt::AlignCenter, decimals[row]);
        for (int column = 1; column < static_cast<int>(headings.size()); ++column) {
            painter.drawRect(cell(row + 1, column));
            // Each cell holds only DToS's text; an error code is never shown.
            painter.drawText(cell(row + 1, column), Qt::AlignCenter, DToS(decimals[row], bases[column - 1]).text);
        }
    }
}

void paintSketchCaption(QPainter& painter, QSizeF size)
{
    // A 70 px band across the bottom, drawn after the notes so it covers any note text that
    // reaches that far down.
    const QRectF band(0.0, size.height() - 70.0, size.width(), 70.0);
    painter.fillRect(band, QColor(40, 40, 90));
    painter.setPen(Qt::white);
    painter.setFont(ui::makeFont(ui::FontFace::YouYuan, 12, true));
    painter.drawText(band.adjusted(20.0, 0.0, -20.0, 0.0), Qt::AlignVCenter | Qt::TextWordWrap,
                     QStringLiteral("墨岚数学工具·进制转换器示意图（程序自行绘制）。单击图片任意处返回。"));
}

}  // namespace

QPixmap drawConverterSketch(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised, so the whole image gets a flat background before
    // anything is drawn.
    image.fill(QColor(236, 236, 244));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The table's top is 310 + 30 = 340; the notes start at 430 + 40 = 470 and end 40 px short of
    // the right edge.
    const QRectF window(30.0, 40.0, 400.0, 270.0);
    paintSketchWindow(painter, window);
    paintExampleTable(painter, QRectF(window.left(), window.bottom() + 30.0, window.width(), 150.0));
    paintNotes(painter, QRectF(window.right() + 40.0, window.top(), size.width() - window.right() - 80.0,
                               size.height() - window.top()));
    paintSketchCaption(painter, QSizeF(size));
    // The painter has to finish with the image before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace molan::radix
