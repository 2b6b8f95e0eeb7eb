#pragma once
// JSQ (计算器), the calculator window: the display Label1 over a keypad of 48
// keys, showing a CalculatorSession. The session, with the display text D,
// lives as long as the window; the expression buffer belongs to CalculatorState,
// which outlives the window.

#include "calculator/core/CalculatorSession.h"
#include "DisplayLabel.h"
#include "KeypadKey.h"
#include "ui/ToolWindow.h"

#include <array>
#include <span>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace molan {
class Dialogs;
class Navigation;
}  // namespace molan

namespace molan::calculator {

class JsqWindow final : public ToolWindow {
    Q_OBJECT
public:
    JsqWindow(CalculatorState& state, DmsCycle& dms, Navigation& navigation, Dialogs& dialogs);

    const QString& displayText() const { return session_.display(); }
    const QString& bufferText() const { return session_.buffer(); }

    // The keypad's keys in reading order.
    static std::vector<KeypadKey> keypadKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The key table (JsqKeypad.cpp): one row per key, read by the layout and
    // the tooltips.
    static std::span<const KeypadKey> keyRows();

    // Layout (JsqLayout.cpp)
    void buildDisplay();
    void buildKeypad();
    void buildExactValueLine();

    // Keyboard (JsqKeyboard.cpp)
    void installKeyboard();
    bool pressKeyFor(QObject* focused, const QKeyEvent& event);
    bool pressNamedKey(QObject* focused, NamedKey named);

    // Clipboard and the display's menu (JsqClipboard.cpp)
    void installClipboard();
    bool handleClipboardKey(const QKeyEvent& event);
    void copyFromDisplay();
    void pasteIntoKeypad();
    void showDisplayMenu(const QPoint& position);

    // 精确值, the exact value of the latest result (JsqExactValue.cpp)
    bool handleExactValueKey(const QKeyEvent& event);
    void showExactValue();
    void clearExactValue();

    // What the session did, shown (JsqSession.cpp)
    enum class MessagesShown { BeforeDisplay, AfterDisplay };
    void pressKey(Key key);
    void showSession(MessagesShown messages = MessagesShown::BeforeDisplay);
    void showDisplay();

    Navigation& navigation_;
    Dialogs& dialogs_;
    CalculatorSession session_;
    // The session's display writes the label shows.
    unsigned shownWrites_ = 0;
    // The keypad's buttons, by the session key each presses.
    std::array<QPushButton*, kKeyCount> keys_{};
    DisplayLabel* displayLabel_ = nullptr;
    // The line under the display where 精确值 answers; empty until asked.
    static constexpr double kExactValuePoints = 9;
    QLabel* exactValue_ = nullptr;
};

}  // namespace molan::calculator
