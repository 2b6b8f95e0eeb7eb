#include "CalculatorKeys.h"

#include "base/WindowKeys.h"

#include <array>

namespace molan::calculator {
namespace {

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

std::span<const KeyboardForm> keyboardForms()
{
    static const std::array<KeyboardForm, kKeyCount> forms{
        whereANumberStarts(u"-"), typed(u"0"), typed(u". ·"), typed(u"1"), typed(u"2"), typed(u"3"),
        typed(u"4"), typed(u"5"), typed(u"6"), typed(u"7"), typed(u"8"), typed(u"9"),
        typed(u"+"), typed(u"-"), typed(u"* ×"), typed(u"/ ÷"), typed(u"^"), typed(u"sqrt √"),
        typed(u"("), typed(u")"), typed(u"["), typed(u"]"), typed(u"{"), typed(u"}"),
        typed(u"sin"), typed(u"cos"), typed(u"tan"), typed(u"asin arcsin"), typed(u"acos arccos"),
        typed(u"atan arctan"),
        typed(u"pi π ∏"), typed(u"e"), typed(u"ln"), typed(u"log"), typed(u"C"), typed(u"A"),
        kAngleMarkCycle, typed(u"!"), named(NamedKey::Down), named(NamedKey::Space), named(NamedKey::Backspace),
        named(NamedKey::Escape),
        kNoKeyboard, opens(WindowKind::Converter), opens(WindowKind::Equations), opens(WindowKind::Grapher),
        named(NamedKey::F1), named(NamedKey::Enter, u"="),
    };
    return forms;
}

bool opensOrQuits(Key key)
{
    return key == Key::Quit || key == Key::Converter || key == Key::Equations || key == Key::Grapher;
}

}  // namespace molan::calculator
