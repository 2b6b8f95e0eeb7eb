/*
 * Turns a left-button release inside a widget into a call of a handler, using a filter object that
 * is a child of the widget, so the filter and its handler are deleted with it.
 */
#include "Clicks.h"

#include <QMouseEvent>
#include <QWidget>

namespace molan::ui {
namespace {

class ClickFilter final : public QObject {
public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release must land inside the control, so a press dragged off before release is
            // no click; a click is consumed and goes no further.
            if (mouse->button() == Qt::LeftButton && control_->rect().contains(mouse->position().toPoint())) {
                handler_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* control_;
    std::function<void()> handler_;
};

}  // namespace

void onClick(QWidget* control, std::function<void()> handler)
{
    control->installEventFilter(new ClickFilter(control, std::move(handler)));
}

}  // namespace molan::ui
