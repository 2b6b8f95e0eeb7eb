#include "HlsWindow.h"

#include "QuarticExamplePicture.h"
#include "ui/Clicks.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WheelFocus.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSettings>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <iterator>

namespace molan::equations {
namespace {

const QColor kWindowFace(240, 240, 240);
const QColor kLogGreen(0, 255, 0);
const QColor kLightPink(255, 192, 255);
const QColor kActiveBorder(180, 180, 180);  // Qt's palette has no active-border role

const QString kExactValuesKey = QStringLiteral("equations/exactValues");

constexpr int kFontSizeStart = 8;
constexpr int kFontSizeMost = 80;
constexpr int kFontSizePage = 8;

enum class BoxColour { ActiveBorder, ButtonShadow, Highlight, LightPink };

struct FrameLayout {
    int index;
    const char16_t* caption;
    ui::TwipsBox box;
};

const FrameLayout kCoefficientFrames[] = {
    {0, u"输入方程系数", {8160, 0, 5895, 1215}},    {2, u"输入方程系数", {8160, 1200, 5895, 1215}},
    {3, u"输入方程系数", {8160, 2400, 5895, 1215}}, {1, u"输入方程组系数", {8160, 3600, 5895, 1815}},
    {4, u"输入方程组系数", {8160, 5400, 5895, 2415}},
};

struct BoxLayout {
    int frame;
    const char16_t* name;
    const char16_t* text;
    ui::TwipsBox box;
    BoxColour colour;
    const char16_t* accessibleName;
};

constexpr BoxColour kBorder = BoxColour::ActiveBorder;
constexpr BoxColour kShadow = BoxColour::ButtonShadow;
constexpr BoxColour kHighlight = BoxColour::Highlight;
constexpr BoxColour kPink = BoxColour::LightPink;

const BoxLayout kCoefficientBoxes[] = {
    {0, u"Text1", u"1", {240, 480, 735, 495}, kBorder, u"二次方程 x² 的系数"},
    {0, u"Text2", u"1", {1920, 480, 735, 495}, kBorder, u"二次方程 x 的系数"},
    {0, u"Text3", u"-1", {3480, 480, 735, 495}, kBorder, u"二次方程的常数项"},
    {2, u"Text13", u"1", {120, 480, 495, 495}, kPink, u"三次方程 x³ 的系数"},
    {2, u"Text12", u"0", {1560, 480, 495, 495}, kPink, u"三次方程 x² 的系数"},
    {2, u"Text11", u"-1", {2880, 480, 495, 495}, kPink, u"三次方程 x 的系数"},
    {2, u"Text14", u"0", {4080, 480, 495, 495}, kPink, u"三次方程的常数项"},
    {3, u"Text16", u"1", {120, 480, 495, 495}, kBorder, u"四次方程 x⁴ 的系数"},
    {3, u"Text17", u"0", {1200, 480, 495, 495}, kBorder, u"四次方程 x³ 的系数"},
    {3, u"Text18", u"-1", {2280, 480, 495, 495}, kBorder, u"四次方程 x² 的系数"},
    {3, u"Text15", u"0", {3360, 480, 495, 495}, kBorder, u"四次方程 x 的系数"},
    {3, u"Text19", u"0", {4320, 480, 495, 495}, kBorder, u"四次方程的常数项"},
    {1, u"Text7", u"1", {960, 480, 735, 495}, kShadow, u"方程组第一式 x 的系数"},
    {1, u"Text6", u"2", {2520, 480, 735, 495}, kShadow, u"方程组第一式 y 的系数"},
    {1, u"Text5", u"3", {4080, 480, 735, 495}, kShadow, u"方程组第一式的右边"},
    {1, u"Text10", u"4", {960, 1140, 735, 495}, kShadow, u"方程组第二式 x 的系数"},
    {1, u"Text9", u"5", {2520, 1140, 735, 495}, kShadow, u"方程组第二式 y 的系数"},
    {1, u"Text8", u"6", {4080, 1140, 735, 495}, kShadow, u"方程组第二式的右边"},
    {4, u"Text23", u"1", {480, 480, 615, 495}, kHighlight, u"三元方程组第一式 x 的系数"},
    {4, u"Text24", u"2", {1800, 480, 615, 495}, kHighlight, u"三元方程组第一式 y 的系数"},
    {4, u"Text25", u"3", {3120, 480, 615, 495}, kHighlight, u"三元方程组第一式 z 的系数"},
    {4, u"Text26", u"4", {4440, 480, 615, 495}, kHighlight, u"三元方程组第一式的右边"},
    {4, u"Text20", u"5", {480, 1140, 615, 495}, kHighlight, u"三元方程组第二式 x 的系数"},
    {4, u"Text21", u"6", {1800, 1140, 615, 495}, kHighlight, u"三元方程组第二式 y 的系数"},
    {4, u"Text22", u"7", {3120, 1140, 615, 495}, kHighlight, u"三元方程组第二式 z 的系数"},
    {4, u"Text27", u"8", {4440, 1200, 615, 495}, kHighlight, u"三元方程组第二式的右边"},
    {4, u"Text30", u"9", {480, 1740, 615, 495}, kHighlight, u"三元方程组第三式 x 的系数"},
    {4, u"Text29", u"0", {1800, 1740, 615, 495}, kHighlight, u"三元方程组第三式 y 的系数"},
    {4, u"Text28", u"1", {3120, 1740, 615, 495}, kHighlight, u"三元方程组第三式 z 的系数"},
    {4, u"Text31", u"2", {4440, 1800, 615, 495}, kHighlight, u"三元方程组第三式的右边"},
};

struct SolveButtonLayout {
    int frame;
    const char16_t* name;
    const char16_t* caption;
    int height;
    const char16_t* description;  // which equation it solves, for screen readers
};

// In the order of the frames down the window.
const SolveButtonLayout kSolveButtons[] = {
    {0, u"Command1", u"求根", 495, u"求二次方程 ax²+bx+c=0 的根"},
    {2, u"Command3", u"求根", 495, u"求三次方程 ax³+bx²+cx+d=0 的根"},
    {3, u"Command5", u"求根", 495, u"四次方程 ax⁴+bx³+cx²+dx+e=0：显示求根示例"},
    {1, u"Command2", u"求解", 1215, u"解二元一次方程组（x、y）"},
    {4, u"Command6", u"求解", 1815, u"解三元一次方程组（x、y、z）"},
};

QColor boxColour(const QWidget* window, BoxColour colour)
{
    switch (colour) {
    case BoxColour::ActiveBorder:
        return kActiveBorder;
    case BoxColour::ButtonShadow:
        return window->palette().color(QPalette::Dark);
    case BoxColour::Highlight:
        return window->palette().color(QPalette::Highlight);
    case BoxColour::LightPink:
        return kLightPink;
    }
    return kActiveBorder;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, ui::TwipsBox box, double points)
{
    QGroupBox* frame = ui::addGroupBox(parent, name, caption, box);
    frame->setFont(ui::makeFont(ui::FontFace::SimSun, points, true));
    return frame;
}

QPlainTextEdit* addScrollingBox(QWidget* parent, const QString& name, ui::TwipsBox box, const QString& accessibleName)
{
    QPlainTextEdit* edit = ui::addMultiLineTextBox(parent, name, QString(), box, accessibleName);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setFaceColor(edit, kLogGreen);
    ui::setTextColor(edit, Qt::black);
    return edit;
}

}  // namespace

HlsWindow::HlsWindow(EquationsState& state, DeterminantSettings& determinant, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("HLS"), QStringLiteral("墨岚—数学工具—方程与方程组"), 14130, 10095, kWindowFace),
      state_(state), determinant_(determinant), dialogs_(dialogs)
{
    buildLogFrame();
    buildCoefficientFrames();
    buildEquationLabels();
    buildDeterminantControls();
    buildPicture();
    buildKeyboardOrder();
    Form_Load();
}

void HlsWindow::buildLogFrame()
{
    Frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("解题过程"), {0, 0, 8055, 8655}, 12);

