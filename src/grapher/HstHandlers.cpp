// The grapher's handlers: loading, choosing a family, 作图, 清除图像, the
// coordinate-system buttons, the field resets and 返回.
#include "HstWindow.h"

#include "Catalogue.h"
#include "CoordinateFrame.h"
#include "EllipsoidPicture.h"
#include "Plotter.h"

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/Navigation.h"
#include "ui/Canvas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace molan::grapher {
namespace {

// The single space written by the reset buttons; PlotChecks' isBlank looks for exactly this text,
// not for an empty box.
const QString kBlank = QStringLiteral(" ");
const QString kErrorTitle = QStringLiteral("错误！");

void setFieldEnabled(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls) {
        control->setEnabled(enabled);
    }
}

}  // namespace

void HstWindow::Form_Load()
{
    // scale_set is cleared after the empty frame is drawn, so the units count as unfixed until a
    // plot fixes them.
    state_.curve_type = 0;
    zuobiao(0, state_, *surface_);
    state_.scale_set = 0;
    buxian(*surface_);
    for (const FamilyEntry& entry : catalogue()) {
        Combo1->addItem(entry.listText);
    }
    // With no current index Combo1_Click does nothing, and the edit text shows a prompt.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("请选择函数类型"));
    setFieldEnabled({minx, maxx, Alab, Blab, Clab, x_min, x_max, a_num, b_num, c_num}, false);
}

BoxTexts HstWindow::boxTexts() const
{
    return {x_min->text(), x_max->text(), a_num->text(), b_num->text(), c_num->text()};
}

void HstWindow::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    // Rejects -1 (nothing chosen) and any index past the catalogue.
    if (index < 0 || index >= kFamilyCount) {
        return;
    }
    state_.curve_type = index;
    applyFamily(index);
}

void HstWindow::applyFamily(int index)
{
    const FamilyEntry& entry = catalogue()[index];
    Label2->setText(entry.formula);
    // In BoxTexts order: xMin, xMax, a, b, c. An unset text, enable state or refresh choice in the
    // entry leaves that control as it is.
    const std::array<QLineEdit*, kBoxCount> boxes{x_min, x_max, a_num, b_num, c_num};
    for (int i = 0; i < kBoxCount; ++i) {
        if (entry.boxes[i]) {
            boxes[i]->setText(*entry.boxes[i]);
        }
    }
    // In the order of Field: a, b, c, domain.
    const std::array<std::vector<QWidget*>, kFieldCount> fields{
        {{Alab, a_num}, {Blab, b_num}, {Clab, c_num}, {minx, maxx, x_min, x_max}}};
    for (int i = 0; i < kFieldCount; ++i) {
        if (entry.enabled[i]) {
            setFieldEnabled(fields[i], *entry.enabled[i]);
        }
    }
    for (int i = 0; i < kBoxCount; ++i) {
        if (entry.refresh[i] != Refresh::Keep) {
            refreshButtons_[i]->setVisible(entry.refresh[i] == Refresh::Show);
        }
    }
}

void HstWindow::hua_Click()
{
    bool failed = false;
    // With no family chosen, or the equal-scale entry, the press builds the equal-scale frame
    // instead. By the time the checks run, curve_type is Circle and c is 0.1, so they pass.
    if (Label2->text().isEmpty() || state_.curve_type == family::EqualScale) {
        setupEqualScale();
        failed = true;
    }
    // Every message is shown, one after another, and any message stops the plot.
    for (const CheckMessage& message : checkPlotInputs(state_.curve_type, boxTexts())) {
        dialogs_.showMessage(message.text, MessageStyle::Plain, message.title);
        failed = true;
    }
    // The point is drawn as a circle of radius 0.1 about (a, b), so c is filled in before
    // plotting.
    if (state_.curve_type == family::Point) {
        Label2->setText(QStringLiteral("(a,b)"));
        c_num->setText(formatNumber(0.1));
    }
    if (!failed) {
        plot(state_.curve_type);
    }
}

// A circle of radius 0.1 about the origin on a frame of equal units; no
// further plot follows in the same press.
void HstWindow::setupEqualScale()
{
    // The circle is plotted before the message appears, and the domain boxes are blanked only
    // after the message.
    state_.curve_type = family::Circle;
    Label2->setText(QStringLiteral("等分度坐标系"));
    a_num->setText(formatInteger(0));
    b_num->setText(formatInteger(0));
    c_num->setText(formatNumber(0.1));
    plot(family::Circle);
    dialogs_.showMessage(QStringLiteral("现在是X轴与Y轴分度值相等的坐标系！请选择函数类型"), MessageStyle::Plain,
                         QStringLiteral("墨岚提示"));
    x_min->setText(kBlank);
    x_max->setText(kBlank);
}

void HstWindow::plot(int familyIndex)
{
    // zuotu may return new domain texts, which are written back into the boxes.
    const PlotOutcome outcome = zuotu(familyIndex, boxTexts(), state_, *surface_);
    if (outcome.xMinText) {
        x_min->setText(*outcome.xMinText);
    }
    if (outcome.xMaxText) {
        x_max->setText(*outcome.xMaxText);
    }
    reportRefusal(outcome);
}

void HstWindow::reportRefusal(const PlotOutcome& outcome)
{
    switch (outcome.refusal) {
    case PlotRefusal::None:
        return;
    case PlotRefusal::StartOutOfRange:
        dialogs_.showMessage(QStringLiteral("x的最小值超出范围（-32768～32767）"), MessageStyle::Plain, kErrorTitle);
        return;
    case PlotRefusal::Overflow:
        dialogs_.showMessage(QStringLiteral("数值超出范围，无法作图"), MessageStyle::Plain, kErrorTitle);
        return;
    case PlotRefusal::AxesNotPositive:
        dialogs_.showMessage(QStringLiteral("a,b>0"), MessageStyle::Plain, kAppTitle);
        return;
    }
}

void HstWindow::qingchu_Click()
{
    // Clearing the canvas and setting scale_set to 0 before zuobiao lets the next plot fix fresh
    // units.
    surface_->clearCanvas();
    state_.scale_set = 0;
    zuobiao(0, state_, *surface_);
    buxian(*surface_);
}

void HstWindow::sisuanqi_Click()
{
    // The grapher is hidden before the calculator is shown.
    navigation_.hideWindow(WindowKind::Grapher);
    navigation_.showWindow(WindowKind::Calculator);
}

// The plane grid over whatever the canvas shows; the frame stays as it is.
void HstWindow::Command3_Click() { buxian(*surface_); }

void HstWindow::Command4_Click()
{
    // The frames are hidden and Picture3 is raised with focus; Picture3_Click brings the frames
    // back.
    Frame1->hide();
    Frame2->hide();
    Picture3->show();
    Picture3->raise();
    Picture3->setFocus();
}

void HstWindow::Picture3_Click()
{
    Picture3->hide();
    Frame1->show();
    Frame2->show();
}

// Each reset writes one space rather than emptying the box.
void HstWindow::Command5_Click() { x_min->setText(kBlank); }
void HstWindow::Command6_Click() { x_max->setText(kBlank); }
void HstWindow::Command7_Click() { a_num->setText(kBlank); }
void HstWindow::Command8_Click() { b_num->setText(kBlank); }
void HstWindow::Command9_Click() { c_num->setText(kBlank); }

}  // namespace molan::grapher
