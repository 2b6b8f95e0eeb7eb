#include "KeypadHarness.h"

#include "support/AccessibilityRecorder.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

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
    typeOnKeyboard([&] { return &keypad.window(); }, QString::fromUtf16(GetParam().typed));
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
                      TypedCase{"lettersSpellingNothingDoNothing", u"xyz", u"", u""},
                      TypedCase{"functionNames", u"sin cos tan ln log", u"sin cos tan ln log", u"sin cos tan ln log"},
                      TypedCase{"inverseNamesShortOrLong", u"asin arcsin acos arccos atan arctan",
                                u"arcsin arcsin arccos arccos arctan arctan", u"arcsin arcsin arccos arccos arctan arctan"},
                      TypedCase{"squareRootPiAndE", u"sqrt √pi π e", u"√ √∏ ∏ e",
                                u"√ √3.14159265358979 3.14159265358979 2.71828182845905"},
                      TypedCase{"upperCaseCAndA", u"5C2 5A2", u"5C2 5A2", u"5C2 5A2"},
                      TypedCase{"lowerCaseCAndAAreNotCounting", u"5c2 5a2", u"52 52", u"52 52"},
                      TypedCase{"minusStartsANumberAfterAnOperator", u"-2--3", u"-2 - -3", u"-2 - -3"},
                      TypedCase{"minusAfterBracketAndPower", u"2^(-1", u"2^(-1", u"2^(-1"},
                      TypedCase{"minusAfterAFunctionName", u"sin-3", u"sin-3", u"sin-3"},
                      TypedCase{"degreeMarks", u"sin30°15'", u"sin30°15＇", u"sin30°15＇"},
                      TypedCase{"timesAndDivideSigns", u"2×3÷4·5", u"2 × 3 ÷ 4.5", u"2 × 3 ÷ 4.5"},
                      TypedCase{"backspaceTakesBackAWaitingLetter", u"2s\bin", u"2", u"2"},
                      TypedCase{"downArrowIsNewLine", u"1↓2", u"1↓\r\n2", u" 2"}),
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
    for (const Hint& hint : {Hint{u"Command12", u"键盘：5"}, Hint{u"Command14", u"键盘：* 或 ×"},
                             Hint{u"Command33", u"键盘：asin 或 arcsin"}, Hint{u"Command26", u"键盘：pi 或 π 或 ∏"},
                             Hint{u"kongge", u"键盘：C"}, Hint{u"Command32", u"键盘：° 或 ' 或 ＇"},
                             Hint{u"Command36", u"键盘：-（在开头，或运算符、括号、函数名之后）"},
                             Hint{u"Command5", u"键盘：Enter 或 ="}, Hint{u"Command19", u"键盘：Backspace（退格）"},
                             Hint{u"Command20", u"键盘：Esc"}, Hint{u"comand23", u"键盘：空格"},
                             Hint{u"Command4", u"键盘：Ctrl+2（在任何窗口中）"},
                             Hint{u"Command31", u"键盘：Ctrl+3（在任何窗口中）"},
                             Hint{u"Command38", u"键盘：Ctrl+4（在任何窗口中）"},
                             Hint{u"Command39", u"键盘：Tab 移到此键，按空格或 Enter"}}) {
        EXPECT_EQ(child(&keypad.window(), QString::fromUtf16(hint.control))->toolTip(),
                  QString::fromUtf16(hint.tooltip));
    }
}

TEST(Keyboard, EveryKeyNamesItsKeyboardForm)
{
    Keypad keypad;
    for (const calculator::KeypadKey& key : calculator::JsqWindow::keypadKeys()) {
        EXPECT_TRUE(child(&keypad.window(), QString::fromUtf16(key.control))->toolTip().startsWith(u"键盘："_qs))
            << QString::fromUtf16(key.control).toStdString();
    }
}

// Tab reaches the keys; the focused key is pressed by Space or Enter, while
// with the focus on the window Space is → and Enter is 计算.
TEST(Keyboard, FocusedKeyIsPressedBySpaceAndEnter)
{
    Keypad keypad;
    keypad.showActive();
    const auto focused = [] { return QApplication::focusWidget(); };
    ASSERT_EQ(focused(), &keypad.window());
    typeOnKeyboard(focused, u"1 2\n"_qs);
    EXPECT_EQ(keypad.display(), u"1 2\r\n=1 2"_qs);
    typeOnKeyboard(focused, u"\x1b\t\t"_qs);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), u"Command1"_qs);
    typeOnKeyboard(focused, u" \n"_qs);
    EXPECT_EQ(keypad.display(), u" 00"_qs);
    EXPECT_EQ(keypad.buffer(), u" 00"_qs);
}

TEST(Keyboard, MouseClickLeavesTheFocusAndEndsAWaitingName)
{
    Keypad keypad;
    keypad.showActive();
    const auto focused = [] { return QApplication::focusWidget(); };
    typeOnKeyboard(focused, u"s"_qs);
    click(&keypad.window(), u"Command12"_qs);
    EXPECT_EQ(focused(), &keypad.window());
    typeOnKeyboard(focused, u"in\n"_qs);
    EXPECT_EQ(keypad.display(), u"5\r\n=5"_qs);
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
