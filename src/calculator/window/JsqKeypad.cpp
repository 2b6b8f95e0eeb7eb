// The calculator's key table: one row per key, in reading order.

#include "JsqWindow.h"
#include "base/WindowKeys.h"

namespace molan::calculator {
namespace {

constexpr KeyFace kOrange = KeyFace::LightOrange;
constexpr KeyFace kStandard = KeyFace::Standard;
constexpr KeyFont kBold12 = KeyFont::SimSunBold12;
constexpr KeyFont kBold9 = KeyFont::SimSunBold9;

constexpr KeyboardForm typed(const char16_t* texts) { return {texts, NamedKey::None, TypedWhere::Anywhere}; }
constexpr KeyboardForm named(NamedKey key, const char16_t* texts = nullptr)
{
    return {texts, key, TypedWhere::Anywhere};
}
constexpr KeyboardForm whereANumberStarts(const char16_t* texts)
{
    return {texts, NamedKey::None, TypedWhere::WhereANumberStarts};
}
// Reached by Tab, then pressed by Space or Enter, as every key is.
constexpr KeyboardForm kNoKeyboard{};
// The paste reads ° and ' as this key's, but the keyboard types each mark as
// itself, so the tooltip tells the cycle rather than the forms.
constexpr KeyboardForm kAngleMarkCycle{u"° ' ＇", NamedKey::None, TypedWhere::Anywhere, nullptr,
                                       u"依次写下度 °、分 ＇、秒 \" 的记号，按 × 后从 ° 重新开始；"
                                       u"键盘上打 °、' 或 \" 直接写下该记号"};
// Shows a window; its key works in every window of the program.
constexpr KeyboardForm opens(WindowKind kind) { return {nullptr, NamedKey::None, TypedWhere::Anywhere, windowKey(kind)}; }

}  // namespace

std::span<const JsqWindow::KeyRow> JsqWindow::keyRows()
{
    using W = JsqWindow;
    static const KeyRow rows[] = {
        {{u"Command36", u"(-)", 1, 1, kStandard, kBold12, whereANumberStarts(u"-")}, &W::Command36_Click},
        {{u"Command1", u"0", 1, 2, kOrange, kBold12, typed(u"0")}, &W::Command1_Click},
        {{u"Command2", u"·", 1, 3, kOrange, KeyFont::SimSun12, typed(u". ·")}, &W::Command2_Click},
        {{u"Command10", u"1", 1, 4, kOrange, kBold12, typed(u"1")}, &W::Command10_Click},
        {{u"Command9", u"2", 1, 5, kOrange, kBold12, typed(u"2")}, &W::Command9_Click},
        {{u"Command8", u"3", 1, 6, kOrange, kBold12, typed(u"3")}, &W::Command8_Click},
        {{u"Command11", u"4", 2, 1, kOrange, kBold12, typed(u"4")}, &W::Command11_Click},
        {{u"Command12", u"5", 2, 2, kOrange, kBold12, typed(u"5")}, &W::Command12_Click},
        {{u"Command13", u"6", 2, 3, kOrange, kBold12, typed(u"6")}, &W::Command13_Click},
        {{u"Command16", u"7", 2, 4, kOrange, kBold12, typed(u"7")}, &W::Command16_Click},
        {{u"Command17", u"8", 2, 5, kOrange, kBold12, typed(u"8")}, &W::Command17_Click},
        {{u"Command18", u"9", 2, 6, kOrange, kBold12, typed(u"9")}, &W::Command18_Click},
        {{u"Command7", u"+", 3, 1, kOrange, kBold12, typed(u"+"), 885}, &W::Command7_Click},
        {{u"Command6", u"-", 3, 2, kOrange, kBold12, typed(u"-")}, &W::Command6_Click},
        {{u"Command14", u"×", 3, 3, KeyFace::DarkTeal, kBold12, typed(u"* ×")}, &W::Command14_Click},
        {{u"Command15", u"÷", 3, 4, kOrange, kBold12, typed(u"/ ÷")}, &W::Command15_Click},
        {{u"Command21", u"^", 3, 5, kOrange, KeyFont::YaHeiBold12, typed(u"^")}, &W::Command21_Click},
        {{u"Command46", u"√", 3, 6, kStandard, kBold12, typed(u"sqrt √")}, &W::Command46_Click},
        {{u"Command24", u"( ", 4, 1, kOrange, kBold12, typed(u"(")}, &W::Command24_Click},
        {{u"Command25", u" )", 4, 2, kOrange, kBold12, typed(u")")}, &W::Command25_Click},
        {{u"Command44", u"[", 4, 3, kStandard, kBold12, typed(u"[")}, &W::Command44_Click},
        {{u"Command42", u"]", 4, 4, kStandard, kBold12, typed(u"]")}, &W::Command42_Click},
        {{u"Command43", u"{", 4, 5, kStandard, kBold12, typed(u"{")}, &W::Command43_Click},
        {{u"Command41", u"}", 4, 6, kStandard, kBold12, typed(u"}")}, &W::Command41_Click},
        {{u"Command28", u"sin", 5, 1, kOrange, kBold9, typed(u"sin")}, &W::Command28_Click},
        {{u"Command29", u"cos", 5, 2, kOrange, kBold9, typed(u"cos")}, &W::Command29_Click},
        {{u"Command30", u"tan", 5, 3, kOrange, kBold9, typed(u"tan")}, &W::Command30_Click},
        {{u"Command33", u"arcsin", 5, 4, kOrange, kBold9, typed(u"asin arcsin")}, &W::Command33_Click},
        {{u"Command34", u"arccos", 5, 5, kOrange, kBold9, typed(u"acos arccos")}, &W::Command34_Click},
        {{u"Command35", u"arctan", 5, 6, kOrange, kBold9, typed(u"atan arctan")}, &W::Command35_Click},
        {{u"Command26", u"∏", 6, 1, kOrange, kBold9, typed(u"pi π ∏")}, &W::Command26_Click},
        {{u"Command27", u"e", 6, 2, kOrange, kBold9, typed(u"e")}, &W::Command27_Click},
        {{u"Command22", u"ln", 6, 3, kOrange, kBold9, typed(u"ln")}, &W::Command22_Click},
        {{u"Command3", u"log", 6, 4, kStandard, kBold9, typed(u"log")}, &W::Command3_Click},
        {{u"kongge", u"nCr", 6, 5, kStandard, kBold9, typed(u"C")}, &W::kongge_Click},
        {{u"comands", u"nAr", 6, 6, kOrange, kBold9, typed(u"A")}, &W::comands_Click},
        {{u"Command32", u"。,,,", 7, 1, kOrange, kBold9, kAngleMarkCycle}, &W::Command32_Click},
        {{u"Command37", u"！", 7, 2, kStandard, kBold9, typed(u"!")}, &W::Command37_Click},
        {{u"Command45", u"↓", 7, 3, kStandard, kBold12, named(NamedKey::Down)}, &W::Command45_Click},
        {{u"comand23", u"→", 7, 4, kStandard, kBold12, named(NamedKey::Space)}, &W::comand23_Click},
        {{u"Command19", u"←", 7, 5, kOrange, kBold12, named(NamedKey::Backspace)}, &W::Command19_Click},
        {{u"Command20", u"↑", 7, 6, kOrange, kBold12, named(NamedKey::Escape)}, &W::Command20_Click},
        {{u"Command39", u"退出", 8, 1, KeyFace::Light3D, kBold12, kNoKeyboard}, &W::Command39_Click},
        {{u"Command38", u"进制", 8, 2, kStandard, kBold12, opens(WindowKind::Converter)}, &W::Command38_Click},
        {{u"Command31", u"方程", 8, 3, kOrange, kBold12, opens(WindowKind::Equations)}, &W::Command31_Click},
        {{u"Command4", u"函数", 8, 4, kOrange, kBold12, opens(WindowKind::Grapher)}, &W::Command4_Click},
        {{u"Command40", u"帮助", 8, 5, kStandard, kBold12, named(NamedKey::F1)}, &W::Command40_Click},
        {{u"Command5", u"计算", 8, 6, kOrange, KeyFont::YaHeiBold15, named(NamedKey::Enter, u"=")}, &W::Command5_Click},
    };
    return rows;
}

std::vector<KeypadKey> JsqWindow::keypadKeys()
{
    std::vector<KeypadKey> keys;
    for (const KeyRow& row : keyRows()) {
        keys.push_back(row.key);
    }
    return keys;
}

std::vector<KeyboardForm> JsqWindow::keyboardForms()
{
    std::vector<KeyboardForm> forms;
    for (const KeyRow& row : keyRows()) {
        forms.push_back(row.key.keyboard);
    }
    return forms;
}

}  // namespace molan::calculator
