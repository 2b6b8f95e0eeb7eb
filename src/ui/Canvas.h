#pragma once
// A drawing canvas with a retained image. Drawing goes into the image in twips
// (15 to a pixel) from the top-left corner of the drawing area, y downwards;
// a paint only copies the image, so nothing drawn is lost while the window is
// hidden, covered or not yet shown.
//
// Coordinates may be anything a user's numbers produce: every segment and
// circle is clipped in double precision before any pixel is touched, and a
// shape with an infinite or NaN coordinate is skipped.

#include "Controls.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointF>

#include <optional>

class QPainter;

namespace molan::ui {

class Canvas final : public QFrame {
    Q_OBJECT
public:
    Canvas(QWidget* parent, TwipsBox box, const QColor& background);

    // Erases the whole image to the background colour.
    void clearCanvas();
    // Pen width in pixels for the following lines and circles.
    void setDrawWidth(int pixels);
    // Both end points are included, so equal ends mark one point; no colour
    // draws in black.
    void drawLine(double x1, double y1, double x2, double y2, std::optional<QColor> colour = std::nullopt);
    // Outline of a circle; the radius is in horizontal twips.
    void drawCircle(double centreX, double centreY, double radius, const QColor& colour);

    // Dots drawn over the image, not into it, in twips like the drawing: they
    // go away with the next call, and never become part of the picture.
    void setMarks(const QList<QPointF>& twips, const QColor& colour);
    const QList<QPointF>& marks() const { return marks_; }

    const QImage& image() const { return image_; }
    const QColor& background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void stamp(int left, int top, QRgb colour);
    void plotPoint(double x, double y, QRgb colour);
    void rasterise(double x1, double y1, double x2, double y2, QRgb colour);
    void paintMarks(QPainter& painter) const;

    QColor background_;
    QImage image_;
    int penWidth_ = 1;
    QList<QPointF> marks_;
    QColor markColour_;
};

// The canvas at its place, with the sunken border of a picture box.
Canvas* addCanvas(QWidget* parent, const QString& name, TwipsBox box, const QColor& background);

}  // namespace molan::ui
