#pragma once
// A calculator window on the offscreen platform, pressed key by key with the
// faces a user reads ("5", "+", "sin", "←" …).

#include "calculator/JsqWindow.h"
#include "support/RecordingNavigation.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"

#include <QStringList>

#include <memory>

namespace molan::test {

// The control of the key whose caption reads `face` (blanks aside): "5",
// "(", "·", "sin", "←" …
inline QString keyControl(const QString& face)
{
    for (const calculator::KeypadKey& key : calculator::JsqWindow::keypadKeys()) {
        if (QString::fromUtf16(key.caption).trimmed() == face) {
            return QString::fromUtf16(key.control);
        }
    }
    ADD_FAILURE() << "no key " << face.toStdString();
    return {};
}

class Keypad {
public:
    Keypad() : window_(std::make_unique<calculator::JsqWindow>(state_, dms_, navigation_, dialogs_)) {}

    // Keys separated by single blanks: "5 + ← 3".
    void press(const QString& keys)
    {
        for (const QString& face : keys.split(u' ', Qt::SkipEmptyParts)) {
            click(window_.get(), keyControl(face));
        }
    }

    const QString& display() const { return window_->displayText(); }
    const QString& buffer() const { return window_->bufferText(); }
    calculator::JsqWindow& window() { return *window_; }
    ScriptedDialogs& dialogs() { return dialogs_; }
    calculator::DmsCycle& dms() { return dms_; }

private:
    ScriptedDialogs dialogs_;
    calculator::CalculatorState state_;
    calculator::DmsCycle dms_;
    RecordingNavigation navigation_;
    std::unique_ptr<calculator::JsqWindow> window_;
};

}  // namespace molan::test
