/*
 * Wraps one converter window together with the dialogs and state it is built on, and finds its
 * controls by object name. Option1_n and Option2_n are the source and target options for base
 * index n, Text1 is the input and Text2 the output.
 */
#pragma once
// A converter window on the offscreen platform, driven with real key and
// mouse events and read through its named controls.

#include "radix/window/ShsqWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"

#include <QLineEdit>

#include <memory>

namespace molan::test {

class Converter {
public:
    // dialogs_ and state_ are declared before window_, so both exist before the window takes them
    // and outlive it when the Converter is destroyed.
    Converter() : window_(std::make_unique<radix::ShsqWindow>(state_, dialogs_)) {}

    void chooseSource(int index) { click(window_.get(), QStringLiteral("Option1_%1").arg(index)); }
    void chooseTarget(int index) { click(window_.get(), QStringLiteral("Option2_%1").arg(index)); }
    void type(const QString& text) { typeText(input(), text); }

    QLineEdit* input() const { return child<QLineEdit>(window_.get(), QStringLiteral("Text1")); }
    QLineEdit* output() const { return child<QLineEdit>(window_.get(), QStringLiteral("Text2")); }
    QWidget* control(const QString& name) const { return child<QWidget>(window_.get(), name); }

    radix::ShsqWindow& window() { return *window_; }
    radix::ConverterState& state() { return state_; }
    ScriptedDialogs& dialogs() { return dialogs_; }

private:
    ScriptedDialogs dialogs_;
    radix::ConverterState state_;
    std::unique_ptr<radix::ShsqWindow> window_;
};

}  // namespace molan::test
