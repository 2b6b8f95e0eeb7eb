// Calculator key sequences: each byte presses one of the 48 keys; a byte
// 0xFF ends the keys, and the rest of the input, as UTF-8 text, is pasted
// with Ctrl+V. Then 计算.

#include "FuzzSupport.h"
#include "NullNavigation.h"
#include "RecordingDialogs.h"

#include "calculator/window/JsqWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <memory>

using namespace molan;

namespace {

constexpr std::uint8_t kPasteFollows = 0xFF;

struct Harness {
    fuzz::RecordingDialogs dialogs;
    calculator::CalculatorState state;
    calculator::DmsCycle dms;
    fuzz::NullNavigation navigation;  // no other windows: navigation keys do nothing here
    std::unique_ptr<calculator::JsqWindow> window;
    QList<QPushButton*> keys;

    Harness()
    {
        window = std::make_unique<calculator::JsqWindow>(state, dms, navigation, dialogs);
        keys = window->findChildren<QPushButton*>();
        std::sort(keys.begin(), keys.end(),
                  [](const QPushButton* a, const QPushButton* b) { return a->objectName() < b->objectName(); });
    }

    void press(const char* control) const
    {
        window->findChild<QPushButton*>(QString::fromLatin1(control))->click();
    }

    void check() const
    {
        fuzz::checkShown(window->displayText(), "calculator display");
        fuzz::checkShown(window->bufferText(), "calculator buffer");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    static Harness harness;
    harness.press("Command20");  // ↑: start from a cleared display
    harness.state.Tempstr.clear();
    harness.dialogs.messages.clear();
    std::size_t i = 0;
    for (; i < std::min<std::size_t>(size, 200) && data[i] != kPasteFollows; ++i) {
        QPushButton* key = harness.keys[data[i] % harness.keys.size()];
        if (key->objectName() == QStringLiteral("Command39")) {
            continue;  // 退出 ends the run; nothing after it can be pressed
        }
        key->click();
        harness.check();
    }
    if (i < size && data[i] == kPasteFollows) {
        QGuiApplication::clipboard()->setText(fuzz::textFrom(data + i + 1, size - i - 1));
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
        QApplication::sendEvent(harness.window.get(), &paste);
        harness.check();
    }
    harness.press("Command5");  // 计算
    harness.check();
    return 0;
}
