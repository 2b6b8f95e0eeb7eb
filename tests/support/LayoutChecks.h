#pragma once

// What every window's layout must guarantee, checked the same way for each:
// the checks return the names that break a guarantee, so a test states its
// own exceptions and expects an empty list.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

namespace molan::test {

// Named controls of ours, without the parts Qt builds inside them (qt_…).
bool isOurs(const QWidget* control);
QList<QWidget*> ourControls(const QWidget& window);

// Controls whose rectangle leaves their parent or the window, except those
// named in `mayStickOut`.
QStringList controlsOutsideTheirParentOrWindow(const QWidget& window, const QList<QWidget*>& controls,
                                               const QStringList& mayStickOut = {});

// Inputs for which a screen reader hears no name (blank counts as none).
QStringList inputsWithoutAnAccessibleName(const QList<QWidget*>& inputs);

using ControlPair = std::pair<QString, QString>;

// "first over second" for each pair of controls whose places in the window
// overlap; a documented pair (in either order) may overlap, and an overlap
// no wider than `touchingWidth` pixels counts as touching.
QStringList overlappingPairs(const QWidget& window, const QList<QWidget*>& controls,
                             const QList<ControlPair>& mayOverlap = {}, int touchingWidth = 0);

}  // namespace molan::test
