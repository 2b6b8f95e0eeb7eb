// The ellipse and ellipsoid calculator panels along the bottom of the window.
#include "HstWindow.h"

#include "grapher/core/EllipseCalculations.h"

#include "HstMessages.h"

#include "base/BoxMessages.h"
#include "base/BoxNumber.h"
#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PressableLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace molan::grapher {
namespace {

// A calculation that yields no value puts the error text in the result label in place of a number;
// otherwise formatNumber formats the value.
QString resultText(std::optional<double> result)
{
    return result ? formatNumber(*result) : QStringLiteral("输入错误 ");
}

// Only a panel's caption takes its large font; its controls get the usual
// 9-point face (set explicitly, or they would inherit the caption's).
void keepBodyFont(QGroupBox* panel)
{
    const QFont body = ui::makeFont(ui::FontFace::SimSun, 9);
    // Only direct children are reset, so the larger font set on the group box itself still draws
    // the caption.
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setFont(body);
    }
}

}  // namespace

// One semi-axis: its prompt, its box and the button that clears it.
struct HstWindow::AxisRow {
    const char16_t* promptName;
    const char16_t* prompt;
    ui::TwipsBox promptBox;
    const char16_t* boxName;
    ui::TwipsBox box;
    const char16_t* accessibleName;
    const char16_t* clearName;
    ui::TwipsBox clearBox;
    // The clear button's handler is a pointer to member, so each row can be written as one
    // aggregate literal in the build functions.
    void (HstWindow::*clear)();
};

// Adds the prompt label, the box and its clear button in that order, and returns the box so the
// caller can keep it in a member such as Text7.
QLineEdit* HstWindow::addAxisRow(QGroupBox* panel, const AxisRow& row)
{
    ui::addLabel(panel, QString::fromUtf16(row.promptName), QString::fromUtf16(row.prompt), row.promptBox);
    // semiAxes quotes this accessible name in its warning when the box holds no number.
    QLineEdit* box = addGrapherTextBox(panel, QString::fromUtf16(row.boxName), row.box,
                                       QString::fromUtf16(row.accessibleName));
    addGrapherButton(panel, QString::fromUtf16(row.clearName), QStringLiteral("清除"), row.clearBox, row.clear);
    return box;
}

// A button that computes and the label that shows its result.
struct HstWindow::ResultRow {
    const char16_t* buttonName;
    const char16_t* caption;
    ui::TwipsBox buttonBox;
    void (HstWindow::*compute)();
    const char16_t* labelName;
    ui::TwipsBox labelBox;
};

// The result label starts empty and is returned so the compute handler can later set its text.
QLabel* HstWindow::addResultRow(QGroupBox* panel, const ResultRow& row)
{
    addGrapherButton(panel, QString::fromUtf16(row.buttonName), QString::fromUtf16(row.caption), row.buttonBox,
                     row.compute);
    return ui::addLabel(panel, QString::fromUtf16(row.labelName), QString(), row.labelBox);
}

QGroupBox* HstWindow::addPanel(const QString& name, const QString& caption, ui::TwipsBox box)
{
    QGroupBox* panel = ui::addGroupBox(this, name, caption, box);
    // The 14.25-point face applies to the caption; finishPanel later gives the panel's controls
    // the body font.
    panel->setFont(ui::makeFont(ui::FontFace::SimSun, 14.25));
    return panel;
}

// The panel's controls get their font, and its 隐藏 label its own font and handler.
void HstWindow::finishPanel(QGroupBox* panel, const QString& hideName, ui::TwipsBox hideBox, const QFont& hideFont,
                            void (HstWindow::*hideHandler)())
{
    // keepBodyFont runs before the 隐藏 label is added, so that label keeps the font set just below
    // instead of the 9-point body font.
    keepBodyFont(panel);
    QLabel* label = ui::addLabel(panel, hideName, QStringLiteral("隐藏"), hideBox);
    label->setFont(hideFont);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(panel->title());
    // The label is made pressable and calls the panel's hide handler through the member pointer,
    // so one function serves both panels.
    ui::makePressable(label, [this, hideHandler] { (this->*hideHandler)(); });
}

void HstWindow::buildEllipsePanel()
{
    Frame2 = addPanel(QStringLiteral("Frame2"), QStringLiteral("椭圆有关计算"), {5520, 6360, 4695, 3495});
    // Text7 holds a and Text6 holds b; Command15 and Command2 pass them to semiAxes in that order,
    // so index 0 is a and index 1 is b.
    Text7 = addAxisRow(Frame2, {u"Label8", u"半轴a>0", {480, 600, 855, 375}, u"Text7", {1440, 480, 1695, 375},
                                u"椭圆半轴a", u"Command14", {3240, 480, 735, 375}, &HstWindow::Command14_Click});
    Text6 = addAxisRow(Frame2, {u"Label7", u"半轴b>=0", {480, 1200, 975, 375}, u"Text6", {1440, 1080, 1695, 375},
                                u"椭圆半轴b", u"Command13", {3240, 1080, 735, 375}, &HstWindow::Command13_Click});
    Label10 = addResultRow(Frame2, {u"Command15", u"计算椭园周长", {0, 1800, 1335, 375}, &HstWindow::Command15_Click,
                                    u"Label10", {1440, 1800, 1695, 375}});
    Label9 = addResultRow(Frame2, {u"Command2", u"计算椭圆面积", {0, 2400, 1335, 375}, &HstWindow::Command2_Click,
                                   u"Label9", {1440, 2400, 1695, 375}});
    // finishPanel must come last, because keepBodyFont only reaches the controls that already
    // exist when it runs.
    finishPanel(Frame2, QStringLiteral("Label13"), {3360, 1920, 615, 975}, ui::makeFont(ui::FontFace::YouYuan, 18, true),
                &HstWindow::Label13_Click);
}

