#pragma once
// Lines and circle outlines set into an image pixel by pixel, with a square
// pen. Positions are in pixels of that image and may be anything a user's
// numbers produce: every segment and circle is clipped in double precision
// before any pixel is touched, and a shape with an infinite or NaN
// coordinate is skipped.

#include <QImage>

namespace molan::ui {

// False for an infinite or NaN coordinate, and for one so large (beyond
// 1e300) that differences of such values could overflow during clipping.
bool usableCoordinate(double value);

struct Pen {
    int width = 1;  // pixels
    QRgb colour = 0;
};

// Both end points are included, so equal ends mark one point.
void rasteriseLine(QImage& image, const Pen& pen, double x1, double y1, double x2, double y2);
void rasteriseCircle(QImage& image, const Pen& pen, double centreX, double centreY, double radius);

}  // namespace molan::ui
