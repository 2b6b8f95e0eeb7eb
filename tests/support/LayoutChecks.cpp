/*
 * Layout checks walk a window's own named controls and return the names that break a rule. An
 * empty result means the window passes. Positions are compared in window coordinates, by mapping
 * each control's top-left corner into the window. Pairs may be exempted in either order. Controls
 * of separately shown windows owned by this one are left out.
 */
#include "support/LayoutChecks.h"

#include <QAccessible>
#include <QWidget>

namespace molan::test {
namespace {

QRect placeInWindow(const QWidget& window, const QWidget* control)
{
    // Mapping only the origin keeps the control's size, giving its rectangle in the window's
    // coordinates.
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

bool documentedPair(const QList<ControlPair>& mayOverlap, const QString& first, const QString& second)
{
    // Both orders are tried, so a documented pair need not match the order of the controls list.
    return mayOverlap.contains(ControlPair{first, second}) || mayOverlap.contains(ControlPair{second, first});
}

}  // namespace

bool isOurs(const QWidget* control)
{
    // Unnamed widgets and Qt's internal qt_ parts are excluded.
    return !control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_"));
}

QList<QWidget*> ourControls(const QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // The controls of this window, not those of a small window it owns.
        if (isOurs(control) && control->window() == &window) {
            controls << control;
        }
    }
    return controls;
}

QStringList controlsOutsideTheirParentOrWindow(const QWidget& window, const QList<QWidget*>& controls,
                                               const QStringList& mayStickOut)
{
    QStringList outside;
    for (const QWidget* control : controls) {
        if (mayStickOut.contains(control->objectName())) {
            continue;
        }
        // Geometry is in parent coordinates, so it is compared with the parent's own rect.
        // Controls found as descendants always have a parent widget.
        const bool inParent = control->parentWidget()->rect().contains(control->geometry());
        const bool inWindow = window.rect().contains(placeInWindow(window, control));
        if (!inParent || !inWindow) {
            outside << control->objectName();
        }
    }
    return outside;
}

QStringList inputsWithoutAnAccessibleName(const QList<QWidget*>& inputs)
{
    QStringList unnamed;
    for (QWidget* input : inputs) {
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
        // A missing interface and a name of only whitespace both count as unnamed.
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << input->objectName();
        }
    }
    return unnamed;
}

QStringList overlappingPairs(const QWidget& window, const QList<QWidget*>& controls,
                             const QList<ControlPair>& mayOverlap, int touchingWidth)
{
    QStringList pairs;
    // j starts after i, so each unordered pair is tested once and named in list order.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QString first = controls[i]->objectName();
            const QString second = controls[j]->objectName();
            const QRect overlap =
                placeInWindow(window, controls[i]).intersected(placeInWindow(window, controls[j]));
            // Only the width is tolerated. With touchingWidth 1, a 1-pixel-wide overlap passes and
            // a 2-pixel-wide one is reported, even if it is one row tall.
            if (!overlap.isEmpty() && overlap.width() > touchingWidth && !documentedPair(mayOverlap, first, second)) {
                pairs << first + QStringLiteral(" over ") + second;
            }
        }
    }
    return pairs;
}

}  // namespace molan::test
