#include "WheelFocus.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

namespace molan::ui {
namespace {

bool focusWithin(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

class WheelFilter final : public QObject {
public:
    explicit WheelFilter(QWidget* control) : QObject(control), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && !focusWithin(control_)) {
            // Ignored, so Qt offers the notch to the parent instead.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* control_;
};

class ZoomFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel &&
            static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Everything but the wheel: Qt would otherwise focus the control on the notch
// itself, before any filter sees it.
void takeNoFocusByWheel(QWidget* widget)
{
    constexpr int wheelOnly = Qt::WheelFocus & ~Qt::StrongFocus;
    widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~wheelOnly));
}

}  // namespace

void wheelOnlyWithFocus(QWidget* control)
{
    auto* filter = new WheelFilter(control);
    takeNoFocusByWheel(control);
    if (control->focusPolicy() == Qt::NoFocus) {
        control->setFocusPolicy(Qt::ClickFocus);
    }
    control->installEventFilter(filter);
    // The parts: a list's edit field, a scroll area's viewport and scroll bars.
    for (QWidget* part : control->findChildren<QWidget*>()) {
        // Not a list's popup: it takes the wheel whenever it is open.
        if (part->window() == control->window()) {
            takeNoFocusByWheel(part);
            part->installEventFilter(filter);
        }
    }
}

void wheelNeverZooms(QAbstractScrollArea* view)
{
    // The wheel reaches a scroll area through its viewport.
    view->viewport()->installEventFilter(new ZoomFilter(view));
}

}  // namespace molan::ui
