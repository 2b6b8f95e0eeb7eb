#include "ShsqWindow.h"

#include "radix/core/BaseRoute.h"
#include "ConverterColours.h"
#include "ConverterPictures.h"
#include "ui/Clicks.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace molan::radix {
namespace {

constexpr int kClientWidth = 12645;
constexpr int kClientHeight = 9135;
// Longer than a single-line box's usual 32,767 characters, so an overlong
// paste reaches the conversion and is reported instead of being cut silently.
constexpr int kInputMaxLength = 65535;

// What each control is for; the table below gives its object name, place and
// accessible name (screen readers and scripts find controls by those names).
enum class Control {
    SourceFrame,
    SourceHeading,
    SourceOption0,  // the source options, one per BaseIndex
    SourceOption1,
    SourceOption2,
    SourceOption3,
    TargetFrame,
    TargetHeading,
    TargetOption0,  // the target options, one per BaseIndex
    TargetOption1,
    TargetOption2,
    TargetOption3,
    Input,
    Output,
    Photo,
    Caption,
    Sketch,
};

struct ControlRow {
    Control role;
    const char16_t* name;
    ui::TwipsBox place;  // in its frame for the options and headings
    const char16_t* accessibleName;  // empty where the text says it
};

constexpr ControlRow kControls[] = {
    {Control::SourceFrame, u"Frame1_0", {0, 0, 5415, 975}, u"原进制"},
    {Control::SourceHeading, u"Label1_0", {120, 285, 855, 255}, u""},
    {Control::SourceOption0, u"Option1_0", {840, 240, 855, 255}, u""},
    {Control::SourceOption1, u"Option1_1", {1800, 240, 855, 255}, u""},
    {Control::SourceOption2, u"Option1_2", {2760, 240, 855, 255}, u""},
    {Control::SourceOption3, u"Option1_3", {3720, 240, 1095, 255}, u""},
    {Control::TargetFrame, u"Frame1_1", {0, 2160, 5415, 855}, u"目标进制"},
    {Control::TargetHeading, u"Label1_4", {0, 240, 975, 255}, u""},
    {Control::TargetOption0, u"Option2_0", {840, 240, 855, 255}, u""},
    {Control::TargetOption1, u"Option2_1", {1800, 240, 855, 255}, u""},
    {Control::TargetOption2, u"Option2_2", {2760, 240, 855, 255}, u""},
    {Control::TargetOption3, u"Option2_3", {3720, 240, 1095, 255}, u""},
    {Control::Input, u"Text1", {0, 960, 5415, 615}, u"要转换的数"},
    {Control::Output, u"Text2", {0, 3000, 5415, 735}, u"转换结果"},
    {Control::Photo, u"Picture1", {5400, 0, 7335, 3735}, u"水墨山岚图"},
    {Control::Caption, u"Label2", {240, 3720, 12615, 5415}, u""},
    {Control::Sketch, u"Picture2", {0, -120, 12735, 9135}, u"进制转换器示意图"},
};

static_assert(ui::rowsInRoleOrder(kControls));

const ControlRow& row(Control role) { return ui::rowOfRole(kControls, role); }

QString nameOf(Control role) { return QString::fromUtf16(row(role).name); }

QString accessibleNameOf(Control role) { return QString::fromUtf16(row(role).accessibleName); }

QRect rectOf(Control role)
{
    const ui::TwipsBox box = row(role).place;
    return ui::twipsRect(box.left, box.top, box.width, box.height);
}

Control optionRole(bool source, int index)
{
    const Control first = source ? Control::SourceOption0 : Control::TargetOption0;
    return static_cast<Control>(static_cast<int>(first) + index);
}

const std::array<QString, 4> kBaseCaptions{QStringLiteral("二进制"), QStringLiteral("八进制"),
                                           QStringLiteral("十进制"), QStringLiteral("十六进制")};

const QString kCaptionText = QStringLiteral(
    "单击这段文字或右上方的图片，可以查看进制转换器的示意图。\r\n"
    "墨岚数学工具是一个小巧的数学工具箱，包括科学计算器、方程求解器、函数作图器和这个进制转换器。\r\n"
    "在上方选好原进制和目标进制，在绿色的输入框里输入数字，下面的输出框随着输入即时给出结果。"
    "二进制、八进制、十进制和十六进制之间都可以互相转换，小数也能转换；输入框只接受所选进制的数字和小数点。");

// A frame without a caption; screen readers still hear which group it is.
QGroupBox* addOptionFrame(QWidget* parent, Control role)
{
    QGroupBox* frame = ui::addGroupBox(parent, nameOf(role), QString(), row(role).place);
    frame->setAccessibleName(accessibleNameOf(role));
    ui::setFaceColor(frame, kFrameFace);
    frame->setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    frame->setAcceptDrops(true);
    return frame;
}

QLabel* addPicture(QWidget* parent, Control role, QPixmap (*draw)(QSize))
{
    auto* label = new QLabel(parent);
    label->setObjectName(nameOf(role));
    label->setGeometry(rectOf(role));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(draw(rectOf(role).size()));
    label->setAccessibleName(accessibleNameOf(role));
    return label;
}

QLineEdit* addConverterBox(QWidget* parent, Control role, ui::FullWidthInput fullWidth = ui::FullWidthInput::AsciiTwins)
{
    QLineEdit* edit = ui::addTextBox(parent, nameOf(role), QString(), row(role).place, accessibleNameOf(role), fullWidth);
    ui::setFaceColor(edit, kBoxGreen);
    edit->setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    return edit;
}

}  // namespace

