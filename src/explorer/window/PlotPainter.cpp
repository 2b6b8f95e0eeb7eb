/*
 * Paints the whole plot onto any QPainter, in layers from the bottom: white ground, grid, axes and
 * their labels, implicit pictures, explicit curves, tangent lines, key points and the legend.
 * ExplorerView turns plane coordinates into pixels. ExplorerScene supplies each row's curves,
 * pictures and key points. PlotLook supplies the row colours, the tangents, the choice of π ticks
 * and the highlighted key point. `dotPosition` is also used by `keyPointNear`, so a click finds a
 * key point exactly where its dot is painted.
 */
#include "PlotPainter.h"

#include "explorer/core/AxisTicks.h"
#include "explorer/core/ImplicitPlot.h"
#include "explorer/core/KeyPointText.h"
#include "explorer/core/SegmentClip.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace molan::explorer {
namespace {

// The least pixel spacing between tick labels handed to the tick functions; x labels get more room
// than y labels.
constexpr double kXLabelGap = 80.0;
constexpr double kYLabelGap = 50.0;
// A highlighted dot is 2.5 pixels larger, and each dot sits on a disc 1.5 pixels larger still.
constexpr double kDotRadius = 4.0;
constexpr double kMargin = 20.0;
constexpr double kMinStep = 1.0;  // pixels between the points of a drawn curve  // curves may run this far past the edge before they are cut
const QColor kGridColour(230, 230, 230);
const QColor kAxisColour(60, 60, 60);
const QColor kLabelColour(80, 80, 80);
const QColor kIntersectionColour(40, 40, 40);
// A region is shaded in its row's colour at this opacity (of 255).
constexpr int kShadeAlpha = 56;
// The boundary of a strict inequality is drawn in dashes of this many pixels.
constexpr int kDashPixels = 5;

// The clip box reaches kMargin past every side: for a 400 × 300 view it runs from (−20, −20) to
// (420, 320).
ClipBox plotBox(const ExplorerView& view)
{
    return {-kMargin, -kMargin, view.widthPixels() + kMargin, view.heightPixels() + kMargin};
}

// Only x can use π ticks; `yTicks` always asks for plain numbers.
std::vector<AxisTick> xTicks(const ExplorerView& v, bool pi)
{
    const ViewRect& r = v.rect();
    return pi ? piTicks(r.xMin, r.xMax, v.widthPixels(), kXLabelGap)
              : axisTicks(r.xMin, r.xMax, v.widthPixels(), kXLabelGap);
}

std::vector<AxisTick> yTicks(const ExplorerView& v)
{
    return axisTicks(v.rect().yMin, v.rect().yMax, v.heightPixels(), kYLabelGap);
}

void paintGrid(QPainter& p, const ExplorerView& v, const std::vector<AxisTick>& xs, const std::vector<AxisTick>& ys)
{
    // Crisp and cheap: whole pixels, no antialiasing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridColour, 1.0));
    for (const AxisTick& t : xs) {
        const double px = v.pixelX(t.value);
        p.drawLine(QPointF(px, 0.0), QPointF(px, v.heightPixels()));
    }
    for (const AxisTick& t : ys) {
        const double py = v.pixelY(t.value);
        p.drawLine(QPointF(0.0, py), QPointF(v.widthPixels(), py));
    }
}

// The axes where the view puts the origin; their labels stay inside the plot.
void paintAxes(QPainter& p, const ExplorerView& v, const std::vector<AxisTick>& xs, const std::vector<AxisTick>& ys)
{
    const double w = v.widthPixels();
    const double h = v.heightPixels();
    const double axisY = v.pixelY(0.0);
    const double axisX = v.pixelX(0.0);
    p.setPen(QPen(kAxisColour, 1.0));
    // Each axis is drawn only when zero lies within the view.
    if (axisY >= 0.0 && axisY <= h) {
        p.drawLine(QPointF(0.0, axisY), QPointF(w, axisY));
    }
    if (axisX >= 0.0 && axisX <= w) {
        p.drawLine(QPointF(axisX, 0.0), QPointF(axisX, h));
    }
    const QFontMetrics metrics(p.font());
    // x labels sit 4 pixels under the x axis but stay inside the plot: an axis above the top edge
    // puts them at y = 2, one below the bottom edge puts them one text height plus 2 above the
    // bottom.
    const double labelY = std::clamp(axisY + 4.0, 2.0, h - metrics.height() - 2.0);
    p.setPen(kLabelColour);
    for (const AxisTick& t : xs) {
        if (t.value == 0.0 && axisX >= 0.0 && axisX <= w) {
            continue;  // the origin's 0 goes with the y labels
        }
        const double px = v.pixelX(t.value);
        const double half = metrics.horizontalAdvance(t.label) / 2.0 + 1.0;
        if (px - half < 0.0 || px + half > w) {
            continue;  // a label cut by the edge reads as another number
        }
        p.drawText(QRectF(px - half, labelY, 2.0 * half, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, t.label);
    }
    for (const AxisTick& t : ys) {
        const double py = v.pixelY(t.value);
        // A y label sits just above its gridline and is skipped when that would cross the top
        // edge.
        if (py - metrics.height() - 1.0 < 0.0) {
            continue;
        }
        const double textWidth = metrics.horizontalAdvance(t.label);
        // y labels sit left of the y axis, clamped like the x labels, so with the axis off to the
        // left they line up at x = 2.
        const double left = std::clamp(axisX - textWidth - 4.0, 2.0, w - textWidth - 2.0);
        p.drawText(QRectF(left, py - metrics.height() - 1.0, textWidth + 2.0, metrics.height()), Qt::AlignLeft,
                   t.label);
    }
    // The grid turned antialiasing off; the layers after the axes are drawn with it on again.
    p.setRenderHint(QPainter::Antialiasing, true);
}

// One polyline per unbroken run of the clipped segments, so the painter
// draws joins rather than thousands of separate lines. Points closer than a
// pixel to the last one kept add nothing visible and are skipped.
void paintPolyline(QPainter& p, const ExplorerView& v, const formula::CurvePolyline& line)
{
    QPolygonF run;
    auto flush = [&] {
        if (run.size() >= 2) {
            p.drawPolyline(run);
        }
        run.clear();
    };
    const ClipBox box = plotBox(v);
    QPointF from(v.pixelX(line.front().x), v.pixelY(line.front().y));
    for (std::size_t i = 0; i < line.size(); ++i) {
        const QPointF to(v.pixelX(line[i].x), v.pixelY(line[i].y));
        const bool last = i + 1 == line.size();
        // Closeness is measured from the last point kept, not the last point seen. The first and
        // last points are never skipped: pixel x values 100, 100.4, 100.9, 101.2 on one level keep
        // 100 and 101.2.
        if (i > 0 && !last && std::abs(to.x() - from.x()) < kMinStep && std::abs(to.y() - from.y()) < kMinStep) {
            continue;
        }
        const auto inside = clipSegment({from.x(), from.y(), to.x(), to.y()}, box);
        from = to;
        // A segment wholly outside the clip box ends the run.
        if (!inside) {
            flush();
            continue;
        }
        const QPointF start(inside->x1, inside->y1);
        // A clipped start that is not where the run ended means the curve re-entered the box, so
        // it begins a new polyline.
        if (run.isEmpty() || run.last() != start) {
            flush();
            run << start;
        }
        run << QPointF(inside->x2, inside->y2);
        // An end moved by the clip means the curve leaves the box here; closing the run stops it
        // joining to wherever the curve comes back in.
        if (inside->x2 != to.x() || inside->y2 != to.y()) {
            flush();
        }
    }
    flush();
}

void paintCurves(QPainter& p, const ExplorerView& v, const ExplorerScene& scene, const PlotLook& look)
{
    for (std::size_t row = 0; row < scene.rows().size(); ++row) {
        // Two hairlines half a pixel apart: as bold as a 2-pixel pen, at the
        // cost of the painter's fast path for thin lines.
        p.setPen(QPen(look.rowColours.at(row), 1.0));
        for (const QPointF shift : {QPointF(0.0, 0.0), QPointF(0.5, 0.5)}) {
            p.translate(shift);
            for (const formula::CurvePolyline& line : scene.rows()[row].curve) {
                paintPolyline(p, v, line);
            }
            p.translate(-shift);
        }
    }
}

// An equation's pixels in its colour; an inequality's region shaded, its
// boundary solid for ≤ and ≥, dashed for < and >.
void paintPicture(QPainter& p, const ImplicitPlot& picture, QColor colour, bool dashed)
{
    // One image pixel per picture cell, drawn at the plot's top-left corner. The shade is stored
    // premultiplied as this format needs, and the curve colour is stored as `rgba()` gives it.
    QImage image(picture.width(), picture.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QColor shade = colour;
    shade.setAlpha(kShadeAlpha);
    const QRgb curve = colour.rgba();
    const QRgb inside = shade.rgba();
    const QRgb insidePremultiplied = qPremultiply(inside);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            switch (picture.at(x, y)) {
            case PixelKind::Curve:
                // Dashes run as diagonal bands of x + y: sums 0–4 are drawn, 5–9 left blank, 10–14
                // drawn, and so on.
                if (!dashed || ((x + y) / kDashPixels) % 2 == 0) {
                    line[x] = curve;
                }
                break;
            case PixelKind::Inside: line[x] = insidePremultiplied; break;
            default: break;
            }
        }
    }
    p.drawImage(QPointF(0.0, 0.0), image);
}

void paintPictures(QPainter& p, const ExplorerScene& scene, const PlotLook& look)
{
    for (std::size_t row = 0; row < scene.rows().size(); ++row) {
        const SceneRow& r = scene.rows()[row];
        if (r.picture) {
            paintPicture(p, *r.picture, look.rowColours.at(row), r.strict);
        }
    }
}

void paintTangents(QPainter& p, const ExplorerView& v, const PlotLook& look)
{
    const ViewRect& r = v.rect();
    for (const TangentLine& t : look.tangents) {
        // A tangent whose row has no colour is skipped.
        if (t.row < 0 || t.row >= static_cast<int>(look.rowColours.size())) {
            continue;
        }
        const QColor colour = look.rowColours.at(static_cast<std::size_t>(t.row));
        p.setPen(QPen(colour, 1.5, Qt::DashLine));
        // A sloped tangent spans the view from xMin to xMax: slope 2, intercept 1 in a view from
        // −5 to 5 runs from (−5, −9) to (5, 11). A vertical one spans yMin to yMax at its x.
        const double x1 = t.vertical ? t.x : r.xMin;
        const double x2 = t.vertical ? t.x : r.xMax;
        const double y1 = t.vertical ? r.yMin : t.slope * x1 + t.intercept;
        const double y2 = t.vertical ? r.yMax : t.slope * x2 + t.intercept;
        if (!std::isfinite(y1) || !std::isfinite(y2)) {
            continue;
        }
        if (const auto inside = clipSegment({v.pixelX(x1), v.pixelY(y1), v.pixelX(x2), v.pixelY(y2)}, plotBox(v))) {
            p.drawLine(QPointF(inside->x1, inside->y1), QPointF(inside->x2, inside->y2));
        }
        const QPointF contact(v.pixelX(t.x), v.pixelY(t.y));
        // The point of contact is drawn only while its pixel coordinates stay under a million in
        // size, keeping far-off points away from the painter.
        if (std::abs(contact.x()) < 1e6 && std::abs(contact.y()) < 1e6) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(contact, 3.0, 3.0);
        }
    }
}

