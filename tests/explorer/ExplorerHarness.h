/*
 * Drives a real ExplorerWindow in tests by sending the key, wheel, mouse and accessibility events
 * a user's actions produce. The fixture builds the window with scripted dialogs and an optional
 * first row, sizes it to 1180 by 720, shows and activates it, waits until it is active, and
 * deletes it at teardown. Helpers find controls by object name and read their text. eventually
 * pumps the event loop until a condition holds or five seconds pass, for outcomes that settle only
 * after queued events run.
 */
#pragma once
// An explorer window on the offscreen platform, shown at a known size, with
// helpers that act on it as a person does: typing into a row, wheel and
// mouse on the plot, keys, accessibility actions.

#include "explorer/window/ExplorerWindow.h"
#include "explorer/window/PlotWidget.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace molan::explorer::test {

// Accessibility presses click a button a moment later; wait for the outcome
// (at most a few seconds, for a machine under load).
template <typename Condition>
bool eventually(Condition condition)
{
    // Pumps events in slices of up to 20 ms for at most 5000 ms.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The condition is checked once more, so a success reached on the last pass still counts.
    return condition();
}

using molan::test::child;

class ExplorerWindowTest : public ::testing::Test {
protected:
    // dialogs is declared before window, so it is already constructed when the window receives it.
    explicit ExplorerWindowTest(const QString& firstRow = QString()) : window(new ExplorerWindow(dialogs, firstRow))
    {
        window->resize(1180, 720);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        // EXPECT rather than ASSERT, since gtest allows only non-fatal checks in a constructor.
        EXPECT_TRUE(eventually([this] { return window->isActiveWindow(); }));
    }
    // The window is deleted in the destructor body, before the dialogs member it refers to is
    // destroyed.
    ~ExplorerWindowTest() override { delete window; }

    PlotWidget* plot() const { return window->plot(); }
    const ExplorerView& view() const { return plot()->view(); }
    // Rows are found by the object names function1, function2 and so on; reading<n> and keyPoints
    // follow the same scheme.
    QLineEdit* row(int n) const { return child<QLineEdit>(window, QStringLiteral("function%1").arg(n)); }
    QString reading(int n) const { return child<QLabel>(window, QStringLiteral("reading%1").arg(n))->text(); }
    QListWidget* list() const { return child<QListWidget>(window, QStringLiteral("keyPoints")); }
    QStringList listed() const
    {
        QStringList items;
        for (int i = 0; i < list()->count(); ++i) {
            items << list()->item(i)->text();
        }
        return items;
    }
    QString label(const char* name) const { return child<QLabel>(window, QLatin1String(name))->text(); }

    // Types into the row's box with key events, after selecting what it held.
    void type(int n, const QString& text)
    {
        QLineEdit* box = row(n);
        box->setFocus();
        // Selecting everything first makes Delete clear the box, so the typed text replaces the
        // old row instead of adding to it.
        box->selectAll();
        molan::test::pressKey(box, Qt::Key_Delete);
        // Typing goes to whichever widget holds the focus after setFocus.
        molan::test::typeText(QApplication::focusWidget(), text);
    }

    void wheel(QPointF at, int notches, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // One notch is 120 units of angle delta, the standard step of a wheel; positive notches
        // scroll up. The pixel delta is left empty.
        QWheelEvent event(at, plot()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, mods,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot(), &event);
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The event carries both the local and the global position, mapped through the plot.
        QMouseEvent event(type, at, plot()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(plot(), &event);
    }
    void hover(QPointF at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void clickAt(QPoint at)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPoint from, QPoint to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move at the midpoint with the button held comes between press and release, so the plot
        // sees a drag and not a click.
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // A key to whatever has the focus.
    static void key(int code, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString())
    {
        molan::test::pressKey(QApplication::focusWidget(), code, mods, text);
    }
    void keyToPlot(int code, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        plot()->setFocus();
        key(code, mods);
    }

    static void press(QWidget* control, const QString& action)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        // ASSERT in a void helper only returns from press; the calling test goes on without the
        // action.
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        // The action is named by a string such as QAccessibleActionInterface::pressAction(); a
        // press clicks a moment later, so callers wait with eventually.
        face->actionInterface()->doAction(action);
    }

    molan::test::ScriptedDialogs dialogs;
    ExplorerWindow* window;
};

}  // namespace molan::explorer::test
