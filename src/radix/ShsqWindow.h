#pragma once
// The base converter window: a source and a target group of base options, the
// input Text1 that converts on every change, the read-only output Text2, and
// a picture with its caption; a click on either shows the sketch Picture2.

#include "ConverterState.h"
#include "ui/ToolWindow.h"

#include <array>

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
    ShsqWindow(ConverterState& state, Dialogs& dialogs);

    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void Text1_GotFocus();
    void Text1_Change();
    void Label2_Click();
    void Picture1_Click();
    void Picture2_Click();
    void Frame1_DragDrop(int Index);

    // Key presses and focus of Text1, clicks on the pictures and the caption,
    // drops on the option frames.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kBaseCount = 4;

    void Form_Load();
    void buildSourceGroup();
    void buildTargetGroup();
    void buildBoxes();
    void buildPictures();
    std::array<QRadioButton*, kBaseCount> buildOptionRow(QGroupBox* frame, const QString& namePrefix,
                                                         void (ShsqWindow::*handler)(int));

    // True when the key is to be discarded before it reaches Text1.
    bool Text1_KeyPress(const QKeyEvent& key) const;
    bool filterFrameDrop(int frameIndex, QEvent* event);
    // Sets Text1 only when the text really differs, as a change notification
    // would: an equal text must not run the change handling again.
    void setText1(const QString& text);
    void showConversionOf(const QString& text);
    void showPicture2(bool shown);

    ConverterState& state_;
    Dialogs& dialogs_;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QRadioButton*, kBaseCount> Option1{};
    std::array<QRadioButton*, kBaseCount> Option2{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Picture2 = nullptr;
};

}  // namespace molan::radix
