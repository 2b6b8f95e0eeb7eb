#pragma once
// ShSQ: the base converter window. A source and a target group of base
// options, the input box that converts on every change, the read-only output
// box, and a photograph with its caption; a click on either shows the sketch.
// Every control's object name, place and accessible name stand in one table
// (ShsqLayout.cpp), reached by role.

#include "ConverterState.h"
#include "ui/ToolWindow.h"

#include <array>
#include <functional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace molan {
class Dialogs;
}

namespace molan::radix {

class ShsqWindow final : public ToolWindow {
    Q_OBJECT
public:
    // Conversion failures show in the output box, so the converter opens no
    // dialog; it takes the seam like the other windows.
    ShsqWindow(ConverterState& state, Dialogs& dialogs);

    // Key presses and focus of the input box, drops on the option frames.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kBaseCount = 4;
    using OptionRow = std::array<QRadioButton*, kBaseCount>;

    void startWithDefaultBases();
    void chooseSourceBase(int index);
    void chooseTargetBase(int index);
    void selectInputOnFocus();
    void onInputChanged();

    void buildSourceGroup();
    void buildTargetGroup();
    void buildBoxes();
    void buildPictures();
    void connectOption(QRadioButton* option, const std::function<void()>& handler);
    OptionRow buildOptionRow(QGroupBox* frame, bool source, BaseIndex checked, void (ShsqWindow::*handler)(int));

    // True when the key is to be discarded before it reaches the input box.
    bool refusesKey(const QKeyEvent& key) const;
    bool typeAsciiTwins(const QKeyEvent& key);
    bool acceptDropOnFrame(QEvent* event);
    // Sets the input only when the text really differs, as a change
    // notification would: an equal text must not run the change handling again.
    void setInput(const QString& text);
    void focusInput();
    void showConversionOf(const QString& text);
    void showSketch(bool shown);

    ConverterState& state_;
    QGroupBox* sourceFrame_ = nullptr;  // the source base options
    QGroupBox* targetFrame_ = nullptr;  // the target base options
    OptionRow sourceOptions_{};         // indexed by BaseIndex
    OptionRow targetOptions_{};         // indexed by BaseIndex
    QLineEdit* input_ = nullptr;        // the number typed, in the source base
    QLineEdit* output_ = nullptr;       // the number converted, read-only
    QLabel* photo_ = nullptr;           // the photograph beside the boxes
    QLabel* caption_ = nullptr;         // the caption under it
    QLabel* sketch_ = nullptr;          // the sketch over the whole window, hidden at first
    bool pressedOptionWasChosen_ = false;
};

}  // namespace molan::radix