    Text4 = addScrollingBox(Frame2, QStringLiteral("Text4"), {240, 480, 7695, 8175}, QStringLiteral("解题过程"));
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user may select and scroll the log but not type in it.
    Text4->setReadOnly(true);
    Text4->setFont(ui::makeFont(ui::FontFace::SimSun, 20.25, true));
    // Its font size is HScroll1's alone.
    ui::wheelNeverZooms(Text4);

    QPushButton* clear = ui::addButton(Frame2, QStringLiteral("Command4"), QStringLiteral("清除"), {2520, 0, 1335, 375});
    clear->setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    connect(clear, &QPushButton::clicked, this, &HlsWindow::Command4_Click);

    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // One pixel narrower at each end than its place, so it touches neither 清除
    // nor the 字体大小 caption.
    HScroll1->setGeometry(ui::twipsRect(3855, -120, 2745, 495));
    HScroll1->setRange(kFontSizeStart, kFontSizeMost);
    HScroll1->setPageStep(kFontSizePage);
    HScroll1->setValue(kFontSizeStart);
    HScroll1->setAccessibleName(QStringLiteral("字体大小"));
    connect(HScroll1, &QScrollBar::valueChanged, this, &HlsWindow::HScroll1_Change);
    ui::wheelOnlyWithFocus(HScroll1);

