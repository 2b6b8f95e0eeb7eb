// The grapher window's controls and their places (twips).
#include "HstWindow.h"

#include "EllipsoidPicture.h"
#include "FamilyListBox.h"
#include "InputKeyFilter.h"

#include "grapher/core/CoordinateFrame.h"

#include "base/NumberText.h"
#include "base/WindowKeys.h"
#include "ui/Canvas.h"
#include "ui/Clicks.h"
#include "ui/ComboBoxName.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WheelFocus.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace molan::grapher {

namespace {

constexpr int kTickLabelTop = 5280;
constexpr int kTickLabelHeight = 255;
constexpr int kXTickLabelWidth = 400;
// The y tick labels start at the canvas's right edge.
constexpr int kYTickLabelLeft = kCanvasWidthTwips;  // right of the canvas
constexpr int kYTickLabelWidth = 600;

// A plain outlined frame placed in twips.
QFrame* addRectangle(QWidget* parent, const QString& name, ui::TwipsBox box)
{
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setGeometry(ui::twipsRect(box.left, box.top, box.width, box.height));
    return shape;
}

// Word wrap stays off so a number like -7 stays on one line.
QLabel* addTickLabel(QWidget* parent, const QString& name, const QString& text, ui::TwipsBox box)
{
    QLabel* label = ui::addLabel(parent, name, text, box);
    label->setWordWrap(false);
    return label;
}

// For example, ("fx", 3) gives "fx_3".
QString indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

}  // namespace

