/*
 * Holds the rectangle of the plane drawn on a window of clamped pixel size, and converts between
 * pixels and plane coordinates through the per-pixel units. Home, resize, zoom, pan and typed
 * rectangles each build a candidate and pass it to accept. accept refuses views that are not
 * finite, too wide, too far out or too finely divided, and records why in error_. atHome_ stays
 * set until some candidate is accepted, so a resize can recompute Home for the new shape.
 */
#include "ExplorerView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace molan::explorer {
namespace {

constexpr int kSmallestSide = 1;
constexpr int kLargestSide = 100000;
// Neighbouring pixels must be this many rounding steps apart, so that the
// samples of a column and the key points between them stay distinct.
constexpr double kUlpsPerPixel = 64.0;
constexpr double kNarrowestSpan = 1e-200;

int clampedSide(int pixels) { return std::clamp(pixels, kSmallestSide, kLargestSide); }

bool finiteRect(const ViewRect& r)
{
    return std::isfinite(r.xMin) && std::isfinite(r.xMax) && std::isfinite(r.yMin) && std::isfinite(r.yMax);
}

}  // namespace

bool pixelsDistinguishable(double low, double high, int pixels)
{
    const double span = high - low;
    // Negated so that a NaN span also fails; spans below 1e-200 are refused before the per-pixel
    // test.
    if (!(span >= kNarrowestSpan) || !std::isfinite(span)) {
        return false;
    }
    const double largest = std::max(std::abs(low), std::abs(high));
    const double step = span / std::max(pixels, 1);
    // Example: 1 to 1 + 1e-12 over 1000 pixels gives steps of 1e-15, below 64 × 1 × 2.2e-16 ≈
    // 1.4e-14, so the view counts as too deep.
    return step >= kUlpsPerPixel * largest * std::numeric_limits<double>::epsilon();
}

ExplorerView::ExplorerView(int widthPixels, int heightPixels)
    : width_(clampedSide(widthPixels)), height_(clampedSide(heightPixels))
{
    home();
}

double ExplorerView::xPerPixel() const { return (rect_.xMax - rect_.xMin) / width_; }
double ExplorerView::yPerPixel() const { return (rect_.yMax - rect_.yMin) / height_; }

double ExplorerView::pixelX(double x) const { return (x - rect_.xMin) / xPerPixel(); }
double ExplorerView::pixelY(double y) const { return (rect_.yMax - y) / yPerPixel(); }
double ExplorerView::xAt(double px) const { return rect_.xMin + px * xPerPixel(); }
double ExplorerView::yAt(double py) const { return rect_.yMax - py * yPerPixel(); }

void ExplorerView::home()
{
    // Equal units: 1000 × 700 pixels give a half height of 10 × 700 / 1000 = 7.
    const double halfHeight = kHomeHalfWidth * height_ / width_;
    rect_ = {-kHomeHalfWidth, kHomeHalfWidth, -halfHeight, halfHeight};
    error_ = ViewError::None;
    atHome_ = true;
}

void ExplorerView::resize(int widthPixels, int heightPixels)
{
    const int w = clampedSide(widthPixels);
    const int h = clampedSide(heightPixels);
    // The centre and units are read before width_ and height_ change, since xPerPixel divides by
    // the old width.
    const double cx = (rect_.xMin + rect_.xMax) / 2.0;
    const double cy = (rect_.yMin + rect_.yMax) / 2.0;
    const double halfW = xPerPixel() * w / 2.0;
    const double halfH = yPerPixel() * h / 2.0;
    const ViewRect next{cx - halfW, cx + halfW, cy - halfH, cy + halfH};
    // Stored before accept, because its depth test counts the new pixels.
    width_ = w;
    height_ = h;
    if (atHome_) {
        home();
        return;
    }
    // A resize never fails: when the larger window would cross a limit, start afresh.
    if (!accept(next)) {
        home();
    }
}

bool ExplorerView::zoomAbout(double px, double py, double factor, ZoomAxes axes)
{
    if (!(factor > 0.0) || !std::isfinite(factor) || !std::isfinite(px) || !std::isfinite(py)) {
        return false;
    }
    ViewRect next = rect_;
    if (axes != ZoomAxes::YOnly) {
        const double x = xAt(px);
        const double span = (rect_.xMax - rect_.xMin) / factor;
        // The fraction px / width_ of the new span lies left of x. Example: 1000 pixels over
        // −10..10, px 250, factor 2: x = −5 and span 10, so the view becomes −7.5..2.5, and pixel
        // 250 still maps to −5.
        next.xMin = x - px / width_ * span;
        next.xMax = next.xMin + span;
    }
    if (axes != ZoomAxes::XOnly) {
        const double y = yAt(py);
        const double span = (rect_.yMax - rect_.yMin) / factor;
        next.yMax = y + py / height_ * span;
        next.yMin = next.yMax - span;
    }
    return accept(next);
}

bool ExplorerView::panByPixels(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        return false;
    }
    // Dragging right moves the rectangle left; dragging down (dy > 0) moves it up, because rows
    // grow downward.
    const double shiftX = -dx * xPerPixel();
    const double shiftY = dy * yPerPixel();
    return accept({rect_.xMin + shiftX, rect_.xMax + shiftX, rect_.yMin + shiftY, rect_.yMax + shiftY});
}

bool ExplorerView::setRect(const ViewRect& typed)
{
    // Negated so that NaN bounds count as Reversed; infinite bounds pass here and accept reports
    // them as TooFar.
    if (!(typed.xMin < typed.xMax) || !(typed.yMin < typed.yMax)) {
        error_ = ViewError::Reversed;
        return false;
    }
    return accept(typed);
}

bool ExplorerView::accept(const ViewRect& next)
{
    // The tests run in this order and the first failure names the error; a refused candidate
    // leaves rect_ and atHome_ untouched.
    if (!finiteRect(next)) {
        error_ = ViewError::TooFar;
        return false;
    }
    if (next.xMax - next.xMin > kWidestSpan || next.yMax - next.yMin > kWidestSpan) {
        error_ = ViewError::TooWide;
        return false;
    }
    const double cx = (next.xMin + next.xMax) / 2.0;
    const double cy = (next.yMin + next.yMax) / 2.0;
    if (std::abs(cx) > kFarthestCentre || std::abs(cy) > kFarthestCentre) {
        error_ = ViewError::TooFar;
        return false;
    }
    if (!pixelsDistinguishable(next.xMin, next.xMax, width_) || !pixelsDistinguishable(next.yMin, next.yMax, height_)) {
        error_ = ViewError::TooDeep;
        return false;
    }
    rect_ = next;
    error_ = ViewError::None;
    atHome_ = false;
    return true;
}

}  // namespace molan::explorer
