#pragma once
// Finding controls by their names and pressing them, for window tests.

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace molan::test {

// The child named `name`; fails the test (and returns nullptr) when missing.
template <typename Control = QWidget>
Control* child(const QWidget* window, const QString& name)
{
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << "no control named " << name.toStdString();
    return control;
}

// Clicks the named button as a user would (it must be enabled and visible).
void click(const QWidget* window, const QString& buttonName);

// A left mouse click in the middle of any control (a label, a picture).
void leftClick(QWidget* target);

// One key as a keyboard sends it: press, then release.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());

// Types text into the widget with real key events, one character a key.
void typeText(QWidget* target, const QString& text);

// Runs the event loop until `condition` holds, for at most five seconds;
// whether it held. For what Qt finishes on a timer, as a button's animated press.
bool waitUntil(const std::function<bool()>& condition);

// The control's place in twips at 15 twips per pixel.
QRect geometryInTwips(const QWidget* control);

}  // namespace molan::test
