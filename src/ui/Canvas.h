#pragma once
// A drawing canvas with a retained image. Drawing goes into the image in twips
// (15 to a pixel) from the top-left corner of the drawing area, y downwards;
// a paint only copies the image, so nothing drawn is lost while the window is
// hidden, covered or not yet shown.
//
// The image keeps its size in pixels whatever the screen: when the window is
// drawn smaller to fit a small screen, or the screen has more than one device
// pixel to a pixel, the same strokes are also drawn into a second image at
// the screen's resolution, so curves stay as sharp as the text.
//
// Coordinates may be anything a user's numbers produce (see Raster.h).

#include "Controls.h"
#include "Raster.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointF>

#include <optional>
#include <vector>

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

    // The drawing in pixels of 15 twips, as saved and copied.
    const QImage& image() const { return image_; }
    const QColor& background() const { return background_; }
    // The twips of the drawing under a point of the widget.
    QPointF twipsAt(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void stamp(int left, int top, QRgb colour);
    void plotPoint(double x, double y, QRgb colour);
    void rasterise(double x1, double y1, double x2, double y2, QRgb colour);
    void paintMarks(QPainter& painter) const;
    struct Stroke {
        bool circle = false;
        double x1 = 0;  // a circle's centre and radius in x1, y1, x2
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        Pen pen;
    };

    void record(const Stroke& stroke);
    static void drawStroke(QImage& image, const Stroke& stroke, double pixelsPerTwip, double penScale);
    // The screen-resolution image for the size the drawing area has now.
    const QImage& sharpImage();
    QSize devicePixels() const;

    QColor background_;
    QImage image_;
    int penWidth_ = 1;
    QList<QPointF> marks_;
    QColor markColour_;
    // Everything drawn since the last clear, to draw it again at another
    // resolution; past kMostStrokes the sharp image is the plain one enlarged.
    std::vector<Stroke> strokes_;
    bool strokesComplete_ = true;
    QImage sharp_;
};

// The canvas at its place, with the sunken border of a picture box.
Canvas* addCanvas(QWidget* parent, const QString& name, TwipsBox box, const QColor& background);

}  // namespace molan::ui
