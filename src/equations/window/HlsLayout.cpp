/*
 * Lays out the equations window from one table with a row per control role, and connects each
 * control to its handler. The constructor builds the log frame, the coefficient frames with their
 * boxes and solve buttons, the symbol labels, the determinant controls and the quartic picture,
 * then the Tab order, then resets through startAfresh. Widgets are registered under their role as
 * they are made, and later steps fetch them by role, so a step can use only roles an earlier step
 * built. The exact-values choice is read from and written back to QSettings.
 */
#include "HlsWindow.h"

#include "QuarticExamplePicture.h"
#include "ui/Clicks.h"
#include "ui/ControlTable.h"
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

#include <cstddef>
#include <iterator>

namespace molan::equations {
namespace {

// The window's face colour, handed to ToolWindow in the constructor.
const QColor kWindowFace(240, 240, 240);
// Background of both the log and the determinant entries box, since both are made by
// addScrollingBox.
const QColor kLogGreen(0, 255, 0);
const QColor kLightPink(255, 192, 255);
const QColor kActiveBorder(180, 180, 180);  // Qt's palette has no active-border role

// Settings key holding the exact-values check box; when nothing is stored the box starts off.
const QString kExactValuesKey = QStringLiteral("equations/exactValues");

// The font-size bar runs from 8 to 80 points, moves 8 per page step, and starts at 8.
constexpr int kFontSizeStart = 8;
constexpr int kFontSizeMost = 80;
constexpr int kFontSizePage = 8;

// Colour choice per coefficient box; in boxColour, None gets the same fixed grey as ActiveBorder.
enum class BoxColour { None, ActiveBorder, ButtonShadow, Highlight, LightPink };

using Control = HlsControl;

// One row per control: its object name (screen readers and scripts find it
// by that), the frame it sits in, its text or caption, its place in twips,
// its accessible name and description, and a coefficient box's colour.
struct ControlRow {
    // Each row must sit at its role's position in the enum, as the compile-time check with
    // ui::rowsInRoleOrder below requires.
    Control role;
    Control frame;  // Control::Count: the window itself
    const char16_t* name;
    const char16_t* text;
    ui::TwipsBox place;
    const char16_t* accessibleName = u"";
    const char16_t* description = u"";
    BoxColour colour = BoxColour::None;
};

// Count, one past the last role, marks controls placed directly on the window rather than in a
// frame.
constexpr Control kWindow = Control::Count;
constexpr Control kLog = Control::LogFrame;
constexpr Control kQuadratic = Control::QuadraticFrame;
constexpr Control kCubic = Control::CubicFrame;
constexpr Control kQuartic = Control::QuarticFrame;
constexpr Control kTwo = Control::TwoEquationsFrame;
constexpr Control kThree = Control::ThreeEquationsFrame;
constexpr BoxColour kBorder = BoxColour::ActiveBorder;
constexpr BoxColour kShadow = BoxColour::ButtonShadow;
constexpr BoxColour kHighlight = BoxColour::Highlight;
constexpr BoxColour kPink = BoxColour::LightPink;

// The default box texts are ready examples: x² + x − 1 = 0, x³ − x = 0, x⁴ − x² = 0, the system x
// + 2y = 3, 4x + 5y = 6, and a three-unknown system with rows 1 2 3 | 4, 5 6 7 | 8, 9 0 1 | 2.
constexpr ControlRow kControls[] = {
    {Control::LogFrame, kWindow, u"Frame2", u"解题过程", {0, 0, 8055, 8655}},
    {Control::Log, kLog, u"Text4", u"", {240, 480, 7695, 8175}, u"解题过程"},
    {Control::ClearLog, kLog, u"Command4", u"清除", {2520, 0, 1335, 375}},
    // One pixel narrower at each end than its place, so it touches neither 清除
    // nor the 字体大小 caption.
    {Control::FontSize, kLog, u"HScroll1", u"", {3855, -120, 2745, 495}, u"字体大小"},
    {Control::FontSizeCaption, kLog, u"Label3", u"字体大小", {6600, 0, 1455, 375}},
    // Between the frame's caption and 清除.
    {Control::ExactValues, kLog, u"精确值", u"精确值", {1320, 15, 1170, 345}},

    {Control::QuadraticFrame, kWindow, u"Frame1_0", u"输入方程系数", {8160, 0, 5895, 1215}},
    {Control::CubicFrame, kWindow, u"Frame1_2", u"输入方程系数", {8160, 1200, 5895, 1215}},
    {Control::QuarticFrame, kWindow, u"Frame1_3", u"输入方程系数", {8160, 2400, 5895, 1215}},
    {Control::TwoEquationsFrame, kWindow, u"Frame1_1", u"输入方程组系数", {8160, 3600, 5895, 1815}},
    {Control::ThreeEquationsFrame, kWindow, u"Frame1_4", u"输入方程组系数", {8160, 5400, 5895, 2415}},

    {Control::QuadraticA, kQuadratic, u"Text1", u"1", {240, 480, 735, 495}, u"二次方程 x² 的系数", u"", kBorder},
    {Control::QuadraticB, kQuadratic, u"Text2", u"1", {1920, 480, 735, 495}, u"二次方程 x 的系数", u"", kBorder},
    {Control::QuadraticC, kQuadratic, u"Text3", u"-1", {3480, 480, 735, 495}, u"二次方程的常数项", u"", kBorder},
    {Control::CubicA, kCubic, u"Text13", u"1", {120, 480, 495, 495}, u"三次方程 x³ 的系数", u"", kPink},
    {Control::CubicB, kCubic, u"Text12", u"0", {1560, 480, 495, 495}, u"三次方程 x² 的系数", u"", kPink},
    {Control::CubicC, kCubic, u"Text11", u"-1", {2880, 480, 495, 495}, u"三次方程 x 的系数", u"", kPink},
    {Control::CubicD, kCubic, u"Text14", u"0", {4080, 480, 495, 495}, u"三次方程的常数项", u"", kPink},
    {Control::QuarticA, kQuartic, u"Text16", u"1", {120, 480, 495, 495}, u"四次方程 x⁴ 的系数", u"", kBorder},
    {Control::QuarticB, kQuartic, u"Text17", u"0", {1200, 480, 495, 495}, u"四次方程 x³ 的系数", u"", kBorder},
    {Control::QuarticC, kQuartic, u"Text18", u"-1", {2280, 480, 495, 495}, u"四次方程 x² 的系数", u"", kBorder},
    {Control::QuarticD, kQuartic, u"Text15", u"0", {3360, 480, 495, 495}, u"四次方程 x 的系数", u"", kBorder},
    {Control::QuarticE, kQuartic, u"Text19", u"0", {4320, 480, 495, 495}, u"四次方程的常数项", u"", kBorder},
    {Control::TwoA1, kTwo, u"Text7", u"1", {960, 480, 735, 495}, u"方程组第一式 x 的系数", u"", kShadow},
    {Control::TwoB1, kTwo, u"Text6", u"2", {2520, 480, 735, 495}, u"方程组第一式 y 的系数", u"", kShadow},
    {Control::TwoC1, kTwo, u"Text5", u"3", {4080, 480, 735, 495}, u"方程组第一式的右边", u"", kShadow},
    {Control::TwoA2, kTwo, u"Text10", u"4", {960, 1140, 735, 495}, u"方程组第二式 x 的系数", u"", kShadow},
    {Control::TwoB2, kTwo, u"Text9", u"5", {2520, 1140, 735, 495}, u"方程组第二式 y 的系数", u"", kShadow},
    {Control::TwoC2, kTwo, u"Text8", u"6", {4080, 1140, 735, 495}, u"方程组第二式的右边", u"", kShadow},
    {Control::ThreeA1, kThree, u"Text23", u"1", {480, 480, 615, 495}, u"三元方程组第一式 x 的系数", u"", kHighlight},
    {Control::ThreeB1, kThree, u"Text24", u"2", {1800, 480, 615, 495}, u"三元方程组第一式 y 的系数", u"", kHighlight},
    {Control::ThreeC1, kThree, u"Text25", u"3", {3120, 480, 615, 495}, u"三元方程组第一式 z 的系数", u"", kHighlight},
    {Control::ThreeD1, kThree, u"Text26", u"4", {4440, 480, 615, 495}, u"三元方程组第一式的右边", u"", kHighlight},
    {Control::ThreeA2, kThree, u"Text20", u"5", {480, 1140, 615, 495}, u"三元方程组第二式 x 的系数", u"", kHighlight},
    {Control::ThreeB2, kThree, u"Text21", u"6", {1800, 1140, 615, 495}, u"三元方程组第二式 y 的系数", u"", kHighlight},
    {Control::ThreeC2, kThree, u"Text22", u"7", {3120, 1140, 615, 495}, u"三元方程组第二式 z 的系数", u"", kHighlight},
    {Control::ThreeD2, kThree, u"Text27", u"8", {4440, 1200, 615, 495}, u"三元方程组第二式的右边", u"", kHighlight},
    {Control::ThreeA3, kThree, u"Text30", u"9", {480, 1740, 615, 495}, u"三元方程组第三式 x 的系数", u"", kHighlight},
    {Control::ThreeB3, kThree, u"Text29", u"0", {1800, 1740, 615, 495}, u"三元方程组第三式 y 的系数", u"", kHighlight},
    {Control::ThreeC3, kThree, u"Text28", u"1", {3120, 1740, 615, 495}, u"三元方程组第三式 z 的系数", u"", kHighlight},
    {Control::ThreeD3, kThree, u"Text31", u"2", {4440, 1800, 615, 495}, u"三元方程组第三式的右边", u"", kHighlight},

    // The solve buttons, in the order of the frames down the window; the
    // description says which equation each solves.
    {Control::SolveQuadratic, kQuadratic, u"Command1", u"求根", {5160, 480, 615, 495}, u"",
     u"求二次方程 ax²+bx+c=0 的根"},
    {Control::SolveCubic, kCubic, u"Command3", u"求根", {5160, 480, 615, 495}, u"",
     u"求三次方程 ax³+bx²+cx+d=0 的根"},
    {Control::ShowQuarticExample, kQuartic, u"Command5", u"求根", {5160, 480, 615, 495}, u"",
     u"四次方程 ax⁴+bx³+cx²+dx+e=0：显示求根示例"},
    {Control::SolveTwoEquations, kTwo, u"Command2", u"求解", {5160, 480, 615, 1215}, u"", u"解二元一次方程组（x、y）"},
    {Control::SolveThreeEquations, kThree, u"Command6", u"求解", {5160, 480, 615, 1815}, u"",
     u"解三元一次方程组（x、y、z）"},

    // The cube-root caption first, so 用行列式… lies over all of it but a thin strip.
    {Control::CubeRoot, kWindow, u"Label6", u"", {8040, 7800, 1095, 615}},
    {Control::AskDeterminantOrder, kWindow, u"Command7", u"用行列式解更多线性方程组", {8160, 7920, 3375, 735}},
    {Control::ComputeDeterminant, kWindow, u"Command8", u"计算行列式", {11640, 7920, 2295, 735}},
    {Control::DeterminantFrame, kWindow, u"Frame1_5", u"行列式输入（墨岚提示：只能用空格把各数隔开）",
     {0, 8760, 13935, 1215}},
    {Control::DeterminantEntries, Control::DeterminantFrame, u"Text32", u"", {0, 360, 13815, 615}, u"行列式元素"},
    {Control::QuarticPicture, kWindow, u"Picture1", u"", {-360, 0, 9135, 9135},
     u"四次方程求根示例（单击或按 Esc、回车、空格返回）"},
};
// One row for every role, no more and no fewer.
static_assert(std::size(kControls) == static_cast<std::size_t>(Control::Count));

// Adding a role means placing its row at the matching position here, or the build fails.
static_assert(ui::rowsInRoleOrder(kControls));

// Every helper below goes through this, so a role's name, text, accessible name and rectangle all
// come from its single row.
const ControlRow& rowOf(Control role) { return ui::rowOfRole(kControls, role); }

QString nameOf(Control role) { return QString::fromUtf16(rowOf(role).name); }
QString textOf(Control role) { return QString::fromUtf16(rowOf(role).text); }
QString accessibleNameOf(Control role) { return QString::fromUtf16(rowOf(role).accessibleName); }
QRect rectOf(Control role)
{
    const ui::TwipsBox box = rowOf(role).place;
    return ui::twipsRect(box.left, box.top, box.width, box.height);
}

// The range tests need the enum to keep coefficient boxes (QuadraticA to ThreeD3), solve buttons
// (SolveQuadratic to SolveThreeEquations) and coefficient frames (QuadraticFrame to
// ThreeEquationsFrame) each contiguous; a role added inside a range is treated as that kind.
bool inRange(Control role, Control first, Control last) { return role >= first && role <= last; }

bool isCoefficientBox(Control role) { return inRange(role, Control::QuadraticA, Control::ThreeD3); }
bool isSolveButton(Control role) { return inRange(role, Control::SolveQuadratic, Control::SolveThreeEquations); }
bool isCoefficientFrame(Control role) { return inRange(role, Control::QuadraticFrame, Control::ThreeEquationsFrame); }

// ButtonShadow maps to the window palette's Dark role and Highlight to its Highlight role, both
// read at the time of the call; the other choices are fixed colours.
QColor boxColour(const QWidget* window, BoxColour colour)
{
    switch (colour) {
    case BoxColour::None:
    case BoxColour::ActiveBorder:
        return kActiveBorder;
    case BoxColour::ButtonShadow:
        return window->palette().color(QPalette::Dark);
    case BoxColour::Highlight:
        return window->palette().color(QPalette::Highlight);
    case BoxColour::LightPink:
        return kLightPink;
    }
    // Reached only by a value outside the listed enumerators.
    return kActiveBorder;
}

// Frames are bold SimSun at the caller's size: 12 for the log frame, 14.25 for the coefficient
// frames, 9 for the determinant frame.
QGroupBox* addFrame(QWidget* parent, Control role, double points)
{
    QGroupBox* frame = ui::addGroupBox(parent, nameOf(role), textOf(role), rowOf(role).place);
    frame->setFont(ui::makeFont(ui::FontFace::SimSun, points, true));
    return frame;
}

// Shared by the log and the determinant entries box: no wrapping, a horizontal scroll bar always
// shown, black text on green, and no starting text.
QPlainTextEdit* addScrollingBox(QWidget* parent, Control role)
{
    QPlainTextEdit* edit =
        ui::addMultiLineTextBox(parent, nameOf(role), QString(), rowOf(role).place, accessibleNameOf(role));
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setFaceColor(edit, kLogGreen);
    ui::setTextColor(edit, Qt::black);
    return edit;
}

QPushButton* addButton(QWidget* parent, Control role, double points)
{
    QPushButton* button = ui::addButton(parent, nameOf(role), textOf(role), rowOf(role).place);
    button->setFont(ui::makeFont(ui::FontFace::SimSun, points, true));
    return button;
}

}  // namespace

// The build order matters: the labels need the coefficient frames, the Tab order needs every
// control it lists, startAfresh needs the compute button, the picture and the first quadratic box,
// and the picture comes last so it is stacked above what was made before it.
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
    startAfresh();
}

