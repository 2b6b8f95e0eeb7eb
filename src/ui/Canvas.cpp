/*
 * Keeps a retained RGB image drawn in twips plus a log of the strokes, so the drawing can be drawn
 * again at screen resolution. drawLine and drawCircle build a Stroke and pass it to record, which
 * drops strokes that usableCoordinate rejects, draws into the plain image, logs up to
 * kMostStrokes, and also draws into the sharp image when one exists. paintEvent copies the plain
 * image when its size equals the device pixels, otherwise it asks sharpImage, which replays the
 * log or, once the log overflowed, enlarges the plain image. Marks are painted over both and never
 * enter either.
 */
#include "Canvas.h"

#include "Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace molan::ui {
namespace {

// Enough for dozens of plots between two clears.
constexpr std::size_t kMostStrokes = 200000;
// The dots of a value table, in pixels of the drawing.
constexpr double kMarkRadius = 3.0;

}  // namespace

Canvas::Canvas(QWidget* parent, TwipsBox box, const QColor& background) : QFrame(parent), background_(background)
{
    // The frame style and width are set before contentsRect is read, so the image is sized to the
    // inside of the 2-pixel sunken border and keeps that size afterwards.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(twipsRect(box.left, box.top, box.width, box.height));
    image_ = QImage(contentsRect().size(), QImage::Format_RGB32);
    clearCanvas();
}

void Canvas::clearCanvas()
{
    image_.fill(background_);
    strokes_.clear();
    strokesComplete_ = true;
    // A null sharp image makes sharpImage rebuild it from the now empty log the next time a paint
    // needs it.
    sharp_ = QImage();
    update();
}

// Out-of-range widths are clamped, so 0 gives 1 and 40 gives 16.
void Canvas::setDrawWidth(int pixels) { penWidth_ = std::clamp(pixels, 1, 16); }

void Canvas::drawLine(double x1, double y1, double x2, double y2, std::optional<QColor> colour)
{
    // The colour is kept as an RGB value, and a missing colour becomes black.
    record({false, x1, y1, x2, y2, Pen{penWidth_, colour.value_or(Qt::black).rgb()}});
}

void Canvas::drawCircle(double centreX, double centreY, double radius, const QColor& colour)
{
    // For a circle the radius goes in x2 and y2 stays unused.
    record({true, centreX, centreY, radius, 0.0, Pen{penWidth_, colour.rgb()}});
}

void Canvas::record(const Stroke& stroke)
{
    // Judged in twips, whatever resolution the stroke is drawn at.
    if (!usableCoordinate(stroke.x1) || !usableCoordinate(stroke.y1) || !usableCoordinate(stroke.x2) ||
        !usableCoordinate(stroke.y2)) {
        return;
    }
    // The plain image has one pixel per 15 twips and uses the pen at its stored width.
    drawStroke(image_, stroke, 1.0 / kTwipsPerPixel, 1.0);
    if (strokes_.size() < kMostStrokes) {
        strokes_.push_back(stroke);
    } else {
        // Past the cap the stroke still reaches both images, but a later rebuild could not replay
        // it, so sharpImage enlarges the plain image instead.
        strokesComplete_ = false;
    }
    if (!sharp_.isNull()) {
        // For example, a 400-pixel image shown by an 800-pixel sharp image gives scale 2: 15 twips
        // become 2 pixels and a 3-pixel pen becomes 6.
        const double scale = static_cast<double>(sharp_.width()) / image_.width();
        drawStroke(sharp_, stroke, scale / kTwipsPerPixel, scale);
    }
    update();
}

