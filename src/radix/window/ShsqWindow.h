#pragma once
// ShSQ: the base converter window. A source and a target group of base
// options (Option1(k) in Frame1(0), Option2(k) in Frame1(1)), the input Text1
// that converts on every change, the read-only output Text2, and a photograph
// Picture1 with its caption Label2; a click on either shows the sketch Picture2.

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

    // Key presses and focus of Text1, drops on the option frames.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kBaseCount = 4;
    using OptionRow = std::array<QRadioButton*, kBaseCount>;

    void Form_Load();
    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void Text1_GotFocus();
    void Text1_Change();
    void Label2_Click();
    void Picture1_Click();
    void Picture2_Click();
    void Frame1_DragDrop(int Index);

    void buildSourceGroup();
    void buildTargetGroup();
    void buildBoxes();
    void buildPictures();
    void connectOption(QRadioButton* option, const std::function<void()>& handler);
    OptionRow buildOptionRow(QGroupBox* frame, const QString& namePrefix, BaseIndex checked,
                             void (ShsqWindow::*handler)(int));

    // True when the key is to be discarded before it reaches Text1.
    bool Text1_KeyPress(const QKeyEvent& key) const;
    bool typeAsciiTwins(const QKeyEvent& key);
    bool filterFrameDrop(int frameIndex, QEvent* event);
    // Sets Text1 only when the text really differs, as a change notification
    // would: an equal text must not run the change handling again.
    void setText1(const QString& text);
    void focusText1();
    void showConversionOf(const QString& text);
    void showPicture2(bool shown);

    ConverterState& state_;
    std::array<QGroupBox*, 2> Frame1{};  // Frame1(0) holds the source options, Frame1(1) the target options
    OptionRow Option1{};                 // source base, indexed by BaseIndex
    OptionRow Option2{};                 // target base, indexed by BaseIndex
    QLineEdit* Text1 = nullptr;          // the number typed, in the source base
    QLineEdit* Text2 = nullptr;          // the number converted, read-only
    QLabel* Picture1 = nullptr;          // the photograph beside the boxes
    QLabel* Label2 = nullptr;            // the caption under it
    QLabel* Picture2 = nullptr;          // the sketch over the whole window, hidden at first
    bool pressedOptionWasChosen_ = false;
};

}  // namespace molan::radix
