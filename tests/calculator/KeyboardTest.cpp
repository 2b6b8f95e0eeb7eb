#include "KeypadHarness.h"

#include "support/AccessibilityRecorder.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

// Characters as typed on a keyboard; "\n" stands for Enter, "\b" for
// Backspace, "\x1b" for Escape.
void typeKeys(QWidget* target, const QString& keys)
{
    for (const QChar c : keys) {
        switch (c.unicode()) {
        case u'\n':
            pressKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            break;
        case u'\b':
            pressKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
            break;
        case 0x1b:
            pressKey(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            break;
        case u' ':
            pressKey(target, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            break;
        default:
            pressKey(target, 0, Qt::NoModifier, QString(c));
        }
    }
}

struct TypedCase {
    const char* name;
    const char16_t* typed;
    const char16_t* display;
    const char16_t* buffer;
};

class TypedKeys : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedKeys, PressTheKeypadKeys)
{
    Keypad keypad;
    // Sent to a focused keypad button, as happens after a click.
    typeKeys(child(&keypad.window(), u"Command1"_qs), QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(keypad.display(), QString::fromUtf16(GetParam().display));
    EXPECT_EQ(keypad.buffer(), QString::fromUtf16(GetParam().buffer));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TypedKeys,
    ::testing::Values(TypedCase{"operatorsAndEnter", u"2*3+4\n", u"2 × 3 + 4\r\n=10", u"10"},
                      TypedCase{"equalsEvaluates", u"8/2-1=", u"8 ÷ 2 - 1\r\n=3", u"3"},
                      TypedCase{"powerAndFactorial", u"2^3 4!", u"2^3 4！", u"2^3 4！"},
                      TypedCase{"allBracketsClose", u"(1+[2+{3}])", u"(1 + [2 + ｛3}])", u"6"},
                      TypedCase{"pointAndDigits", u"0.56789", u"0.56789", u"0.56789"},
                      TypedCase{"backspaceDeletes", u"5+3\b4", u"5 +4", u"5 + 4"},
                      TypedCase{"escapeClears", u"12\x1b", u" ", u" "},
                      TypedCase{"spaceSeparates", u"1 2", u"1 2", u"1 2"},
                      TypedCase{"lettersDoNothing", u"abc", u"", u""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Keyboard, ShortcutsWithControlDoNothing)
{
    Keypad keypad;
    pressKey(&keypad.window(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    pressKey(&keypad.window(), Qt::Key_1, Qt::ControlModifier, QStringLiteral("1"));
    EXPECT_EQ(keypad.display(), QString());
}

TEST(Keyboard, TooltipsNameTheShortcuts)
{
    Keypad keypad;
    struct Hint {
        const char16_t* control;
        const char16_t* tooltip;
    };
    for (const Hint& hint : {Hint{u"Command12", u"键盘：5"}, Hint{u"Command14", u"键盘：*"},
                             Hint{u"Command5", u"键盘：Enter 或 ="}, Hint{u"Command19", u"键盘：Backspace（退格）"},
                             Hint{u"Command20", u"键盘：Esc"}, Hint{u"comand23", u"键盘：空格"},
                             Hint{u"Command4", u""}}) {
        EXPECT_EQ(child(&keypad.window(), QString::fromUtf16(hint.control))->toolTip(),
                  QString::fromUtf16(hint.tooltip));
    }
}

TEST(Keyboard, EvaluationAnnouncesTheResultLine)
{
    Keypad keypad;
    AccessibilityRecorder recorder;
    keypad.press(u"1 + 2 → 3 × 4 计算"_qs);
    const auto announced = recorder.announcedOn(child(&keypad.window(), u"Label1"_qs));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front(), u"\n=3 12"_qs);
}

}  // namespace
}  // namespace molan::test