void HlsWindow::buildLogFrame()
{
    // remember hands the widget straight back, so it can be set up at once, and it is stored under
    // the role that control<T> calls later use.
    auto* frame = remember(Control::LogFrame, addFrame(this, Control::LogFrame, 12));

    logBox_ = remember(Control::Log, addScrollingBox(frame, Control::Log));
    logBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user may select and scroll the log but not type in it.
    logBox_->setReadOnly(true);
    // The log starts at 20.25 points, not the bar's 8: the bar is connected only after its value
    // is set, so setLogFontSize first runs when the student moves the bar.
    logBox_->setFont(ui::makeFont(ui::FontFace::SimSun, 20.25, true));
    // Its font size is the size bar's alone.
    ui::wheelNeverZooms(logBox_);

    // Clears only the log, unlike startAfresh, which also resets the problem number and the
    // determinant button.
    QPushButton* clear = remember(Control::ClearLog, addButton(frame, Control::ClearLog, 12));
    connect(clear, &QPushButton::clicked, this, &HlsWindow::clearLog);

    auto* fontSize = remember(Control::FontSize, new QScrollBar(Qt::Horizontal, frame));
    fontSize->setObjectName(nameOf(Control::FontSize));
    fontSize->setGeometry(rectOf(Control::FontSize));
    fontSize->setRange(kFontSizeStart, kFontSizeMost);
    fontSize->setPageStep(kFontSizePage);
    fontSize->setValue(kFontSizeStart);
    fontSize->setAccessibleName(accessibleNameOf(Control::FontSize));
    connect(fontSize, &QScrollBar::valueChanged, this, &HlsWindow::setLogFontSize);
    ui::wheelOnlyWithFocus(fontSize);

    QLabel* sizeLabel = remember(Control::FontSizeCaption,
                                 ui::addLabel(frame, nameOf(Control::FontSizeCaption),
                                              textOf(Control::FontSizeCaption), rowOf(Control::FontSizeCaption).place));
    sizeLabel->setFont(ui::makeFont(ui::FontFace::SimSun, 12));

    // Off until the student turns it on.
    exactValues_ = remember(Control::ExactValues, new QCheckBox(textOf(Control::ExactValues), frame));
    exactValues_->setObjectName(nameOf(Control::ExactValues));
    exactValues_->setGeometry(rectOf(Control::ExactValues));
    exactValues_->setFont(ui::makeFont(ui::FontFace::SimSun, 9, true));
    exactValues_->setToolTip(QStringLiteral("在每题的解题完毕之前加一行精确值，如 x1=(−1+√5)/2"));
    // Restores the last choice made.
    exactValues_->setChecked(QSettings().value(kExactValuesKey, false).toBool());
    // Every toggle is saved at once, so the choice carries over to the next run.
    connect(exactValues_, &QCheckBox::toggled, this, &HlsWindow::rememberExactLineChoice);
}

