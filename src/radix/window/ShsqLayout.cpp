#include "ShsqWindow.h"

#include "radix/core/BaseRoute.h"
#include "ConverterColours.h"
#include "ConverterPictures.h"
#include "ui/Clicks.h"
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

constexpr std::array kOptionLefts{840, 1800, 2760, 3720};
constexpr int kOptionTop = 240;
constexpr int kOptionWidth = 855;
constexpr int kLastOptionWidth = 1095;
constexpr int kOptionHeight = 255;

const std::array<QString, 4> kBaseCaptions{QStringLiteral("二进制"), QStringLiteral("八进制"),
                                           QStringLiteral("十进制"), QStringLiteral("十六进制")};

const QString kLabel2Caption = QStringLiteral(
    "单击这段文字或右上方的图片，可以查看进制转换器的示意图。\r\n"
    "墨岚数学工具是一个小巧的数学工具箱，包括科学计算器、方程求解器、函数作图器和这个进制转换器。\r\n"
    "在上方选好原进制和目标进制，在绿色的输入框里输入数字，下面的输出框随着输入即时给出结果。"
    "二进制、八进制、十进制和十六进制之间都可以互相转换，小数也能转换；输入框只接受所选进制的数字和小数点。");

// A frame without a caption; screen readers still hear which group it is.
QGroupBox* addOptionFrame(QWidget* parent, const QString& name, ui::TwipsBox box, const QString& accessibleName)
{
    QGroupBox* frame = ui::addGroupBox(parent, name, QString(), box);
    frame->setAccessibleName(accessibleName);
    ui::setFaceColor(frame, kFrameFace);
    frame->setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    frame->setAcceptDrops(true);
    return frame;
}

QLabel* addPicture(QWidget* parent, const QString& name, ui::TwipsBox box, const QPixmap& picture,
                   const QString& accessibleName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(ui::twipsRect(box.left, box.top, box.width, box.height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(picture);
    label->setAccessibleName(accessibleName);
    return label;
}

QLineEdit* addConverterBox(QWidget* parent, const QString& name, ui::TwipsBox box, const QString& accessibleName,
                           ui::FullWidthInput fullWidth = ui::FullWidthInput::AsciiTwins)
{
    QLineEdit* edit = ui::addTextBox(parent, name, QString(), box, accessibleName, fullWidth);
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
    Form_Load();
}

void ShsqWindow::Form_Load()
{
    state_.SrcBase = Decimal;
    state_.DstBase = Binary;
}

ShsqWindow::OptionRow ShsqWindow::buildOptionRow(QGroupBox* frame, const QString& namePrefix, BaseIndex checked,
                                                 void (ShsqWindow::*handler)(int))
{
    OptionRow options{};
    for (int k = 0; k < kBaseCount; ++k) {
        auto* option = new QRadioButton(kBaseCaptions[k], frame);
        option->setObjectName(namePrefix + QString::number(k));
        const int width = k == kBaseCount - 1 ? kLastOptionWidth : kOptionWidth;
        option->setGeometry(ui::twipsRect(kOptionLefts[k], kOptionTop, width, kOptionHeight));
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
    Frame1[0] = addOptionFrame(this, QStringLiteral("Frame1_0"), {0, 0, 5415, 975}, QStringLiteral("原进制"));
    ui::addLabel(Frame1[0], QStringLiteral("Label1_0"), QStringLiteral("原进制："), {120, 285, 855, 255});
    Option1 = buildOptionRow(Frame1[0], QStringLiteral("Option1_"), Decimal, &ShsqWindow::Option1_Click);
}

void ShsqWindow::buildTargetGroup()
{
    Frame1[1] = addOptionFrame(this, QStringLiteral("Frame1_1"), {0, 2160, 5415, 855}, QStringLiteral("目标进制"));
    ui::addLabel(Frame1[1], QStringLiteral("Label1_4"), QStringLiteral("目标进制："), {0, 240, 975, 255});
    Option2 = buildOptionRow(Frame1[1], QStringLiteral("Option2_"), Binary, &ShsqWindow::Option2_Click);
}

void ShsqWindow::buildBoxes()
{
    Text1 = addConverterBox(this, QStringLiteral("Text1"), {0, 960, 5415, 615}, QStringLiteral("要转换的数"));
    Text1->setMaxLength(kInputMaxLength);
    // Only the base's digits may be typed; an input method would bypass the key filter.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, &ShsqWindow::Text1_Change);

    // Read-only, and a failure is said here in Chinese punctuation.
    Text2 = addConverterBox(this, QStringLiteral("Text2"), {0, 3000, 5415, 735}, QStringLiteral("转换结果"),
                            ui::FullWidthInput::AsTyped);
    Text2->setReadOnly(true);
    Text2->setMaxLength(kInputMaxLength);
}

void ShsqWindow::buildPictures()
{
    const ui::TwipsBox photoBox{5400, 0, 7335, 3735};
    Picture1 = addPicture(this, QStringLiteral("Picture1"), photoBox,
                          drawInkLandscape(ui::twipsSize(photoBox.width, photoBox.height)),
                          QStringLiteral("水墨山岚图"));
    ui::onClick(Picture1, [this] { Picture1_Click(); });

    const ui::TwipsBox captionBox{240, 3720, 12615, 5415};
    Label2 = ui::addLabel(this, QStringLiteral("Label2"), kLabel2Caption, captionBox);
    Label2->setFont(ui::makeFont(ui::FontFace::YouYuan, 12, true));
    // The box runs past the window's right edge; its lines wrap before it.
    const int overhang = ui::twipsSize(captionBox.left + captionBox.width - kClientWidth, 0).width();
    Label2->setContentsMargins(0, 0, overhang, 0);
    ui::onClick(Label2, [this] { Label2_Click(); });

    // Made last, so it lies over every other control when shown.
    const ui::TwipsBox sketchBox{0, -120, 12735, 9135};
    Picture2 = addPicture(this, QStringLiteral("Picture2"), sketchBox,
                          drawConverterSketch(ui::twipsSize(sketchBox.width, sketchBox.height)),
                          QStringLiteral("进制转换器示意图"));
    ui::onClick(Picture2, [this] { Picture2_Click(); });
    Picture2->hide();
}

}  // namespace molan::radix
