/*
 * Builds the calculator window: a green display label and a keypad of 48 buttons laid out from the
 * kKeys table. Each entry gives a button its object name, caption, cell, face colour, font and
 * click handler. Sizes are in twips and are turned into pixels by ui::twipsRect and ui::addButton.
 * setDisplay keeps the text with "\r\n" line breaks in display_, where the clipboard looks for the
 * last "\r\n=". The label gets a form with line feeds.
 */
#include "JsqWindow.h"

#include "DisplayLabel.h"

#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace molan::calculator {
namespace {

const QColor kDarkTeal(0, 64, 64);
const QColor kLightOrange(255, 192, 128);
const QColor kDisplayGreen(0, 255, 0);
const QColor kLight3DFace(227, 227, 227);

// Keys are 855 twips wide on columns 1080 apart, which leaves 225 between keys. The wide "+" key,
// at 885, leaves 195.
constexpr int kKeyWidth = 855;
constexpr int kWideKeyWidth = 885;
constexpr int kKeyHeight = 495;
constexpr std::array kColumnLeft{240, 1320, 2400, 3480, 4560, 5640};
// Rows come in pairs 600 apart, with 840 between pairs, so the keypad reads as four groups of two
// rows.
constexpr std::array kRowTop{5880, 6480, 7320, 7920, 8760, 9360, 10200, 10800};

enum class Face { Orange, Teal, Standard, Light3D };
enum class Type { Bold12, Bold9, Regular12, YaHei12, YaHei15 };

struct KeyLayout {
    const char16_t* name;
    const char16_t* caption;
    // row must be 1..8 and column 1..6: buildKeypad subtracts 1 and indexes kRowTop and
    // kColumnLeft without a range check.
    int row;  // 1-based, as the keypad is read
    int column;
    Face face;
    Type type;
    // Connected to the button's clicked signal, so a mouse click, a keyboard press through
    // pressKey and a paste all run the same handler.
    void (JsqWindow::*handler)();
};

using W = JsqWindow;
// Short names for the table's most frequent face values keep each kKeys entry on one line.
constexpr Face O = Face::Orange;
constexpr Face S = Face::Standard;

// Object names must stay unique: the keyboard code finds buttons by the control name in its key
// table. For example, Command5 is in row 8, column 6, so its left is 5640 and its top is 10800.
const KeyLayout kKeys[] = {
    {u"Command36", u"(-)", 1, 1, S, Type::Bold12, &W::Command36_Click},
    {u"Command1", u"0", 1, 2, O, Type::Bold12, &W::Command1_Click},
    {u"Command2", u"·", 1, 3, O, Type::Regular12, &W::Command2_Click},
    {u"Command10", u"1", 1, 4, O, Type::Bold12, &W::Command10_Click},
    {u"Command9", u"2", 1, 5, O, Type::Bold12, &W::Command9_Click},
    {u"Command8", u"3", 1, 6, O, Type::Bold12, &W::Command8_Click},
    {u"Command11", u"4", 2, 1, O, Type::Bold12, &W::Command11_Click},
    {u"Command12", u"5", 2, 2, O, Type::Bold12, &W::Command12_Click},
    {u"Command13", u"6", 2, 3, O, Type::Bold12, &W::Command13_Click},
    {u"Command16", u"7", 2, 4, O, Type::Bold12, &W::Command16_Click},
    {u"Command17", u"8", 2, 5, O, Type::Bold12, &W::Command17_Click},
    {u"Command18", u"9", 2, 6, O, Type::Bold12, &W::Command18_Click},
    {u"Command7", u"+", 3, 1, O, Type::Bold12, &W::Command7_Click},
    {u"Command6", u"-", 3, 2, O, Type::Bold12, &W::Command6_Click},
    {u"Command14", u"×", 3, 3, Face::Teal, Type::Bold12, &W::Command14_Click},
    {u"Command15", u"÷", 3, 4, O, Type::Bold12, &W::Command15_Click},
    {u"Command21", u"^", 3, 5, O, Type::YaHei12, &W::Command21_Click},
    {u"Command46", u"√", 3, 6, S, Type::Bold12, &W::Command46_Click},
    {u"Command24", u"( ", 4, 1, O, Type::Bold12, &W::Command24_Click},
    {u"Command25", u" )", 4, 2, O, Type::Bold12, &W::Command25_Click},
    {u"Command44", u"[", 4, 3, S, Type::Bold12, &W::Command44_Click},
    {u"Command42", u"]", 4, 4, S, Type::Bold12, &W::Command42_Click},
    {u"Command43", u"{", 4, 5, S, Type::Bold12, &W::Command43_Click},
    {u"Command41", u"}", 4, 6, S, Type::Bold12, &W::Command41_Click},
    {u"Command28", u"sin", 5, 1, O, Type::Bold9, &W::Command28_Click},
    {u"Command29", u"cos", 5, 2, O, Type::Bold9, &W::Command29_Click},
    {u"Command30", u"tan", 5, 3, O, Type::Bold9, &W::Command30_Click},
    {u"Command33", u"arcsin", 5, 4, O, Type::Bold9, &W::Command33_Click},
    {u"Command34", u"arccos", 5, 5, O, Type::Bold9, &W::Command34_Click},
    {u"Command35", u"arctan", 5, 6, O, Type::Bold9, &W::Command35_Click},
    {u"Command26", u"∏", 6, 1, O, Type::Bold9, &W::Command26_Click},
    {u"Command27", u"e", 6, 2, O, Type::Bold9, &W::Command27_Click},
    {u"Command22", u"ln", 6, 3, O, Type::Bold9, &W::Command22_Click},
    {u"Command3", u"log", 6, 4, S, Type::Bold9, &W::Command3_Click},
    {u"kongge", u"nCr", 6, 5, S, Type::Bold9, &W::kongge_Click},
    {u"comands", u"nAr", 6, 6, O, Type::Bold9, &W::comands_Click},
    {u"Command32", u"。,,,", 7, 1, O, Type::Bold9, &W::Command32_Click},
    {u"Command37", u"！", 7, 2, S, Type::Bold9, &W::Command37_Click},
    {u"Command45", u"↓", 7, 3, S, Type::Bold12, &W::Command45_Click},
    {u"comand23", u"→", 7, 4, S, Type::Bold12, &W::comand23_Click},
    {u"Command19", u"←", 7, 5, O, Type::Bold12, &W::Command19_Click},
    {u"Command20", u"↑", 7, 6, O, Type::Bold12, &W::Command20_Click},
    {u"Command39", u"退出", 8, 1, Face::Light3D, Type::Bold12, &W::Command39_Click},
    {u"Command38", u"进制", 8, 2, S, Type::Bold12, &W::Command38_Click},
    {u"Command31", u"方程", 8, 3, O, Type::Bold12, &W::Command31_Click},
    {u"Command4", u"函数", 8, 4, O, Type::Bold12, &W::Command4_Click},
    {u"Command40", u"帮助", 8, 5, S, Type::Bold12, &W::Command40_Click},
    {u"Command5", u"计算", 8, 6, O, Type::YaHei15, &W::Command5_Click},
};

// The makeFont calls cover every Type, so the default font after the switch is reached only by a
// value outside the enum.
QFont keyFont(Type type)
{
    switch (type) {
    case Type::Bold12:
        return ui::makeFont(ui::FontFace::SimSun, 12, true);
    case Type::Bold9:
        return ui::makeFont(ui::FontFace::SimSun, 9, true);
    case Type::Regular12:
        return ui::makeFont(ui::FontFace::SimSun, 12, false);
    case Type::YaHei12:
        return ui::makeFont(ui::FontFace::MicrosoftYaHei, 12, true);
    case Type::YaHei15:
        return ui::makeFont(ui::FontFace::MicrosoftYaHei, 15, true);
    }
    return {};
}

// Standard keeps the button's default face.
void paintFace(QPushButton* key, Face face)
{
    switch (face) {
    case Face::Orange:
        ui::setFaceColor(key, kLightOrange);
        break;
    case Face::Teal:
        ui::setFaceColor(key, kDarkTeal);
        // Black on dark teal is unreadable.
        key->setStyleSheet(key->styleSheet() + QStringLiteral("QPushButton { color: white; }"));
        break;
    case Face::Light3D:
        ui::setFaceColor(key, kLight3DFace);
        break;
    case Face::Standard:
        break;
    }
}

}  // namespace