// Read at each determinant computation, so ticking the box affects the next result straight away.
ExactLine HlsWindow::exactLineAsked() const { return exactValues_->isChecked() ? ExactLine::On : ExactLine::Off; }

void HlsWindow::rememberExactLineChoice(bool on) { QSettings().setValue(kExactValuesKey, on); }

// Three passes over the table: frames first, because boxes and buttons are placed into them
// through control<QGroupBox>(row.frame), then the boxes, then the solve buttons.
void HlsWindow::buildCoefficientFrames()
{
    for (const ControlRow& row : kControls) {
        if (isCoefficientFrame(row.role)) {
            remember(row.role, addFrame(this, row.role, 14.25));
        }
    }
    for (const ControlRow& row : kControls) {
        if (!isCoefficientBox(row.role)) {
            continue;
        }
        QLineEdit* box = remember(row.role, ui::addTextBox(control<QGroupBox>(row.frame), nameOf(row.role),
                                                           textOf(row.role), row.place, accessibleNameOf(row.role)));
        box->setFont(ui::makeFont(ui::FontFace::SimSun, 12));
        // Grey for quadratic and quartic boxes, pink for cubic ones, the palette's Dark for two
        // unknowns and its Highlight for three.
        ui::setFaceColor(box, boxColour(this, row.colour));
    }
    for (const ControlRow& row : kControls) {
        if (!isSolveButton(row.role)) {
            continue;
        }
        // 求根 buttons get 9-point captions and 求解 buttons 12 points; the table also makes 求解
        // buttons taller, 1215 and 1815 twips against 495.
        const bool rootButton = QStringView(row.text) == u"求根";
        QPushButton* button = remember(row.role, addButton(control<QGroupBox>(row.frame), row.role, rootButton ? 9 : 12));
        button->setAccessibleDescription(QString::fromUtf16(row.description));
        connect(button, &QPushButton::clicked, this, solveHandler(row.role));
    }
    // Kept so closeQuarticPicture can give focus back to the button that opened the picture.
    quarticExampleButton_ = control<QPushButton>(Control::ShowQuarticExample);
}

