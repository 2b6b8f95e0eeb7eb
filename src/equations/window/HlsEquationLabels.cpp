// The symbols that turn each coefficient frame into an equation: "x", "+",
// "=0", raised exponents (object names Label1_k) and the braces before the
// systems (Label2_k). They only draw; none reacts to clicks, and no code
// reaches one after it is made.

#include "HlsWindow.h"

#include "ui/Controls.h"
#include "ui/FitText.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>

namespace molan::equations {
namespace {

using Control = HlsControl;

// One drawn symbol: the coefficient frame it belongs to, its text, its place inside that frame in
// twips as left, top, width and height, and its design size in points.
struct SymbolLayout {
    Control frame;
    const char16_t* text;
    ui::TwipsBox box;
    // Passed both to ui::makeFont and to ui::fitFontToLabel; exponents use smaller sizes than the
    // letters and signs of the same frame, for example 15.75 against 36.
    double points;
};

// Symbols sit level with the coefficient boxes; exponents are raised.
constexpr int kRow1 = 360;
// Each row top puts the symbol's centre on a box's centre: kRow1 gives 360 + 735/2 = 727.5 = 480 +
// 495/2 for the first row of boxes, kRow2 gives 1020 + 367.5 = 1140 + 247.5, and kRow3 gives 1620
// + 367.5 = 1740 + 247.5.
constexpr int kRow2 = 1020;
constexpr int kRow3 = 1620;
// An exponent box starts at 240 and, kShort tall, ends at 615, above the letter's centre of 727.5,
// so it reads as raised.
constexpr int kRaised = 240;
constexpr int kTall = 735;
constexpr int kShort = 375;

// Listed frame by frame; a row's index in this table becomes k in its Label1_k name, counted over
// the whole table, so inserting a row renames every later label. The quartic rows use their own
// smaller numbers, matching that frame's 495-twip boxes at 480 directly.
const SymbolLayout kSymbols[] = {
    // a x² + b x + c =0
    {Control::QuadraticFrame, u"x", {975, kRow1, 375, kTall}, 36},
    {Control::QuadraticFrame, u"2", {1335, kRaised, 240, kShort}, 15.75},
    {Control::QuadraticFrame, u"+", {1560, kRow1, 360, kTall}, 36},
    {Control::QuadraticFrame, u"x", {2655, kRow1, 375, kTall}, 36},
    {Control::QuadraticFrame, u"+", {3045, kRow1, 405, kTall}, 36},
    {Control::QuadraticFrame, u"=0", {4215, kRow1, 945, kTall}, 36},
    // a x³ + b x² + c x + d =0
    {Control::CubicFrame, u"x", {615, kRow1, 360, kTall}, 36},
    {Control::CubicFrame, u"3", {960, kRaised, 240, kShort}, 15.75},
    {Control::CubicFrame, u"+", {1200, kRow1, 360, kTall}, 36},
    {Control::CubicFrame, u"x", {2055, kRow1, 345, kTall}, 36},
    {Control::CubicFrame, u"2", {2385, kRaised, 210, kShort}, 15.75},
    {Control::CubicFrame, u"+", {2550, kRow1, 330, kTall}, 36},
    {Control::CubicFrame, u"x", {3375, kRow1, 330, kTall}, 36},
    {Control::CubicFrame, u"+", {3705, kRow1, 375, kTall}, 36},
    {Control::CubicFrame, u"=0", {4575, kRow1, 585, kTall}, 26.25},
    // a x⁴ + b x³ + c x² + d x + e =0
    {Control::QuarticFrame, u"x", {615, 480, 240, 495}, 24},
    {Control::QuarticFrame, u"4", {855, 300, 150, 300}, 14.25},
    {Control::QuarticFrame, u"+", {975, 480, 225, 495}, 24},
    {Control::QuarticFrame, u"x", {1695, 480, 240, 495}, 24},
    {Control::QuarticFrame, u"3", {1935, 300, 150, 300}, 14.25},
    {Control::QuarticFrame, u"+", {2055, 480, 225, 495}, 24},
    {Control::QuarticFrame, u"x", {2775, 480, 240, 495}, 24},
    {Control::QuarticFrame, u"2", {3015, 300, 150, 300}, 14.25},
    {Control::QuarticFrame, u"+", {3135, 480, 225, 495}, 24},
    {Control::QuarticFrame, u"x", {3855, 480, 240, 495}, 24},
    {Control::QuarticFrame, u"+", {4095, 480, 225, 495}, 24},
    {Control::QuarticFrame, u"=0", {4815, 480, 345, 495}, 9},
    // a1 x + b1 y = c1, a2 x + b2 y = c2
    {Control::TwoEquationsFrame, u"x", {1695, kRow1, 405, kTall}, 36},
    {Control::TwoEquationsFrame, u"+", {2100, kRow1, 420, kTall}, 36},
    {Control::TwoEquationsFrame, u"y", {3255, kRow1, 405, kTall}, 36},
    {Control::TwoEquationsFrame, u"=", {3660, kRow1, 420, kTall}, 36},
    {Control::TwoEquationsFrame, u"x", {1695, kRow2, 405, kTall}, 36},
    {Control::TwoEquationsFrame, u"+", {2100, kRow2, 420, kTall}, 36},
    {Control::TwoEquationsFrame, u"y", {3255, kRow2, 405, kTall}, 36},
    {Control::TwoEquationsFrame, u"=", {3660, kRow2, 420, kTall}, 36},
    // ai x + bi y + ci z = di
    {Control::ThreeEquationsFrame, u"x", {1095, kRow1, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"+", {1425, kRow1, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"y", {2415, kRow1, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"+", {2745, kRow1, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"z", {3735, kRow1, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"=", {4065, kRow1, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"x", {1095, kRow2, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"+", {1425, kRow2, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"y", {2415, kRow2, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"+", {2745, kRow2, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"z", {3735, kRow2, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"=", {4065, kRow2, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"x", {1095, kRow3, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"+", {1425, kRow3, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"y", {2415, kRow3, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"+", {2745, kRow3, 375, kTall}, 36},
    {Control::ThreeEquationsFrame, u"z", {3735, kRow3, 330, kTall}, 36},
    {Control::ThreeEquationsFrame, u"=", {4065, kRow3, 375, kTall}, 36},
};

// One brace per system, tall enough to span its two or three equation rows; they become Label2_0
// and Label2_1 in this order and are drawn without bold.
const SymbolLayout kBraces[] = {
    {Control::TwoEquationsFrame, u"{", {360, 360, 600, 1335}, 48},
    {Control::ThreeEquationsFrame, u"{", {0, 360, 480, 1935}, 72},
};

// Creates the label inside the given frame, centred and unwrapped so a text such as "=0" stays on
// one line, in SimSun at the row's size.
QLabel* addSymbol(QWidget* frame, const QString& name, const SymbolLayout& symbol, bool bold)
{
    QLabel* label = ui::addLabel(frame, name, QString::fromUtf16(symbol.text), symbol.box);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::makeFont(ui::FontFace::SimSun, symbol.points, bold));
    ui::fitFontToLabel(label, symbol.points);
    // Below the coefficient boxes, so an overlapping glyph never hides one.
    label->lower();
    // Returned, though both loops in buildEquationLabels ignore it.
    return label;
}

}  // namespace

// The coefficient frames must already exist, since each symbol's parent is looked up by role with
// control<QWidget>(symbol.frame); the constructor calls this after buildCoefficientFrames.
void HlsWindow::buildEquationLabels()
{
    int index = 0;
    for (const SymbolLayout& symbol : kSymbols) {
        addSymbol(control<QWidget>(symbol.frame), QStringLiteral("Label1_%1").arg(index++), symbol, true);
    }
    // The counter restarts, so braces are numbered on their own from Label2_0.
    index = 0;
    for (const SymbolLayout& symbol : kBraces) {
        addSymbol(control<QWidget>(symbol.frame), QStringLiteral("Label2_%1").arg(index++), symbol, false);
    }
}

}  // namespace molan::equations