void HstWindow::buildEllipsoidPanel()
{
    Frame1 = addPanel(QStringLiteral("Frame1"), QStringLiteral("椭球表面积计算"), {0, 6360, 5535, 3495});
    // Text1, Text2 and Text3 hold a, b and c in that order, matching the argument order of
    // ellipsoidSurface in Command1_Click.
    Text1 = addAxisRow(Frame1, {u"Label6", u"半轴a>0", {600, 840, 855, 495}, u"Text1", {2160, 840, 1815, 375},
                                u"椭球半轴a", u"Command12", {4080, 840, 735, 375}, &HstWindow::Command12_Click});
    Text2 = addAxisRow(Frame1, {u"Label5", u"半轴b>0", {600, 1680, 1095, 495}, u"Text2", {2160, 1560, 1815, 375},
                                u"椭球半轴b", u"Command11", {4080, 1560, 735, 375}, &HstWindow::Command11_Click});
    Text3 = addAxisRow(Frame1, {u"Label4", u"半轴c>=0", {600, 2400, 1095, 375}, u"Text3", {2160, 2280, 1815, 375},
                                u"椭球半轴c", u"Command10", {4080, 2280, 735, 375}, &HstWindow::Command10_Click});
    Label11 = addResultRow(Frame1, {u"Command1", u"计算", {600, 3000, 1095, 375}, &HstWindow::Command1_Click,
                                    u"Label11", {2160, 3000, 1815, 375}});
    finishPanel(Frame1, QStringLiteral("Label12"), {4200, 3000, 735, 375}, ui::makeFont(ui::FontFace::SimSun, 12, true),
                &HstWindow::Label12_Click);
}

// The semi-axes as their boxes hold them (a fraction, an exponent; a blank
// box is 0), or nothing after a message naming the first box whose text is no
// number; that box then has the focus, its text selected.
std::optional<std::vector<double>> HstWindow::semiAxes(std::initializer_list<QLineEdit*> boxes)
{
    // Values follow the order of the boxes passed, so callers index the result by box position.
    std::vector<double> values;
    for (QLineEdit* box : boxes) {
        const std::optional<double> value = readBoxNumber(box->text());
        if (!value) {
            dialogs_.showMessage(boxNotANumber(box->accessibleName(), box->text(), QStringLiteral("计算")),
                                 MessageStyle::Warning, kHintTitle);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            // Reading stops at the first bad box, so a click raises at most one message and leaves
            // the later boxes unread.
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

void HstWindow::Command15_Click()
{
    if (const auto ab = semiAxes({Text7, Text6})) {
        // When semiAxes fails, the label is not touched and keeps its earlier result.
        Label10->setText(resultText(ellipsePerimeter((*ab)[0], (*ab)[1])));
    }
}

void HstWindow::Command2_Click()
{
    if (const auto ab = semiAxes({Text7, Text6})) {
        Label9->setText(resultText(ellipseArea((*ab)[0], (*ab)[1])));
    }
}

void HstWindow::Command14_Click()
{
    // Clearing a semi-axis also blanks both results, since they were computed from the old value.
    Text7->setText(kOneBlank);
    Label10->setText(kOneBlank);
    Label9->setText(kOneBlank);
}

void HstWindow::Command13_Click()
{
    Text6->setText(kOneBlank);
    Label10->setText(kOneBlank);
    Label9->setText(kOneBlank);
}

// Only hides the panel; its boxes and results keep their text.
void HstWindow::Label13_Click() { Frame2->hide(); }

void HstWindow::Command1_Click()
{
    if (const auto abc = semiAxes({Text1, Text2, Text3})) {
        Label11->setText(resultText(ellipsoidSurface((*abc)[0], (*abc)[1], (*abc)[2])));
    }
}

// Every ellipsoid clear button also resets the single result Label11, which depends on all three
// axes.
void HstWindow::Command12_Click()
{
    Text1->setText(kOneBlank);
    Label11->setText(kOneBlank);
}

void HstWindow::Command11_Click()
{
    Text2->setText(kOneBlank);
    Label11->setText(kOneBlank);
}

void HstWindow::Command10_Click()
{
    Text3->setText(kOneBlank);
    Label11->setText(kOneBlank);
}

void HstWindow::Label12_Click() { Frame1->hide(); }

}  // namespace molan::grapher
