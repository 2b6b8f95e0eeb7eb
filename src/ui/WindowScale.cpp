#include "WindowScale.h"

#include "FitText.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace molan::ui {
namespace {

const char* const kScaleProperty = "molanWindowScale";

int scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

// Edges are scaled rather than sizes, so controls that touched still touch.
QRect scaledRect(const QRect& rect, double factor)
{
    const int left = scaled(rect.left(), factor);
    const int top = scaled(rect.top(), factor);
    return QRect(left, top, scaled(rect.left() + rect.width(), factor) - left,
                 scaled(rect.top() + rect.height(), factor) - top);
}

// Controls that place their own parts (a text box's viewport, a list's
// edit line) are scaled as a whole; their parts follow them.
bool placesItsOwnParts(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr;
}

void collectPlacedControls(QWidget* parent, std::vector<QWidget*>& controls)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;  // menus and dialogs size themselves
        }
        controls.push_back(widget);
        if (!placesItsOwnParts(widget)) {
            collectPlacedControls(widget, controls);
        }
    }
}

// A style sheet fixes the font a control inherited as if it were its own.
bool hasOwnFontSize(const QWidget* widget)
{
    return (widget->testAttribute(Qt::WA_SetFont) && (widget->font().resolveMask() & QFont::SizeResolved) != 0) ||
           !widget->styleSheet().isEmpty();
}

QFont scaledFont(QFont font, double factor)
{
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    }
    return font;
}

QSize scaledLimit(const QSize& limit, double factor)
{
    return {limit.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(limit.width(), factor),
            limit.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(limit.height(), factor)};
}

}  // namespace

double fitFactor(QSize client, QSize room)
{
    if (client.isEmpty() || room.isEmpty()) {
        return 1.0;
    }
    const double across = static_cast<double>(room.width() - kWindowFrameAllowance.width()) / client.width();
    const double down = static_cast<double>(room.height() - kWindowFrameAllowance.height()) / client.height();
    return std::clamp(std::min(across, down), kSmallestScale, 1.0);
}

void scaleWindow(QWidget* window, double factor)
{
    if (factor == windowScale(window) || factor <= 0.0) {
        return;
    }
    std::vector<QWidget*> controls;
    collectPlacedControls(window, controls);
    // Every place and font is read before any is changed: a frame's font or
    // size change must not reach its controls twice.
    struct Before {
        QWidget* control;
        QRect geometry;
        QSize minimum;
        QSize maximum;
        bool ownFont;
        QFont font;
    };
    std::vector<Before> before;
    before.reserve(controls.size());
    for (QWidget* control : controls) {
        before.push_back({control, control->geometry(), control->minimumSize(), control->maximumSize(),
                          hasOwnFontSize(control), control->font()});
    }
    window->setProperty(kScaleProperty, factor);
    window->setFixedSize(scaledLimit(window->size(), factor));
    window->setFont(scaledFont(window->font(), factor));
    for (const Before& control : before) {
        control.control->setMinimumSize(scaledLimit(control.minimum, factor));
        control.control->setMaximumSize(scaledLimit(control.maximum, factor));
        control.control->setGeometry(scaledRect(control.geometry, factor));
        if (control.ownFont) {
            control.control->setFont(scaledFont(control.font, factor));
        }
        auto* label = qobject_cast<QLabel*>(control.control);
        if (label == nullptr) {
            continue;
        }
        // A picture drawn for the old box is stretched to the new one.
        if (!label->pixmap().isNull()) {
            label->setScaledContents(true);
        }
        // A font fitted to the old box is fitted again: rounding may have
        // made the scaled one a pixel too large.
        if (const QVariant points = label->property(kFittedPointsProperty); points.isValid()) {
            fitFontToLabel(label, points.toDouble() * factor);
        }
    }
}

double windowScale(const QWidget* widget)
{
    const QVariant scale = widget->window()->property(kScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

}  // namespace molan::ui
