#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace molan::ui {
namespace {

// Beyond this a coordinate is treated like an infinite one: differences of
// such values could overflow during clipping.
constexpr double kLargestCoordinate = 1e300;

bool usable(double value) { return usableCoordinate(value); }

struct Box {
    double left;
    double top;
    double right;
    double bottom;

    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct Segment {
    double x1;
    double y1;
    double x2;
    double y2;
};

enum Side : unsigned { Inside = 0, Left = 1, Right = 2, Above = 4, Below = 8 };

unsigned sidesOf(double x, double y, const Box& box)
{
    return (x < box.left ? Left : x > box.right ? Right : Inside) | (y < box.top ? Above : y > box.bottom ? Below : Inside);
}

// Moves (x, y) along the segment to the box edge on the given side. The new
// point is measured from the other end, which is inside or already moved to
// an edge, so a far-away end costs no precision.
void moveToEdge(double& x, double& y, double otherX, double otherY, unsigned side, const Box& box)
{
    if ((side & (Above | Below)) != 0) {
        const double edge = (side & Above) != 0 ? box.top : box.bottom;
        x = otherX + (edge - otherY) * ((x - otherX) / (y - otherY));
        y = edge;
    } else {
        const double edge = (side & Left) != 0 ? box.left : box.right;
        y = otherY + (edge - otherX) * ((y - otherY) / (x - otherX));
        x = edge;
    }
}

// Cohen-Sutherland: cuts the segment to the box; false when nothing is left.
bool clipToBox(Segment& segment, const Box& box)
{
    // Each end moves at most twice; rounding at a corner may ask for more,
    // and then the ends are as good as on the box.
    for (int round = 0; round < 8; ++round) {
        const unsigned first = sidesOf(segment.x1, segment.y1, box);
        const unsigned second = sidesOf(segment.x2, segment.y2, box);
        if ((first | second) == Inside) {
            break;
        }
        if ((first & second) != Inside) {
            return false;
        }
        if (first != Inside) {
            moveToEdge(segment.x1, segment.y1, segment.x2, segment.y2, first, box);
        } else {
            moveToEdge(segment.x2, segment.y2, segment.x1, segment.y1, second, box);
        }
        if (!std::isfinite(segment.x1) || !std::isfinite(segment.y1) || !std::isfinite(segment.x2) ||
            !std::isfinite(segment.y2)) {
            return false;
        }
    }
    segment = {std::clamp(segment.x1, box.left, box.right), std::clamp(segment.y1, box.top, box.bottom),
               std::clamp(segment.x2, box.left, box.right), std::clamp(segment.y2, box.top, box.bottom)};
    return true;
}

// The area in pixels where a shape can still touch the image.
Box reachOf(const QImage& image, int penWidth)
{
    const double margin = penWidth + 1.0;
    return {-margin, -margin, image.width() + margin, image.height() + margin};
}

// First pixel covered by a pen of the width centred on the pixel position; the
// position lies within reachOf, so the conversion cannot overflow.
int firstCovered(double position, int width) { return static_cast<int>(std::floor(position + 0.5 - width / 2.0)); }

// A pen of width w centred on a point covers w pixels; the first is `left`.
void stamp(QImage& image, const Pen& pen, int left, int top)
{
    const int right = std::min(left + pen.width, image.width());
    const int bottom = std::min(top + pen.width, image.height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = std::max(left, 0); x < right; ++x) {
            line[x] = pen.colour;
        }
    }
}

void plotPoint(QImage& image, const Pen& pen, double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y) && reachOf(image, pen.width).contains(x, y)) {
        stamp(image, pen, firstCovered(x, pen.width), firstCovered(y, pen.width));
    }
}

}  // namespace

bool usableCoordinate(double value) { return std::isfinite(value) && std::abs(value) <= kLargestCoordinate; }

void rasteriseLine(QImage& image, const Pen& pen, double x1, double y1, double x2, double y2)
{
    if (!usable(x1) || !usable(y1) || !usable(x2) || !usable(y2)) {
        return;
    }
    Segment segment{x1, y1, x2, y2};
    if (!clipToBox(segment, reachOf(image, pen.width))) {
        return;
    }
    // Bresenham between the covered pixels of the two (now nearby) ends.
    int x = firstCovered(segment.x1, pen.width);
    int y = firstCovered(segment.y1, pen.width);
    const int endX = firstCovered(segment.x2, pen.width);
    const int endY = firstCovered(segment.y2, pen.width);
    const int spanX = std::abs(endX - x);
    const int spanY = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? 1 : -1;
    int error = spanX + spanY;
    for (;;) {
        stamp(image, pen, x, y);
        if (x == endX && y == endY) {
            return;
        }
        const int doubled = 2 * error;
        if (doubled >= spanY) {
            error += spanY;
            x += stepX;
        }
        if (doubled <= spanX) {
            error += spanX;
            y += stepY;
        }
    }
}

void rasteriseCircle(QImage& image, const Pen& pen, double cx, double cy, double r)
{
    if (!usable(cx) || !usable(cy) || !usable(r) || r < 0.0) {
        return;
    }
    // The outline crosses each pixel column and row at most twice; visiting the
    // image's columns and rows only keeps the work bounded for any radius.
    for (int column = 0; column < image.width(); ++column) {
        const double dx = std::abs(column + 0.5 - cx);
        if (dx <= r) {
            const double dy = std::sqrt(r - dx) * std::sqrt(r + dx);
            plotPoint(image, pen, column + 0.5, cy - dy);
            plotPoint(image, pen, column + 0.5, cy + dy);
        }
    }
    for (int row = 0; row < image.height(); ++row) {
        const double dy = std::abs(row + 0.5 - cy);
        if (dy <= r) {
            const double dx = std::sqrt(r - dy) * std::sqrt(r + dy);
            plotPoint(image, pen, cx - dx, row + 0.5);
            plotPoint(image, pen, cx + dx, row + 0.5);
        }
    }
    // The four extremes, so that a circle smaller than a pixel still leaves a dot.
    plotPoint(image, pen, cx - r, cy);
    plotPoint(image, pen, cx + r, cy);
    plotPoint(image, pen, cx, cy - r);
    plotPoint(image, pen, cx, cy + r);
}

}  // namespace molan::ui