// What each solve button runs.
HlsWindow::Handler HlsWindow::solveHandler(Control button)
{
    // Quadratic is the default branch, so SolveQuadratic and any role not listed run
    // solveQuadratic.
    switch (button) {
    case Control::SolveCubic:
        return &HlsWindow::solveCubic;
    case Control::ShowQuarticExample:
        return &HlsWindow::showQuarticExample;
    case Control::SolveTwoEquations:
        return &HlsWindow::solveTwoEquations;
    case Control::SolveThreeEquations:
        return &HlsWindow::solveThreeEquations;
    default:
        return &HlsWindow::solveQuadratic;
    }
}

// Tab walks each equation's boxes and then its solve button, frame by frame
// down the window; Enter in a box presses that button.
void HlsWindow::buildKeyboardOrder()
{
    // Built as a flat list, then chained pairwise. Example: the quadratic frame gives Text1,
    // Text2, Text3, Command1, then the cubic frame gives Text13, Text12, Text11, Text14, Command3,
    // following table order rather than object names.
    QList<QWidget*> order;
    for (const ControlRow& button : kControls) {
        if (!isSolveButton(button.role)) {
            continue;
        }
        auto* solve = control<QPushButton>(button.role);
        for (const ControlRow& row : kControls) {
            if (!isCoefficientBox(row.role) || row.frame != button.frame) {
                continue;
            }
            auto* box = control<QLineEdit>(row.role);
            order << box;
            // So Enter in a quartic box shows the example picture, since that frame's button is
            // ShowQuarticExample.
            connect(box, &QLineEdit::returnPressed, solve, &QPushButton::click);
        }
        order << solve;
    }
    // After the five frames come the determinant controls, then the log's own controls and the log
    // itself, in this fixed order.
    for (const Control role : {Control::AskDeterminantOrder, Control::ComputeDeterminant, Control::DeterminantEntries,
                               Control::ClearLog, Control::FontSize, Control::ExactValues, Control::Log}) {
        order << control<QWidget>(role);
    }
    // Each step links one widget to the next; a list of fewer than two widgets sets nothing.
    for (qsizetype k = 1; k < order.size(); ++k) {
        setTabOrder(order[k - 1], order[k]);
    }
}