HstWindow::HstWindow(GrapherState& state, Navigation& navigation, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("HST"), QStringLiteral("墨岚—数学工具—函数图像"), 10245, 9930, kGrapherBackground),
      state_(state), navigation_(navigation), dialogs_(dialogs)
{
    // 9-point 宋体 (or its CJK stand-in) for every control that names no face.
    setFont(ui::makeFont(ui::FontFace::SimSun, 9));
    buildGrapherControls();
    buildFormulaReading();
    buildTickLabels();
    buildCoordinateButtons();
    buildEllipsoidPanel();
    buildEllipsePanel();
    Picture3 = new EllipsoidPicture(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // The picture covers almost the whole window, starting 120 twips above it. It stays hidden
    // until Command4 shows it.
    Picture3->setGeometry(ui::twipsRect(0, -120, 10215, 10095));
    Picture3->hide();
    // A click and the picture's closing keys both run Picture3_Click.
    ui::onClick(Picture3, [this] { Picture3_Click(); });
    connect(Picture3, &EllipsoidPicture::closeKeyPressed, this, &HstWindow::Picture3_Click);
    surface_ = std::make_unique<CanvasGraphSurface>(*Picture1, tickLabels_);
    buildPointerReadout();
    Form_Load();
    // Whatever changes the choice (mouse, keys, wheel, a screen reader) runs
    // the handler; activated also covers choosing the same family again.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &HstWindow::Combo1_Click);
}

HstWindow::~HstWindow() = default;

// Colours the button and connects its click straight to a HstWindow member handler.
QPushButton* HstWindow::addGrapherButton(QWidget* parent, const QString& name, const QString& caption,
                                         ui::TwipsBox box, void (HstWindow::*handler)())
{
    QPushButton* button = ui::addButton(parent, name, caption, box);
    ui::setFaceColor(button, kGrapherBackground);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

QLineEdit* HstWindow::addGrapherTextBox(QWidget* parent, const QString& name, ui::TwipsBox box,
                                        const QString& accessibleName)
{
    QLineEdit* edit = ui::addTextBox(parent, name, QString(), box, accessibleName);
    ui::setFaceColor(edit, kGrapherBackground);
    return edit;
}

void HstWindow::buildGrapherControls()
{
    addRectangle(this, QStringLiteral("Shape1"), {0, 0, 6615, 5175});
    Picture1 = ui::addCanvas(this, QStringLiteral("Picture1"), {0, 0, kCanvasWidthTwips, kCanvasHeightTwips}, kGrapherBackground);
    Picture1->setAccessibleName(QStringLiteral("函数图像"));
    buildCanvasMenu();

    auto* familyList = new FamilyListBox(this);
    Combo1 = familyList;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(ui::twipsRect(7200, 120, 3015, 315));
    Combo1->setEditable(true);
    // Called after setEditable(true), since the line edit it filters exists only from then.
    familyList->openOnTextClick();
    // Typed text never becomes a new item in the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    ui::nameComboBox(Combo1, QStringLiteral("函数类型"));
    connect(Combo1, &QComboBox::activated, this, &HstWindow::Combo1_Click);
    // The lambda lets the filter ask firstEnabledBox at the time of each key, so it sees which
    // boxes are on then, not at build time.
    Combo1->installEventFilter(new FamilyListKeyFilter(Combo1, [this] { return firstEnabledBox(); }));
    // Names are chosen, never typed, so no input method writes into the line.
    Combo1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Combo1->setValidator(new FamilyListTextValidator(Combo1));
    ui::wheelOnlyWithFocus(Combo1);

    Label2 = ui::addLabel(this, QStringLiteral("Label2"), QString(), {7200, 480, 3015, 495});
    Label2->setFont(ui::makeFont(ui::FontFace::SimSun, 12, true));
    buildFormulaBox();

    addRectangle(this, QStringLiteral("Shape2"), {7200, 1200, 3015, 1575});
    QLabel* domainHeading = ui::addLabel(this, QStringLiteral("Label3"), QStringLiteral("定义域"), {8400, 1080, 615, 255});
    // Sits on the panel's top edge like a legend.
    ui::setFaceColor(domainHeading, kGrapherBackground);

    minx = ui::addLabel(this, QStringLiteral("minx"), QStringLiteral("x最小值"), {7320, 1440, 1000, 375});
    x_min = addGrapherTextBox(this, QStringLiteral("x_min"), {8400, 1320, 1815, 615}, QStringLiteral("x最小值"));
    maxx = ui::addLabel(this, QStringLiteral("maxx"), QStringLiteral("x最大值"), {7320, 2160, 1000, 375});
    x_max = addGrapherTextBox(this, QStringLiteral("x_max"), {8400, 2040, 1815, 615}, QStringLiteral("x最大值"));
    Alab = ui::addLabel(this, QStringLiteral("Alab"), QStringLiteral("a"), {7320, 2880, 435, 375});
    a_num = addGrapherTextBox(this, QStringLiteral("a_num"), {7800, 2880, 2415, 615}, QStringLiteral("系数a"));
    Blab = ui::addLabel(this, QStringLiteral("Blab"), QStringLiteral("b"), {7320, 3600, 435, 375});
    b_num = addGrapherTextBox(this, QStringLiteral("b_num"), {7800, 3600, 2415, 615}, QStringLiteral("系数b"));
    Clab = ui::addLabel(this, QStringLiteral("Clab"), QStringLiteral("c"), {7320, 4320, 435, 375});
    c_num = addGrapherTextBox(this, QStringLiteral("c_num"), {7800, 4320, 2415, 615}, QStringLiteral("系数c"));

    // One filter is shared by the five number boxes. hanshu is left out, so a typed function can
    // contain letters.
    auto* keyFilter = new InputKeyFilter(this, &discardsNonNumberKey);
    for (QLineEdit* box : {x_min, x_max, a_num, b_num, c_num}) {
        box->installEventFilter(keyFilter);
        // Digits need no input method, and one would slip past the filter.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        // Return in any of the five boxes plots, just like 作图.
        connect(box, &QLineEdit::returnPressed, this, &HstWindow::hua_Click);
    }

    // One 刷新 button at the right end of each box, on the box's top.
    struct RefreshButton {
        const char16_t* name;
        int top;
        void (HstWindow::*handler)();
    };
    // The loop below is bounded by refreshButtons_.size(), so this table needs at least that many
    // entries. Index i matches the box order x_min, x_max, a_num, b_num, c_num, which applyFamily
    // uses for entry.refresh[i].
    const RefreshButton refreshPlaces[] = {{u"Command5", 1320, &HstWindow::Command5_Click},
                                           {u"Command6", 2040, &HstWindow::Command6_Click},
                                           {u"Command7", 2880, &HstWindow::Command7_Click},
                                           {u"Command8", 3600, &HstWindow::Command8_Click},
                                           {u"Command9", 4320, &HstWindow::Command9_Click}};
    for (std::size_t i = 0; i < refreshButtons_.size(); ++i) {
        const RefreshButton& place = refreshPlaces[i];
        // Left 9720 plus width 495 ends at 10215, the right edge of each box (8400 + 1815, or 7800
        // + 2415).
        refreshButtons_[i] = addGrapherButton(this, QString::fromUtf16(place.name), QStringLiteral("刷新"),
                                              {9720, place.top, 495, 615}, place.handler);
        refreshButtons_[i]->setFont(ui::makeFont(ui::FontFace::SimSun, 10.5));
    }

    addGrapherButton(this, QStringLiteral("hua"), QStringLiteral("作图"), {7200, 5040, 855, 495}, &HstWindow::hua_Click);
    addGrapherButton(this, QStringLiteral("qingchu"), QStringLiteral("清除图像"), {8160, 5040, 1095, 495},
                     &HstWindow::qingchu_Click);
    addGrapherButton(this, QStringLiteral("sisuanqi"), QStringLiteral("返回"), {9360, 5040, 855, 495},
                     &HstWindow::sisuanqi_Click)
        ->setToolTip(QStringLiteral("键盘：%1 回到计算器（在任何窗口中）").arg(QString::fromUtf16(windowKey(WindowKind::Calculator))));
}

// fx_0 and Label1 are never stored in tickLabels_, so their "0" text never changes.
void HstWindow::buildTickLabels()
{
    // Left edges on the vertical grid lines, top edges on the horizontal ones.
    for (int i = 1; i <= 7; ++i) {
        // Labels step 400 twips right from 3300. i = 1 gives 3700 and i = 6 gives 5700, while i =
        // 7 is pinned at 6105 instead of 6100.
        const int right = i == 7 ? 6105 : 3300 + 400 * i;
        tickLabels_.x[i] = addTickLabel(this, indexed("x", i), formatInteger(i), {right, kTickLabelTop,
                                                                                kXTickLabelWidth, kTickLabelHeight});
        // Mirrors the positive labels leftwards: i = 7 lands at 500.
        tickLabels_.fx[i] = addTickLabel(this, indexed("fx", i), formatInteger(-i),
                                         {3300 - 400 * i, kTickLabelTop, kXTickLabelWidth, kTickLabelHeight});
    }
    addTickLabel(this, indexed("fx", 0), QStringLiteral("0"), {3240, kTickLabelTop, kXTickLabelWidth, kTickLabelHeight});
    for (int i = 1; i <= 6; ++i) {
        // Labels step 400 twips up from 2500. i = 5 gives 500, while i = 6 is pinned at 120
        // instead of 100.
        const int above = i == 6 ? 120 : 2500 - 400 * i;
        tickLabels_.y[i] = addTickLabel(this, indexed("y", i), formatInteger(i),
                                        {kYTickLabelLeft, above, kYTickLabelWidth, kTickLabelHeight});
        // Negative labels go downwards: i = 6 lands at 4900.
        tickLabels_.fy[i] = addTickLabel(this, indexed("fy", i), formatInteger(-i),
                                         {kYTickLabelLeft, 2500 + 400 * i, kYTickLabelWidth, kTickLabelHeight});
    }
    addTickLabel(this, QStringLiteral("Label1"), QStringLiteral("0"),
                 {kYTickLabelLeft, 2400, kYTickLabelWidth, kTickLabelHeight});
}

void HstWindow::buildCoordinateButtons()
{
    const QFont buttonFont = ui::makeFont(ui::FontFace::SimSun, 12);
    // Spans the canvas's full width just below it, so it redraws the grid over the canvas.
    addGrapherButton(this, QStringLiteral("Command3"), QStringLiteral("平  面  直  角  坐  标  系"), {0, 5640, 6615, 615},
                     &HstWindow::Command3_Click)
        ->setFont(buttonFont);
    // Sits under the right-hand panel. It swaps both frames for the ellipsoid picture.
    addGrapherButton(this, QStringLiteral("Command4"), QStringLiteral("空间直角坐标系"), {7200, 5640, 3015, 615},
                     &HstWindow::Command4_Click)
        ->setFont(buttonFont);
}

}  // namespace molan::grapher
