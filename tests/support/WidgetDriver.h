#pragma once
// Finding controls by their names and pressing them, for window tests.

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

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

// Types text into the focused-by-us widget with real key events.
void typeText(QWidget* target, const QString& text);

// The control's place in twips at 15 twips per pixel.
QRect geometryInTwips(const QWidget* control);

}  // namespace molan::test