    QLabel* sizeLabel = ui::addLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("字体大小"), {6600, 0, 1455, 375});
    sizeLabel->setFont(ui::makeFont(ui::FontFace::SimSun, 12));

    // Between the frame's caption and 清除; off until the student turns it on.
    exactValues_ = new QCheckBox(QStringLiteral("精确值"), Frame2);
    exactValues_->setObjectName(QStringLiteral("精确值"));
    exactValues_->setGeometry(ui::twipsRect(1320, 15, 1170, 345));
    exactValues_->setFont(ui::makeFont(ui::FontFace::SimSun, 9, true));
    exactValues_->setToolTip(QStringLiteral("在每题的解题完毕之前加一行精确值，如 x1=(−1+√5)/2"));
    exactValues_->setChecked(QSettings().value(kExactValuesKey, false).toBool());
    connect(exactValues_, &QCheckBox::toggled, this, &HlsWindow::rememberExactLineChoice);
}

ExactLine HlsWindow::exactLineAsked() const { return exactValues_->isChecked() ? ExactLine::On : ExactLine::Off; }

void HlsWindow::rememberExactLineChoice(bool on) { QSettings().setValue(kExactValuesKey, on); }

QGroupBox* HlsWindow::coefficientFrame(int index) const { return Frame1[index]; }

void HlsWindow::buildCoefficientFrames()
{
    for (const FrameLayout& row : kCoefficientFrames) {
        Frame1[row.index] = addFrame(this, QStringLiteral("Frame1_%1").arg(row.index),
                                     QString::fromUtf16(row.caption), row.box, 14.25);
    }
    for (const BoxLayout& row : kCoefficientBoxes) {
        QLineEdit* box =
            ui::addTextBox(coefficientFrame(row.frame), QString::fromUtf16(row.name), QString::fromUtf16(row.text),
                           row.box, QString::fromUtf16(row.accessibleName));
        box->setFont(ui::makeFont(ui::FontFace::SimSun, 12));
        ui::setFaceColor(box, boxColour(this, row.colour));
    }
    // The handlers are private, so they are paired with the rows here, in the rows' order.
    using Handler = void (HlsWindow::*)();
    const Handler handlers[] = {&HlsWindow::Command1_Click, &HlsWindow::Command3_Click, &HlsWindow::Command5_Click,
                                &HlsWindow::Command2_Click, &HlsWindow::Command6_Click};
    static_assert(std::size(handlers) == std::size(kSolveButtons));
    const Handler* handler = handlers;
    for (const SolveButtonLayout& row : kSolveButtons) {
        const bool rootButton = QStringView(row.caption) == u"求根";
        QPushButton* button = ui::addButton(coefficientFrame(row.frame), QString::fromUtf16(row.name),
                                            QString::fromUtf16(row.caption), {5160, 480, 615, row.height});
        button->setFont(ui::makeFont(ui::FontFace::SimSun, rootButton ? 9 : 12, true));
        button->setAccessibleDescription(QString::fromUtf16(row.description));
        connect(button, &QPushButton::clicked, this, *handler++);
    }
    Command5 = findChild<QPushButton*>(QStringLiteral("Command5"));
}

