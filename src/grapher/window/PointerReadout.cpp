/*
 * Shows the frame coordinates under the pointer in a label floating over the window. The
 * constructor turns on mouse tracking for the canvas and installs this object as the canvas's
 * event filter. Moves call follow, while leaving or hiding the canvas hides the label. follow
 * converts the position to twips through the canvas and to text through pointerCoordinatesText,
 * using the scale in the shared GrapherState, and hides the label while no scale is set.
 */
#include "PointerReadout.h"

#include "grapher/core/PointerCoordinates.h"

#include "ui/Canvas.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace molan::grapher {
namespace {

// The label's top-left corner stands this far right of and below the pointer.
constexpr int kOffsetPixels = 14;

const QString kName = QStringLiteral("指针处坐标");

}  // namespace

PointerReadout::PointerReadout(ui::Canvas& canvas, QWidget& window, const GrapherState& state)
    : QObject(&canvas), canvas_(canvas), window_(window), state_(state), label_(new QLabel(&window))
{
    label_->setObjectName(QStringLiteral("pointerCoordinates"));
    label_->setAccessibleName(kName);
    // Mouse events over the label pass to the widget beneath, so moving onto the label does not
    // stop the canvas's moves.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 225); color: black;"
                                         " border: 1px solid rgb(118, 118, 118); padding: 1px 3px; }"));
    label_->hide();
    // Without tracking, MouseMove only arrives while a button is held.
    canvas.setMouseTracking(true);
    canvas.installEventFilter(this);
}

void PointerReadout::dismiss() { label_->hide(); }

bool PointerReadout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &canvas_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            follow(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            dismiss();
            break;
        default:
            break;
        }
    }
    // The filter only observes, so the canvas still receives every event.
    return QObject::eventFilter(watched, event);
}

void PointerReadout::follow(QPoint canvasPosition)
{
    const QRect drawingArea = canvas_.contentsRect();
    // Points on the canvas's border lie outside contentsRect and hide the label.
    if (!state_.scale_set || !drawingArea.contains(canvasPosition)) {
        dismiss();
        return;
    }
    const QPointF twips = canvas_.twipsAt(canvasPosition);
    const QString coordinates = pointerCoordinatesText(twips.x(), twips.y(), state_.x_unit, state_.y_unit);
    label_->setText(coordinates);
    // A screen reader reads the name, so the name carries the coordinates too.
    label_->setAccessibleName(kName + QLatin1Char(' ') + coordinates);
    label_->adjustSize();
    // Beside the pointer, on its left when the right would leave the window.
    QPoint place = canvas_.mapTo(&window_, canvasPosition) + QPoint(kOffsetPixels, kOffsetPixels);
    // Example: the window is 800 wide, the pointer maps to x 700 and the label is 120 wide, so
    // place.x is 714. Since 834 > 800, it moves back by 148 to 566, and the label's right edge
    // ends 14 pixels left of the pointer.
    if (place.x() + label_->width() > window_.width()) {
        place.rx() -= label_->width() + 2 * kOffsetPixels;
    }
    label_->move(place);
    label_->show();
    // Raising keeps the label above sibling widgets added after it.
    label_->raise();
}

}  // namespace molan::grapher