QColor dotColour(const KeyPoint& k, const PlotLook& look)
{
    // Intersections, which join two rows, take one dark grey; every other key point takes its
    // row's colour.
    return k.kind == KeyPointKind::Intersection ? kIntersectionColour : look.rowColours.at(k.row);
}

void paintKeyPoints(QPainter& p, const ExplorerView& v, const ExplorerScene& scene, const PlotLook& look)
{
    const std::vector<KeyPoint>& points = scene.keyPoints();
    for (const KeyPoint& k : points) {
        // Asymptotes get a dashed line the full height of the plot, drawn before any dot, so the
        // dots lie on top of it.
        if (k.kind == KeyPointKind::Asymptote) {
            p.setPen(QPen(look.rowColours.at(k.row), 1.5, Qt::DashLine));
            const double px = v.pixelX(k.x);
            p.drawLine(QPointF(px, 0.0), QPointF(px, v.heightPixels()));
        }
    }
    // Filled discs only: a white (or, when chosen, black) one under the coloured
    // one reads as an outline and costs far less than stroking one.
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto at = dotPosition(v, points[i]);
        if (!at) {
            continue;
        }
        // `highlighted` is an index into `scene.keyPoints()`, the same order this loop walks.
        const bool chosen = static_cast<int>(i) == look.highlighted;
        const double radius = chosen ? kDotRadius + 2.5 : kDotRadius;
        p.setBrush(chosen ? QColor(Qt::black) : QColor(Qt::white));
        p.drawEllipse(*at, radius + 1.5, radius + 1.5);
        p.setBrush(dotColour(points[i], look));
        p.drawEllipse(*at, radius, radius);
    }
    p.setBrush(Qt::NoBrush);
}

