/*
 * Turns mouse, wheel and keyboard input into changes of the widget's own ExplorerView and paints
 * through paintPlot with the scene and look it holds by reference. Every change goes through
 * changed(), which always emits viewChanged and repaints only when the view accepted the change. A
 * left press records dragFrom_; once the pointer wanders past kClickSlack, each move pans and
 * re-anchors, and a release without a drag becomes a key-point click. Each move also reports the
 * plane point and the hovered key point, and leaving the widget reports neither.
 */
#include "PlotWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace molan::explorer {
namespace {

constexpr double kPanFraction = 0.1;  // of the plot, per arrow key
// Units of angleDelta per ordinary wheel notch; Qt reports eighths of a degree, so a 15° notch
// gives 120.
constexpr int kNotch = 120;
constexpr double kClickSlack = 3.0;   // pixels a click may wander before it is a drag

}  // namespace

PlotWidget::PlotWidget(const ExplorerScene& scene, const PlotLook& look, QWidget* parent)
    : QWidget(parent), scene_(scene), look_(look)
{
    setObjectName(QStringLiteral("plot"));
    setAccessibleName(QStringLiteral("函数图像"));
    setFocusPolicy(Qt::StrongFocus);
    // Without mouse tracking, mouseMoveEvent would only fire with a button held, and hover and
    // coordinates would stop updating.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setCursor(Qt::CrossCursor);
}

void PlotWidget::changed(bool accepted)
{
    // A refused change still reports, so the status line can say why.
    emit viewChanged();
    if (accepted) {
        update();
    }
}

bool PlotWidget::setView(const ViewRect& typed)
{
    const bool accepted = view_.setRect(typed);
    changed(accepted);
    return accepted;
}

void PlotWidget::zoomAtCentre(double factor, ZoomAxes axes)
{
    changed(view_.zoomAbout(width() / 2.0, height() / 2.0, factor, axes));
}

void PlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPlot(painter, view_, scene_, look_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2.0));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void PlotWidget::resizeEvent(QResizeEvent*)
{
    // A resize always counts as accepted, so the plot repaints at its new size even though resize
    // reports nothing.
    view_.resize(width(), height());
    changed(true);
}

void PlotWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // A purely horizontal wheel or tilt still zooms, using its x delta.
    const int notches = delta.y() != 0 ? delta.y() : delta.x();
    if (notches == 0) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    ZoomAxes axes = ZoomAxes::Both;
    if (mods & Qt::ControlModifier) {
        // Ctrl alone zooms x only; Ctrl+Shift zooms y only.
        axes = (mods & Qt::ShiftModifier) ? ZoomAxes::YOnly : ZoomAxes::XOnly;
    }
    // The factor scales with the delta, so fine-grained wheels zoom smoothly: 120 gives 1.25, −120
    // gives 0.8, and 60 gives √1.25 ≈ 1.118.
    const double factor = std::pow(kZoomStep, double(notches) / kNotch);
    const QPointF at = event->position();
    changed(view_.zoomAbout(at.x(), at.y(), factor, axes));
    event->accept();
}

void PlotWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        dragged_ = false;
        setFocus(Qt::MouseFocusReason);
    }
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF step = at - *dragFrom_;
        // Once dragged_ is set, every later move pans, however small. Re-anchoring dragFrom_ keeps
        // each pan to the step since the last event. For a press at (100,100), a move to (102,102)
        // is 2.83 px and does nothing; a move to (103,103) is 4.24 px and pans by (3,3).
        if (dragged_ || std::hypot(step.x(), step.y()) > kClickSlack) {
            dragged_ = true;
            dragFrom_ = at;
            changed(view_.panByPixels(step.x(), step.y()));
        }
    }
    // Reported on every move, during a drag too, and taken from the view after any pan.
    emit pointerMoved(QPointF(view_.xAt(at.x()), view_.yAt(at.y())));
    emit keyPointHovered(keyPointNear(view_, scene_.keyPoints(), at));
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press and release that never exceeded kClickSlack is a click; the index sent may be -1
        // when no dot is in reach.
        if (!dragged_) {
            emit keyPointClicked(keyPointNear(view_, scene_.keyPoints(), event->position()));
        }
        dragFrom_.reset();
        dragged_ = false;
    }
}

void PlotWidget::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Arrows pan a tenth of the plot: 64 px on a 640 px wide widget. Their signs match a drag, so
    // Left acts like dragging the plot rightward.
    const double panX = width() * kPanFraction;
    const double panY = height() * kPanFraction;
    switch (event->key()) {
    case Qt::Key_Left: changed(view_.panByPixels(panX, 0.0)); break;
    case Qt::Key_Right: changed(view_.panByPixels(-panX, 0.0)); break;
    case Qt::Key_Up: changed(view_.panByPixels(0.0, panY)); break;
    case Qt::Key_Down: changed(view_.panByPixels(0.0, -panY)); break;
    case Qt::Key_Plus:
    // + shares a key with = and − with _, so both are accepted with or without Shift. Ctrl narrows
    // the zoom to x; the keyboard has no y-only zoom.
    case Qt::Key_Equal: zoomAtCentre(kZoomStep, ctrl ? ZoomAxes::XOnly : ZoomAxes::Both); break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: zoomAtCentre(1.0 / kZoomStep, ctrl ? ZoomAxes::XOnly : ZoomAxes::Both); break;
    case Qt::Key_Home:
        view_.home();
        changed(true);
        break;
    // Other keys go to QWidget and return early, so they are not marked accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void PlotWidget::leaveEvent(QEvent*)
{
    emit pointerMoved(std::nullopt);
    emit keyPointHovered(-1);
}

}  // namespace molan::explorer
