#pragma once
// A calculator window on the offscreen platform, pressed key by key with the
// faces a user reads ("5", "+", "sin", "←" …).

#include "calculator/JsqWindow.h"
#include "support/RecordingNavigation.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"

#include <QStringList>

#include <map>
#include <memory>

namespace molan::test {

inline QString keyControl(const QString& face)
{
    static const std::map<QString, QString> controls{
        {"(-)", "Command36"}, {"0", "Command1"},     {".", "Command2"},      {"1", "Command10"},
        {"2", "Command9"},    {"3", "Command8"},     {"4", "Command11"},     {"5", "Command12"},
        {"6", "Command13"},   {"7", "Command16"},    {"8", "Command17"},     {"9", "Command18"},
        {"+", "Command7"},    {"-", "Command6"},     {"×", "Command14"},     {"÷", "Command15"},
        {"^", "Command21"},   {"√", "Command46"},    {"(", "Command24"},     {")", "Command25"},
        {"[", "Command44"},   {"]", "Command42"},    {"{", "Command43"},     {"}", "Command41"},
        {"sin", "Command28"}, {"cos", "Command29"},  {"tan", "Command30"},   {"arcsin", "Command33"},
        {"arccos", "Command34"}, {"arctan", "Command35"}, {"∏", "Command26"}, {"e", "Command27"},
        {"ln", "Command22"},  {"log", "Command3"},   {"nCr", "kongge"},      {"nAr", "comands"},
        {"。,,,", "Command32"}, {"！", "Command37"},  {"↓", "Command45"},     {"→", "comand23"},
        {"←", "Command19"},   {"↑", "Command20"},    {"帮助", "Command40"},  {"计算", "Command5"}};
    const auto found = controls.find(face);
    EXPECT_NE(found, controls.end()) << "no key " << face.toStdString();
    return found == controls.end() ? QString() : found->second;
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