void paintLegend(QPainter& p, const ExplorerView& v, const ExplorerScene& scene, const PlotLook& look)
{
    const QFontMetrics metrics(p.font());
    QStringList texts;
    std::vector<int> rows;
    for (std::size_t row = 0; row < scene.rows().size(); ++row) {
        const SceneRow& r = scene.rows()[row];
        // The legend lists only rows that are shown and readable, each cut to at most 260 pixels
        // with an ellipsis.
        if (r.shown && r.readable) {
            texts << metrics.elidedText(rowName(static_cast<int>(row)) + QStringLiteral(" = ") + r.typed.trimmed(),
                                        Qt::ElideRight, 260);
            rows.push_back(static_cast<int>(row));
        }
    }
    if (rows.empty()) {
        return;
    }
    double widest = 0.0;
    for (const QString& t : texts) {
        widest = std::max(widest, double(metrics.horizontalAdvance(t)));
    }
    const double lineHeight = metrics.height() + 2.0;
    // Top right, 8 pixels from the top and from the right edge: widest text 100 in a 600-pixel
    // plot gives a box from x = 452 to 592.
    const QRectF box(v.widthPixels() - widest - 48.0, 8.0, widest + 40.0, lineHeight * rows.size() + 8.0);
    p.setPen(QPen(kGridColour.darker(130), 1.0));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = box.top() + 4.0 + lineHeight * i;
        p.setPen(QPen(look.rowColours.at(rows[i]), 3.0));
        p.drawLine(QPointF(box.left() + 6.0, y + lineHeight / 2.0), QPointF(box.left() + 26.0, y + lineHeight / 2.0));
        p.setPen(Qt::black);
        p.drawText(QRectF(box.left() + 32.0, y, widest + 4.0, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
    }
}

}  // namespace

