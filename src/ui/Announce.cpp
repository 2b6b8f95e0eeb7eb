/*
 * Each function builds one Qt accessibility event on the stack and hands it to QAccessible at
 * once, so a screen reader hears the changed text.
 */
#include "Announce.h"

#include <QAccessible>
#include <QWidget>

namespace molan::ui {

void announceInsertedText(QWidget* control, int position, const QString& inserted)
{
    QAccessibleTextInsertEvent event(control, position, inserted);
    QAccessible::updateAccessibility(&event);
}

void announceReplacedText(QWidget* control, const QString& before, const QString& after)
{
    // Position 0 with the old and new text marks a change that replaces the text from its start.
    QAccessibleTextUpdateEvent event(control, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

}  // namespace molan::ui