// Tab walks each equation's boxes and then its solve button, frame by frame
// down the window; Enter in a box presses that button.
void HlsWindow::buildKeyboardOrder()
{
    QList<QWidget*> order;
    for (const SolveButtonLayout& button : kSolveButtons) {
        auto* solve = findChild<QPushButton*>(QString::fromUtf16(button.name));
        for (const BoxLayout& row : kCoefficientBoxes) {
            if (row.frame != button.frame) {
                continue;
            }
            auto* box = findChild<QLineEdit*>(QString::fromUtf16(row.name));
            order << box;
            connect(box, &QLineEdit::returnPressed, solve, &QPushButton::click);
        }
        order << solve;
    }
    for (const char* name : {"Command7", "Command8", "Text32", "Command4", "HScroll1", "精确值", "Text4"}) {
        order << findChild<QWidget*>(QString::fromUtf8(name));
    }
    for (qsizetype k = 1; k < order.size(); ++k) {
        setTabOrder(order[k - 1], order[k]);
    }
}

void HlsWindow::buildDeterminantControls()
{
    // Label6 first, so Command7 lies over all of it but a thin strip.
    Label6 = ui::addLabel(this, QStringLiteral("Label6"), QString(), {8040, 7800, 1095, 615});
    Label6->setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    ui::onClick(Label6, [this] { Label6_Click(); });

    QPushButton* ask = ui::addButton(this, QStringLiteral("Command7"), QStringLiteral("用行列式解更多线性方程组"),
                                     {8160, 7920, 3375, 735});
    ask->setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    connect(ask, &QPushButton::clicked, this, &HlsWindow::Command7_Click);

    Command8 = ui::addButton(this, QStringLiteral("Command8"), QStringLiteral("计算行列式"), {11640, 7920, 2295, 735});
    Command8->setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    connect(Command8, &QPushButton::clicked, this, &HlsWindow::Command8_Click);

    QGroupBox* entryFrame = addFrame(this, QStringLiteral("Frame1_5"),
                                     QStringLiteral("行列式输入（墨岚提示：只能用空格把各数隔开）"),
                                     {0, 8760, 13935, 1215}, 9);
    Frame1[5] = entryFrame;
    Text32 = addScrollingBox(entryFrame, QStringLiteral("Text32"), {0, 360, 13815, 615}, QStringLiteral("行列式元素"));
    Text32->setFont(ui::makeFont(ui::FontFace::SimSun, 12));
}

void HlsWindow::buildPicture()
{
    // Created last, so when shown it lies over the whole log frame.
    Picture1 = ui::addLabel(this, QStringLiteral("Picture1"), QString(), {-360, 0, 9135, 9135});
    Picture1->setWordWrap(false);
    Picture1->setPixmap(QPixmap::fromImage(drawQuarticExample()));
    Picture1->setAutoFillBackground(true);
    Picture1->setAccessibleName(QStringLiteral("四次方程求根示例（单击或按 Esc、回车、空格返回）"));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    ui::onClick(Picture1, [this] { Picture1_Click(); });
    Picture1->installEventFilter(this);
}

}  // namespace molan::equations
