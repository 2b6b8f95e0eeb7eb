#pragma once
// A calculator window on the offscreen platform, pressed key by key with the
// faces a user reads ("5", "+", "sin", "←" …).

#include "calculator/window/JsqWindow.h"
#include "support/RecordingNavigation.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>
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

// The characters that stand for a named key, with the text that key sends.
struct KeyboardKey {
    char16_t typed;
    int key;
    const char16_t* text;
};

inline constexpr KeyboardKey kKeyboardKeys[] = {{u'\n', Qt::Key_Return, u"\r"}, {u'\b', Qt::Key_Backspace, u"\b"},
                                                {0x1b, Qt::Key_Escape, u"\x1b"},  {u'\t', Qt::Key_Tab, u"\t"},
                                                {u' ', Qt::Key_Space, u" "},       {u'↓', Qt::Key_Down, u""}};

// Characters as typed on a keyboard, each sent to the widget that
// `target()` names at that moment; "\n" stands for Enter, "\b" for Backspace,
// "\x1b" for Escape, "\t" for Tab and "↓" for the down arrow.
template <typename Target>
void typeOnKeyboard(Target target, const QString& keys)
{
    for (const QChar c : keys) {
        const auto* named = std::find_if(std::begin(kKeyboardKeys), std::end(kKeyboardKeys),
                                         [c](const KeyboardKey& key) { return key.typed == c.unicode(); });
        if (named != std::end(kKeyboardKeys)) {
            pressKey(target(), named->key, Qt::NoModifier, QString::fromUtf16(named->text));
        } else {
            pressKey(target(), 0, Qt::NoModifier, QString(c));
        }
    }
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

    // Shows the window and makes it active, as when the program starts.
    void showActive()
    {
        window_->show();
        QApplication::setActiveWindow(window_.get());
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