// The cube-root caption is made first so the 用行列式 button made just after is stacked above it; the
// caption starts empty, and a click on it runs takeCubeRoot.
void HlsWindow::buildDeterminantControls()
{
    cubeRootLabel_ = remember(Control::CubeRoot, ui::addLabel(this, nameOf(Control::CubeRoot), textOf(Control::CubeRoot),
                                                             rowOf(Control::CubeRoot).place));
    cubeRootLabel_->setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    ui::onClick(cubeRootLabel_, [this] { takeCubeRoot(); });

    QPushButton* ask = remember(Control::AskDeterminantOrder, addButton(this, Control::AskDeterminantOrder, 12));
    connect(ask, &QPushButton::clicked, this, &HlsWindow::askDeterminantOrder);

    // startAfresh turns this button off and askDeterminantOrder turns it on.
    computeDeterminantButton_ = remember(Control::ComputeDeterminant, addButton(this, Control::ComputeDeterminant, 12));
    connect(computeDeterminantButton_, &QPushButton::clicked, this, &HlsWindow::computeDeterminant);

    QGroupBox* entryFrame = remember(Control::DeterminantFrame, addFrame(this, Control::DeterminantFrame, 9));
    // Gets the log's green scrolling style but stays editable, with 12-point text.
    entriesBox_ = remember(Control::DeterminantEntries, addScrollingBox(entryFrame, Control::DeterminantEntries));
    entriesBox_->setFont(ui::makeFont(ui::FontFace::SimSun, 12));
}

void HlsWindow::buildPicture()
{
    // Created last, so when shown it lies over the whole log frame.
    quarticPicture_ = remember(Control::QuarticPicture,
                               ui::addLabel(this, nameOf(Control::QuarticPicture), textOf(Control::QuarticPicture),
                                            rowOf(Control::QuarticPicture).place));
    // The pixmap comes from drawQuarticExample, and the filled background hides the controls
    // beneath it.
    quarticPicture_->setWordWrap(false);
    quarticPicture_->setPixmap(QPixmap::fromImage(drawQuarticExample()));
    quarticPicture_->setAutoFillBackground(true);
    quarticPicture_->setAccessibleName(accessibleNameOf(Control::QuarticPicture));
    // Strong focus lets showQuarticExample hand it the keyboard; this window's eventFilter then
    // closes it on Esc, Return, Enter or Space, and a click closes it as well.
    quarticPicture_->setFocusPolicy(Qt::StrongFocus);
    ui::onClick(quarticPicture_, [this] { closeQuarticPicture(); });
    quarticPicture_->installEventFilter(this);
}

}  // namespace molan::equations
