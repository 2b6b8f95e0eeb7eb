// The grapher's handlers: loading, choosing a family, 作图, 清除图像, the
// coordinate-system buttons, the field resets and 返回.
#include "HstWindow.h"

#include "grapher/core/Catalogue.h"
#include "grapher/core/CoordinateFrame.h"
#include "EllipsoidPicture.h"
#include "HstMessages.h"
#include "grapher/core/Plotter.h"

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

void setFieldEnabled(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls) {
        control->setEnabled(enabled);
    }
}

}  // namespace

void HstWindow::Form_Load()
{
    state_.curve_type = CurveFamily::Linear;
    zuobiao(TickMode::Blank, state_, *surface_);
    state_.scale_set = false;
    buxian(*surface_);
    for (const FamilyEntry& entry : catalogue()) {
        Combo1->addItem(entry.listText);
    }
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
    const std::optional<CurveFamily> chosen = familyAt(Combo1->currentIndex());
    if (!chosen) {
        return;
    }
    state_.curve_type = *chosen;
    applyFamily(*chosen);
    moveFocusPastTheList();
}

// The box a person fills next after choosing a family: the typed function's,
// else the first of the five that is on. Nothing when every box is off.
QWidget* HstWindow::firstEnabledBox() const
{
    if (!hanshu->isHidden() && hanshu->isEnabled()) {
        return hanshu;
    }
    for (QLineEdit* box : {x_min, x_max, a_num, b_num, c_num}) {
        if (box->isEnabled()) {
            return box;
        }
    }
    return nullptr;
}

// After a choice, typing goes on in the first box that is on, its text
// selected so the first key replaces the default (or to 作图 when no box is
// on). A closing drop-down hands the focus back to the list afterwards, so
// the move is made again then, and only then: keys typed meanwhile stay.
void HstWindow::moveFocusPastTheList()
{
    const auto move = [this] {
        QWidget* next = firstEnabledBox();
        if (next == nullptr) {
            next = findChild<QPushButton*>(QStringLiteral("hua"));
        }
        if (next != nullptr) {
            next->setFocus(Qt::TabFocusReason);
        }
        if (auto* box = qobject_cast<QLineEdit*>(next)) {
            box->selectAll();
        }
    };
    move();
    if (isActiveWindow()) {
        QMetaObject::invokeMethod(
            this,
            [this, move] {
                if (Combo1->hasFocus()) {
                    move();
                }
            },
            Qt::QueuedConnection);
    }
}

void HstWindow::applyFamily(CurveFamily family)
{
    const FamilyEntry& entry = catalogueEntry(family);
    Label2->setText(entry.formula);
    showFormulaBox(family == CurveFamily::TypedFunction);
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
    if (Label2->text().isEmpty() || state_.curve_type == CurveFamily::EqualScale) {
        setupEqualScale();
        failed = true;
    }
    for (const PlotInputError error : checkPlotInputs(state_.curve_type, boxTexts())) {
        showHstMessage(inputErrorMessage(error));
        failed = true;
    }
    if (state_.curve_type == CurveFamily::Point) {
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
    state_.curve_type = CurveFamily::Circle;
    Label2->setText(QStringLiteral("等分度坐标系"));
    a_num->setText(formatInteger(0));
    b_num->setText(formatInteger(0));
    c_num->setText(formatNumber(0.1));
    plot(CurveFamily::Circle);
    showHstMessage({kEqualScaleNotice, kEqualScaleTitle});
    x_min->setText(kOneBlank);
    x_max->setText(kOneBlank);
}

void HstWindow::plot(CurveFamily family)
{
    if (family == CurveFamily::TypedFunction) {
        plotTypedFunction();
        return;
    }
    const PlotOutcome outcome = zuotu(family, boxTexts(), state_, *surface_);
    if (outcome.xMinText) {
        x_min->setText(*outcome.xMinText);
    }
    if (outcome.xMaxText) {
        x_max->setText(*outcome.xMaxText);
    }
    if (outcome.error != PlotError::None) {
        showHstMessage(plotErrorMessage(outcome.error));
    }
}

void HstWindow::showHstMessage(const HstMessage& message)
{
    dialogs_.showMessage(message.text, MessageStyle::Plain, message.title);
}

void HstWindow::qingchu_Click()
{
    surface_->clearCanvas();
    state_.scale_set = false;
    zuobiao(TickMode::Blank, state_, *surface_);
    buxian(*surface_);
    forgetPlottedFunctions();
}

void HstWindow::sisuanqi_Click()
{
    navigation_.hideWindow(WindowKind::Grapher);
    navigation_.showWindow(WindowKind::Calculator);
}

// The plane grid over whatever the canvas shows; the frame stays as it is.
void HstWindow::Command3_Click() { buxian(*surface_); }

void HstWindow::Command4_Click()
{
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

void HstWindow::Command5_Click() { x_min->setText(kOneBlank); }
void HstWindow::Command6_Click() { x_max->setText(kOneBlank); }
void HstWindow::Command7_Click() { a_num->setText(kOneBlank); }
void HstWindow::Command8_Click() { b_num->setText(kOneBlank); }
void HstWindow::Command9_Click() { c_num->setText(kOneBlank); }

}  // namespace molan::grapher
