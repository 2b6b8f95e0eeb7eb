/*
 * Helpers that drive widgets in tests the way a user would: find a named control, click it, send
 * mouse and key events, and spin the event loop until a condition holds. Events go through
 * QApplication::sendEvent, so each handler has run before the helper returns. Only waitUntil lets
 * queued or timed work go on.
 */
#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

namespace molan::test {

void click(const QWidget* window, const QString& buttonName)
{
    auto* button = child<QAbstractButton>(window, buttonName);
    // ASSERT_* returns from this void function on failure, so a missing button is never
    // dereferenced.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString() << " is disabled";
    // Tests seldom show their window; what matters is that nothing in between hides the button.
    ASSERT_TRUE(button->isVisibleTo(button->window())) << buttonName.toStdString() << " is hidden";
    button->click();
}

void leftClick(QWidget* target)
{
    // The click lands at the centre of the widget's own rect: a 100 × 40 control gets (50, 20),
    // mapped to the screen for the global position.
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release carries NoButton as the buttons still held, since none is down once it is
    // released.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 with the character as text: widgets that read the event's text insert it,
        // whatever key it names.
        pressKey(target, 0, Qt::NoModifier, QString(c));
    }
}

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Up to 10 ms of events, then a 2 ms sleep, so timers can fire between checks.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

QRect geometryInTwips(const QWidget* control)
{
    const QRect g = control->geometry();
    // A 10 × 20 widget at (2, 3) gives (30, 45, 150, 300).
    return {g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15};
}

}  // namespace molan::test