std::optional<QPointF> dotPosition(const ExplorerView& view, const KeyPoint& point)
{
    const double px = view.pixelX(point.x);
    // An asymptote has no point of its own, so its dot goes where it meets the x axis, clamped to
    // the top or bottom edge when that axis is out of view.
    const double py = point.kind == KeyPointKind::Asymptote
                          ? std::clamp(view.pixelY(0.0), 0.0, double(view.heightPixels()))
                          : view.pixelY(point.y);
    // Written as a negated test so NaN coordinates also give no position.
    if (!(px >= 0.0 && px <= view.widthPixels() && py >= 0.0 && py <= view.heightPixels())) {
        return std::nullopt;
    }
    return QPointF(px, py);
}

// Returns the index of the nearest painted dot within `reach` pixels, or −1. Because of `<=`, the
// later index wins when two dots are equally near.
int keyPointNear(const ExplorerView& view, const std::vector<KeyPoint>& points, QPointF pixel, double reach)
{
    int nearest = -1;
    double best = reach;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (const auto at = dotPosition(view, points[i])) {
            const double d = std::hypot(at->x() - pixel.x(), at->y() - pixel.y());
            if (d <= best) {
                best = d;
                nearest = static_cast<int>(i);
            }
        }
    }
    return nearest;
}

void paintPlot(QPainter& p, const ExplorerView& view, const ExplorerScene& scene, const PlotLook& look)
{
    // Save and restore hand the caller back its painter unchanged, whatever pens, brushes and
    // hints the layers set.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0.0, 0.0, view.widthPixels(), view.heightPixels()), Qt::white);
    const std::vector<AxisTick> xs = xTicks(view, look.piTicks);
    const std::vector<AxisTick> ys = yTicks(view);
    paintGrid(p, view, xs, ys);
    paintAxes(p, view, xs, ys);
    // Pictures go under the curves so a shaded region does not tint an explicit curve drawn over
    // it.
    paintPictures(p, scene, look);
    paintCurves(p, view, scene, look);
    paintTangents(p, view, look);
    paintKeyPoints(p, view, scene, look);
    paintLegend(p, view, scene, look);
    p.restore();
}

}  // namespace molan::explorer
