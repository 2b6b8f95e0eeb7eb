#include "CanvasGraphSurface.h"

#include "ui/Canvas.h"
#include "ui/FitText.h"

#include <QLabel>

namespace molan::grapher {
namespace {

QColor toColor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Seven-digit labels are wider than the boxes the grid leaves them, so a long
// text takes a smaller font than the window's rather than losing its digits.
void showTickLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    ui::fitFontToLabel(label, label->parentWidget()->font().pointSizeF());
}

}  // namespace

void CanvasGraphSurface::clearCanvas() { canvas_.clearCanvas(); }

void CanvasGraphSurface::setDrawWidth(int pixels) { canvas_.setDrawWidth(pixels); }

void CanvasGraphSurface::drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour)
{
    canvas_.drawLine(x1, y1, x2, y2, colour ? std::optional<QColor>(toColor(*colour)) : std::nullopt);
}

void CanvasGraphSurface::drawCircle(float centreX, float centreY, float radius, Rgb colour)
{
    canvas_.drawCircle(centreX, centreY, radius, toColor(colour));
}

void CanvasGraphSurface::showTickLabels(const TickLabels& labels)
{
    for (std::size_t i = 1; i < labels.x.size(); ++i) {
        showTickLabel(labels_.fx[i], labels.fx[i]);
        showTickLabel(labels_.x[i], labels.x[i]);
    }
    for (std::size_t i = 1; i < labels.y.size(); ++i) {
        showTickLabel(labels_.fy[i], labels.fy[i]);
        showTickLabel(labels_.y[i], labels.y[i]);
    }
}

}  // namespace molan::grapher
