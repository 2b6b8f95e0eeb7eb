// The calculator's key table: one row per key, in reading order, with the
// session's key that it presses.

#include "JsqWindow.h"

namespace molan::calculator {
namespace {

// Short names for the face and fonts most rows share, to keep each row on one line.
constexpr KeyFace kOrange = KeyFace::LightOrange;
constexpr KeyFace kStandard = KeyFace::Standard;
constexpr KeyFont kBold12 = KeyFont::SimSunBold12;
constexpr KeyFont kBold9 = KeyFont::SimSunBold9;

}  // namespace

// The table is a function-local static array, built once on the first call and kept until the
// program ends, so the span returned stays valid for every caller.
std::span<const KeypadKey> JsqWindow::keyRows()
{
    // Each row gives the objectName, caption, row 1 to 8, column 1 to 6, face, font, the session
    // key, and an optional width in twips. The 48 rows fill the 8 by 6 grid once each, in reading
    // order. The layout turns row and column into indexes of its row and column tables, and
    // buildKeypad stores each button at its key's index in keys_. Only + gives a width, 885
    // against the default 855.
    static const KeypadKey rows[] = {
        {u"Command36", u"(-)", 1, 1, kStandard, kBold12, Key::Negative},
        {u"Command1", u"0", 1, 2, kOrange, kBold12, Key::Digit0},
        {u"Command2", u"·", 1, 3, kOrange, KeyFont::SimSun12, Key::Point},
        {u"Command10", u"1", 1, 4, kOrange, kBold12, Key::Digit1},
        {u"Command9", u"2", 1, 5, kOrange, kBold12, Key::Digit2},
        {u"Command8", u"3", 1, 6, kOrange, kBold12, Key::Digit3},
        {u"Command11", u"4", 2, 1, kOrange, kBold12, Key::Digit4},
        {u"Command12", u"5", 2, 2, kOrange, kBold12, Key::Digit5},
        {u"Command13", u"6", 2, 3, kOrange, kBold12, Key::Digit6},
        {u"Command16", u"7", 2, 4, kOrange, kBold12, Key::Digit7},
        {u"Command17", u"8", 2, 5, kOrange, kBold12, Key::Digit8},
        {u"Command18", u"9", 2, 6, kOrange, kBold12, Key::Digit9},
        {u"Command7", u"+", 3, 1, kOrange, kBold12, Key::Plus, 885},
        {u"Command6", u"-", 3, 2, kOrange, kBold12, Key::Minus},
        {u"Command14", u"×", 3, 3, KeyFace::DarkTeal, kBold12, Key::Times},
        {u"Command15", u"÷", 3, 4, kOrange, kBold12, Key::Divide},
        {u"Command21", u"^", 3, 5, kOrange, KeyFont::YaHeiBold12, Key::Power},
        {u"Command46", u"√", 3, 6, kStandard, kBold12, Key::Root},
        {u"Command24", u"( ", 4, 1, kOrange, kBold12, Key::OpenRound},
        {u"Command25", u" )", 4, 2, kOrange, kBold12, Key::CloseRound},
        {u"Command44", u"[", 4, 3, kStandard, kBold12, Key::OpenSquare},
        {u"Command42", u"]", 4, 4, kStandard, kBold12, Key::CloseSquare},
        {u"Command43", u"{", 4, 5, kStandard, kBold12, Key::OpenCurly},
        {u"Command41", u"}", 4, 6, kStandard, kBold12, Key::CloseCurly},
        {u"Command28", u"sin", 5, 1, kOrange, kBold9, Key::Sine},
        {u"Command29", u"cos", 5, 2, kOrange, kBold9, Key::Cosine},
        {u"Command30", u"tan", 5, 3, kOrange, kBold9, Key::Tangent},
        {u"Command33", u"arcsin", 5, 4, kOrange, kBold9, Key::Arcsine},
        {u"Command34", u"arccos", 5, 5, kOrange, kBold9, Key::Arccosine},
        {u"Command35", u"arctan", 5, 6, kOrange, kBold9, Key::Arctangent},
        {u"Command26", u"∏", 6, 1, kOrange, kBold9, Key::Pi},
        {u"Command27", u"e", 6, 2, kOrange, kBold9, Key::E},
        {u"Command22", u"ln", 6, 3, kOrange, kBold9, Key::NaturalLog},
        {u"Command3", u"log", 6, 4, kStandard, kBold9, Key::CommonLog},
        {u"kongge", u"nCr", 6, 5, kStandard, kBold9, Key::Combinations},
        {u"comands", u"nAr", 6, 6, kOrange, kBold9, Key::Permutations},
        {u"Command32", u"。,,,", 7, 1, kOrange, kBold9, Key::AngleMark},
        {u"Command37", u"！", 7, 2, kStandard, kBold9, Key::Factorial},
        {u"Command45", u"↓", 7, 3, kStandard, kBold12, Key::NewLine},
        {u"comand23", u"→", 7, 4, kStandard, kBold12, Key::Separator},
        {u"Command19", u"←", 7, 5, kOrange, kBold12, Key::DeleteLast},
        {u"Command20", u"↑", 7, 6, kOrange, kBold12, Key::ClearAll},
        {u"Command39", u"退出", 8, 1, KeyFace::Light3D, kBold12, Key::Quit},
        {u"Command38", u"进制", 8, 2, kStandard, kBold12, Key::Converter},
        {u"Command31", u"方程", 8, 3, kOrange, kBold12, Key::Equations},
        {u"Command4", u"函数", 8, 4, kOrange, kBold12, Key::Grapher},
        {u"Command40", u"帮助", 8, 5, kStandard, kBold12, Key::Help},
        {u"Command5", u"计算", 8, 6, kOrange, KeyFont::YaHeiBold15, Key::Calculate},
    };
    // The array's size gives the span its 48 entries.
    return rows;
}

std::vector<KeypadKey> JsqWindow::keypadKeys()
{
    // A copy in a vector, for callers that keep the rows by value; inside the window the span is
    // read directly.
    const std::span<const KeypadKey> rows = keyRows();
    return {rows.begin(), rows.end()};
}

}  // namespace molan::calculator