// The window keeps references to the shared state, cycle, navigation and dialogs, so they must
// outlive it. The window is 6750 × 11595 twips on dark teal.
JsqWindow::JsqWindow(CalculatorState& state, DmsCycle& dms, Navigation& navigation, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("JSQ"), QStringLiteral("墨岚—数学工具—计算器 "), 6750, 11595, kDarkTeal),
      state_(state), dms_(dms), navigation_(navigation), dialogs_(dialogs)
{
    // The display is built before the keypad, and the shortcuts are installed once all controls
    // exist.
    buildDisplay();
    buildKeypad();
    installKeyboardShortcuts();
}

void JsqWindow::buildDisplay()
{
    Label1 = new DisplayLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The display takes the top 5655 twips; the first key row starts at 5880.
    Label1->setGeometry(ui::twipsRect(0, 0, 6735, 5655));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(ui::makeFont(ui::FontFace::MicrosoftYaHei, 12));
    ui::setFaceColor(Label1, kDisplayGreen);
    ui::setTextColor(Label1, Qt::black);
}

void JsqWindow::buildKeypad()
{
    for (const KeyLayout& layout : kKeys) {
        // Only the "+" key is wider; it is matched by its object name.
        const bool wide = QStringView(layout.name) == u"Command7";
        QPushButton* key = ui::addButton(this, QString::fromUtf16(layout.name), QString::fromUtf16(layout.caption),
                                         {kColumnLeft[static_cast<std::size_t>(layout.column - 1)],
                                          kRowTop[static_cast<std::size_t>(layout.row - 1)],
                                          wide ? kWideKeyWidth : kKeyWidth, kKeyHeight});
        key->setFont(keyFont(layout.type));
        paintFace(key, layout.face);
        connect(key, &QPushButton::clicked, this, layout.handler);
    }
}

void JsqWindow::setDisplay(const QString& display)
{
    display_ = display;
    // Always goes through here: display_ and the label's text must change together, or copying the
    // last result would read stale text.
    Label1->setText(ui::withLineFeeds(display));
}

}  // namespace molan::calculator
