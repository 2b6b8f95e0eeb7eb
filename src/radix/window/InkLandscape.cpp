/*
 * Paints the landscape picture in four layers on one image: a sky gradient with a sun, four wavy
 * ridges of hills, three birds and a red seal, each drawn over the layers before it. Positions
 * scale with the image size, but the birds and the seal keep fixed pixel sizes. paintRidges sets
 * no pen and draws its hills without outlines only because paintSky leaves Qt::NoPen set, so the
 * call order matters.
 */
#include "ConverterPictures.h"

#include "ui/Fonts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace molan::radix {
namespace {

struct Ridge {
    double baseline;  // share of the height where the ridge rests
    double rise;      // share of the height its peaks climb
    double phase;
    QColor ink;
};

// Builds a closed shape from the bottom-left corner along the ridge line to the bottom-right
// corner. The swell weights 0.55 + 0.30 + 0.15 add up to 1, so the crest stays between base - rise
// and base: with baseline 0.50 and rise 0.30 on a 300 px image, it stays between y 60 and 150.
QPainterPath ridgePath(QSizeF size, const Ridge& ridge)
{
    const double base = size.height() * ridge.baseline;
    const double rise = size.height() * ridge.rise;
    QPainterPath path(QPointF(0.0, size.height()));
    constexpr double kStep = 3.0;
    // Running to width + 3 takes the last point past the right edge, so the ridge never stops
    // short when the width is not a multiple of 3.
    for (double x = 0.0; x <= size.width() + kStep; x += kStep) {
        // t covers one full turn across the width; the non-integer frequencies keep the two edges
        // from matching.
        const double t = x / size.width() * 2.0 * std::numbers::pi;
        const double swell = 0.55 * std::sin(1.3 * t + ridge.phase) + 0.30 * std::sin(3.1 * t + 1.7 * ridge.phase) +
                             0.15 * std::sin(7.3 * t + 0.4 * ridge.phase);
        path.lineTo(x, base - rise * (0.5 + 0.5 * swell));
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}

void paintSky(QPainter& painter, QSizeF size)
{
    QLinearGradient sky(0.0, 0.0, 0.0, size.height());
    sky.setColorAt(0.0, QColor(214, 222, 236));
    sky.setColorAt(1.0, QColor(246, 244, 236));
    painter.fillRect(QRectF(QPointF(0.0, 0.0), size), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(222, 96, 72, 190));
    // Both radii come from the height, so the sun stays round at any aspect ratio.
    painter.drawEllipse(QPointF(size.width() * 0.78, size.height() * 0.22), size.height() * 0.07,
                        size.height() * 0.07);
}

// Each ridge fades into the mist below it, the nearest one darkest.
void paintRidges(QPainter& painter, QSizeF size)
{
    // Listed back to front by baseline, so each later and darker ridge covers the lower slopes of
    // the ridges behind it.
    const std::array<Ridge, 4> ridges{Ridge{0.50, 0.30, 0.4, QColor(150, 158, 176)},
                                      Ridge{0.62, 0.32, 2.1, QColor(104, 110, 128)},
                                      Ridge{0.76, 0.28, 4.0, QColor(62, 66, 80)},
                                      Ridge{0.92, 0.20, 5.3, QColor(28, 30, 38)}};
    for (const Ridge& ridge : ridges) {
        // The gradient runs from the highest possible crest down to the baseline. Below the
        // baseline, QGradient's default pad spread keeps alpha 40 all the way to the bottom of the
        // image.
        QLinearGradient ink(0.0, size.height() * (ridge.baseline - ridge.rise), 0.0, size.height() * ridge.baseline);
        ink.setColorAt(0.0, ridge.ink);
        QColor mist = ridge.ink;
        mist.setAlpha(40);
        ink.setColorAt(1.0, mist);
        painter.setBrush(ink);
        painter.drawPath(ridgePath(size, ridge));
    }
}

void paintBirds(QPainter& painter, QSizeF size)
{
    painter.setPen(QPen(QColor(40, 40, 48), 1.5));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF centre : {QPointF(0.30, 0.20), QPointF(0.36, 0.15), QPointF(0.41, 0.23)}) {
        const QPointF c(centre.x() * size.width(), centre.y() * size.height());
        // Two quadratic curves run from 7 px left of the centre to 7 px right of it, meeting at
        // the centre, which gives a fixed-size bird.
        QPainterPath wings(c + QPointF(-7.0, -3.0));
        wings.quadTo(c + QPointF(-3.0, -5.0), c);
        wings.quadTo(c + QPointF(3.0, -5.0), c + QPointF(7.0, -3.0));
        painter.drawPath(wings);
    }
}

// A red seal with the program's name, as an ink painting is signed.
void paintSeal(QPainter& painter, QSizeF size)
{
    const QRectF seal(size.width() * 0.06, size.height() * 0.08, 46.0, 46.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 30, 36));
    painter.drawRoundedRect(seal, 5.0, 5.0);
    painter.setPen(QColor(252, 240, 232));
    painter.setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    painter.drawText(seal, Qt::AlignCenter, QStringLiteral("墨\n岚"));
}

}  // namespace

QPixmap drawInkLandscape(QSize size)
{
    // No fill is needed, because paintSky paints every pixel first.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF area(size);
    paintSky(painter, area);
    paintRidges(painter, area);
    paintBirds(painter, area);
    paintSeal(painter, area);
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace molan::radix
