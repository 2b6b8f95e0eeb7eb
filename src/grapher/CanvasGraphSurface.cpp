/*
 * Forwards GraphSurface drawing calls to the canvas, turning Rgb colours into QColor, and writes
 * the tick label texts into the label widgets.
 */
#include "CanvasGraphSurface.h"

#include "ui/Canvas.h"

#include <QLabel>

namespace molan::grapher {
namespace {

QColor toColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

void CanvasGraphSurface::clearCanvas() { canvas_.clearCanvas(); }

void CanvasGraphSurface::setDrawWidth(int pixels) { canvas_.setDrawWidth(pixels); }

void CanvasGraphSurface::drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour)
{
    // When no colour is given, no colour is passed on, so the choice is left to the canvas.
    canvas_.drawLine(x1, y1, x2, y2, colour ? std::optional<QColor>(toColor(*colour)) : std::nullopt);
}

void CanvasGraphSurface::drawCircle(float centreX, float centreY, float radius, Rgb colour)
{
    canvas_.drawCircle(centreX, centreY, radius, toColor(colour));
}

void CanvasGraphSurface::showTickLabels(const TickLabels& labels)
{
    // Index 0 is never written; the fx and x labels both run to the size of labels.x, and the fy
    // and y labels run to the size of labels.y.
    for (std::size_t i = 1; i < labels.x.size(); ++i) {
        labels_.fx[i]->setText(labels.fx[i]);
        labels_.x[i]->setText(labels.x[i]);
    }
    for (std::size_t i = 1; i < labels.y.size(); ++i) {
        labels_.fy[i]->setText(labels.fy[i]);
        labels_.y[i]->setText(labels.y[i]);
    }
}

}  // namespace molan::grapher