ShsqWindow::ShsqWindow(ConverterState& state, Dialogs& /*dialogs*/)
    : ToolWindow(QStringLiteral("ShSQ"), QStringLiteral("墨岚—数学工具—进制转换器"), kClientWidth, kClientHeight,
                 kWindowBlue),
      state_(state)
{
    buildSourceGroup();
    buildBoxes();
    buildTargetGroup();
    buildPictures();
    startWithDefaultBases();
}

void ShsqWindow::startWithDefaultBases()
{
    state_.SrcBase = Decimal;
    state_.DstBase = Binary;
}

ShsqWindow::OptionRow ShsqWindow::buildOptionRow(QGroupBox* frame, bool source, BaseIndex checked,
                                                 void (ShsqWindow::*handler)(int))
{
    OptionRow options{};
    for (int k = 0; k < kBaseCount; ++k) {
        const Control role = optionRole(source, k);
        auto* option = new QRadioButton(kBaseCaptions[k], frame);
        option->setObjectName(nameOf(role));
        option->setGeometry(rectOf(role));
        option->setChecked(k == checked);
        connectOption(option, [this, handler, k] { (this->*handler)(k); });
        options[k] = option;
    }
    frame->installEventFilter(this);
    return options;
}

// Whatever checks an option runs its handler: a click, an arrow key, Space, a
// screen reader's Toggle or Press. A click on the option already chosen
// toggles nothing, so its handler runs from the click itself.
void ShsqWindow::connectOption(QRadioButton* option, const std::function<void()>& handler)
{
    connect(option, &QRadioButton::pressed, this, [this, option] { pressedOptionWasChosen_ = option->isChecked(); });
    connect(option, &QRadioButton::toggled, this, [handler](bool checked) {
        if (checked) {
            handler();
        }
    });
    connect(option, &QRadioButton::clicked, this, [this, handler] {
        if (std::exchange(pressedOptionWasChosen_, false)) {
            handler();
        }
    });
}

void ShsqWindow::buildSourceGroup()
{
    sourceFrame_ = addOptionFrame(this, Control::SourceFrame);
    ui::addLabel(sourceFrame_, nameOf(Control::SourceHeading), QStringLiteral("原进制："),
                 row(Control::SourceHeading).place);
    sourceOptions_ = buildOptionRow(sourceFrame_, true, Decimal, &ShsqWindow::chooseSourceBase);
}

void ShsqWindow::buildTargetGroup()
{
    targetFrame_ = addOptionFrame(this, Control::TargetFrame);
    ui::addLabel(targetFrame_, nameOf(Control::TargetHeading), QStringLiteral("目标进制："),
                 row(Control::TargetHeading).place);
    targetOptions_ = buildOptionRow(targetFrame_, false, Binary, &ShsqWindow::chooseTargetBase);
}

void ShsqWindow::buildBoxes()
{
    input_ = addConverterBox(this, Control::Input);
    input_->setMaxLength(kInputMaxLength);
    // Only the base's digits may be typed; an input method would bypass the key filter.
    input_->setAttribute(Qt::WA_InputMethodEnabled, false);
    input_->installEventFilter(this);
    connect(input_, &QLineEdit::textChanged, this, &ShsqWindow::onInputChanged);

    // Read-only, and a failure is said here in Chinese punctuation.
    output_ = addConverterBox(this, Control::Output, ui::FullWidthInput::AsTyped);
    output_->setReadOnly(true);
    output_->setMaxLength(kInputMaxLength);
}

void ShsqWindow::buildPictures()
{
    photo_ = addPicture(this, Control::Photo, drawInkLandscape);
    ui::onClick(photo_, [this] { showSketch(true); });

    const ui::TwipsBox captionBox = row(Control::Caption).place;
    caption_ = ui::addLabel(this, nameOf(Control::Caption), kCaptionText, captionBox);
    caption_->setFont(ui::makeFont(ui::FontFace::YouYuan, 12, true));
    // The box runs past the window's right edge; its lines wrap before it.
    const int overhang = ui::twipsSize(captionBox.left + captionBox.width - kClientWidth, 0).width();
    caption_->setContentsMargins(0, 0, overhang, 0);
    ui::onClick(caption_, [this] { showSketch(true); });

    // Made last, so it lies over every other control when shown.
    sketch_ = addPicture(this, Control::Sketch, drawConverterSketch);
    ui::onClick(sketch_, [this] { showSketch(false); });
    sketch_->hide();
}

}  // namespace molan::radix