void Canvas::drawStroke(QImage& image, const Stroke& stroke, double pixelsPerTwip, double penScale)
{
    Pen pen = stroke.pen;
    // The width is rounded and kept at 1 pixel or more, so a 1-pixel pen at scale 0.4 rounds to 0
    // and is drawn 1 wide.
    pen.width = std::max(1, static_cast<int>(std::lround(pen.width * penScale)));
    if (stroke.circle) {
        rasteriseCircle(image, pen, stroke.x1 * pixelsPerTwip, stroke.y1 * pixelsPerTwip, stroke.x2 * pixelsPerTwip);
    } else {
        rasteriseLine(image, pen, stroke.x1 * pixelsPerTwip, stroke.y1 * pixelsPerTwip, stroke.x2 * pixelsPerTwip,
                      stroke.y2 * pixelsPerTwip);
    }
}

QPointF Canvas::twipsAt(QPointF position) const
{
    const QRect area = contentsRect();
    const QPointF inArea = position - area.topLeft();
    // The point is mapped through the ratio of image size to contents size, so it stays right when
    // the widget is drawn smaller or larger than the image.
    return {inArea.x() * image_.width() / area.width() * kTwipsPerPixel,
            inArea.y() * image_.height() / area.height() * kTwipsPerPixel};
}

QSize Canvas::devicePixels() const
{
    const double ratio = devicePixelRatioF();
    const QSize area = contentsRect().size();
    return {static_cast<int>(std::lround(area.width() * ratio)), static_cast<int>(std::lround(area.height() * ratio))};
}

const QImage& Canvas::sharpImage()
{
    const QSize wanted = devicePixels();
    // The same size as the cached image means it is reused without drawing again.
    if (sharp_.size() == wanted) {
        return sharp_;
    }
    // An empty area still gets a 1x1 image rather than a scale to zero size.
    if (!strokesComplete_ || wanted.isEmpty()) {
        sharp_ = image_.scaled(wanted.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return sharp_;
    }
    sharp_ = QImage(wanted, QImage::Format_RGB32);
    sharp_.fill(background_);
    // The same scale both ways, so that a circle stays round.
    const double scale = static_cast<double>(wanted.width()) / image_.width();
    for (const Stroke& stroke : strokes_) {
        drawStroke(sharp_, stroke, scale / kTwipsPerPixel, scale);
    }
    return sharp_;
}

void Canvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Equal sizes mean one device pixel per image pixel, so the image is copied without scaling.
    if (devicePixels() == image_.size()) {
        painter.drawImage(contentsRect().topLeft(), image_);
    } else {
        painter.drawImage(QRectF(contentsRect()), sharpImage());
    }
    paintMarks(painter);
    // The frame is drawn last so it sits over the image and the marks.
    drawFrame(&painter);
}

void Canvas::setMarks(const QList<QPointF>& twips, const QColor& colour)
{
    marks_.clear();
    // Marks with NaN or infinite coordinates or outside the drawing's twips are dropped; a 400x300
    // image spans 6000 by 4500 twips.
    const QRectF area(QPointF(0.0, 0.0), QSizeF(image_.size()) * kTwipsPerPixel);
    for (const QPointF& point : twips) {
        if (std::isfinite(point.x()) && std::isfinite(point.y()) && area.contains(point)) {
            marks_.append(point);
        }
    }
    markColour_ = colour;
    update();
}

// Over the image in the widget's own units, which differ from the drawing's
// pixels when the window is drawn smaller.
void Canvas::paintMarks(QPainter& painter) const
{
    // A zero-width image would make the scale below a division by zero.
    if (marks_.isEmpty() || image_.width() == 0) {
        return;
    }
    const QRectF area(contentsRect());
    const double scale = area.width() / image_.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColour_);
    for (const QPointF& point : marks_) {
        // Each mark goes from twips to image pixels and then to widget units, and its radius
        // scales too, so dots shrink with the window.
        painter.drawEllipse(area.topLeft() + point / kTwipsPerPixel * scale, kMarkRadius * scale, kMarkRadius * scale);
    }
    painter.restore();
}

Canvas* addCanvas(QWidget* parent, const QString& name, TwipsBox box, const QColor& background)
{
    // The canvas is created as a Qt child of parent.
    auto* canvas = new Canvas(parent, box, background);
    canvas->setObjectName(name);
    return canvas;
}

}  // namespace molan::ui
