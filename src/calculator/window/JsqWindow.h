#pragma once
// JSQ (计算器), the calculator window: the display Label1 over a keypad of 48
// keys. The display text D belongs to the controls (gone when the window
// closes); the buffer Tempstr belongs to CalculatorState, which outlives the
// window.

#include "calculator/core/CalculatorError.h"
#include "calculator/core/CalculatorState.h"
#include "DisplayLabel.h"
#include "calculator/core/ExactResult.h"
#include "calculator/core/KeyEditing.h"
#include "calculator/core/KeyboardTyping.h"
#include "KeypadKey.h"
#include "ui/ToolWindow.h"

#include <span>
#include <vector>

class QKeyEvent;
class QLabel;

namespace molan {
class Dialogs;
class Navigation;
}  // namespace molan

namespace molan::calculator {

class JsqWindow final : public ToolWindow {
    Q_OBJECT
public:
    JsqWindow(CalculatorState& state, DmsCycle& dms, Navigation& navigation, Dialogs& dialogs);

    const QString& displayText() const { return display_; }
    const QString& bufferText() const { return state_.Tempstr; }

    // The keypad's keys in reading order, without their handlers.
    static std::vector<KeypadKey> keypadKeys();
    // Their keyboard forms, in the same order.
    static std::vector<KeyboardForm> keyboardForms();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Handler = void (JsqWindow::*)();
    struct KeyRow {
        KeypadKey key;
        Handler handler;
    };
    // The key table (JsqKeypad.cpp): one row per key, read by the layout, the
    // keyboard and the tooltips.
    static std::span<const KeyRow> keyRows();

    // Layout (JsqLayout.cpp)
    void buildDisplay();
    void buildKeypad();
    void buildExactValueLine();
    void setDisplay(const QString& display);

    // Keyboard (JsqKeyboard.cpp)
    void installKeyboard();
    bool pressKeyFor(QObject* focused, const QKeyEvent& event);
    bool pressNamedKey(QObject* focused, NamedKey named);
    bool typeCharacters(const QString& typed);
    bool typeExponent(QChar typed);
    void settleExponent();
    void pressKey(std::size_t index);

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

    // Digits, point and sign (JsqKeyHandlers.cpp)
    void Command36_Click();
    void Command1_Click();
    void Command2_Click();
    void Command10_Click();
    void Command9_Click();
    void Command8_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    // Operators
    void Command7_Click();
    void Command6_Click();
    void Command14_Click();
    void Command15_Click();
    void Command21_Click();
    void Command46_Click();
    // Opening brackets
    void Command24_Click();
    void Command44_Click();
    void Command43_Click();
    // Functions and constants
    void Command28_Click();
    void Command29_Click();
    void Command30_Click();
    void Command33_Click();
    void Command34_Click();
    void Command35_Click();
    void Command26_Click();
    void Command27_Click();
    void Command22_Click();
    void Command3_Click();
    void kongge_Click();
    void comands_Click();
    // Marks and editing
    void Command32_Click();
    void Command37_Click();
    void Command45_Click();
    void comand23_Click();
    void Command19_Click();
    void Command20_Click();
    // Navigation and help
    void Command39_Click();
    void Command38_Click();
    void Command31_Click();
    void Command4_Click();
    void Command40_Click();
    void append(const QString& displayPart, const QString& bufferPart, KeyStart start = KeyStart::Other);
    void appendDigit(const QString& digit);
    void appendConstant(const QString& shown, double value);
    void setTexts(const DisplayAndBuffer& texts);
    void rememberForUndo();
    void undo();
    DisplayAndBuffer texts() const { return {display_, state_.Tempstr}; }

    // Evaluation: 计算 and the closing brackets (JsqEvaluation.cpp)
    void Command5_Click();
    void Command25_Click();
    void Command42_Click();
    void Command41_Click();
    void closeBracket(const QString& closingCharacter);
    void showMessages(const CalculatorErrors& errors);

    CalculatorState& state_;
    DmsCycle& dms_;
    Navigation& navigation_;
    Dialogs& dialogs_;
    KeyboardTyping typing_;
    QString display_;  // D, exactly as built (line breaks are CR LF)
    // The last key ended a value (∏, e, a closing bracket): a digit now would
    // glue a second number onto it.
    bool valueJustClosed_ = false;
    // An E typed after a number: the exponent stays as typed ("1E-") until a
    // key that is not part of it writes it out in plain digits ("0.1").
    bool typingExponent_ = false;
    // While a paste types its keys, the display is shown once at the end:
    // laying out a long text at every key would take time in its square.
    bool holdingDisplay_ = false;
    // What ← and ↑ took away, latest last, while nothing has been written
    // since: Ctrl+Z brings it back.
    struct Undone {
        DisplayAndBuffer texts;
        bool valueJustClosed;
    };
    std::vector<Undone> undo_;
    // Messages a paste raised, shown once the display shows the pasted text.
    CalculatorErrors heldMessages_;
    DisplayLabel* Label1 = nullptr;
    // The line under the display where 精确值 answers; empty until asked.
    static constexpr double kExactValuePoints = 9;
    QLabel* exactValue_ = nullptr;
    LatestExactResult exactResult_;
};

}  // namespace molan::calculator
