#include "KeypadHarness.h"

#include "calculator/core/HelpText.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

TEST(Keypad, HelpReplacesTheDisplayOnlyAndKeysAppendToIt)
{
    Keypad keypad;
    keypad.press(u"7 帮助"_qs);
    EXPECT_EQ(keypad.display(), calculator::helpText());
    EXPECT_EQ(keypad.buffer(), u"7"_qs);
    EXPECT_TRUE(keypad.display().startsWith(u"墨岚计算器注意事项：\r\n一、乘号不能省略。"_qs));
    EXPECT_EQ(keypad.display().count(u"\r\n"_qs), 5);
    EXPECT_TRUE(keypad.display().endsWith(u"按键“↑”清除屏幕。"_qs));
    keypad.press(u"1"_qs);
    EXPECT_EQ(keypad.display(), calculator::helpText() + u"1"_qs);
    EXPECT_EQ(keypad.buffer(), u"71"_qs);
}

TEST(Keypad, DisplayLabelShowsTheTextToScreenReaders)
{
    Keypad keypad;
    keypad.press(u"1 ↓ 2"_qs);
    auto* label = child<QLabel>(&keypad.window(), u"Label1"_qs);
    EXPECT_EQ(label->text(), u"1↓\n2"_qs);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"1↓\n2"_qs);
}

// A number wider than the display goes on at the start of the next line
// instead of running past the right edge.
TEST(Keypad, DisplayWrapsAWordTooLongForItsWidth)
{
    Keypad keypad;
    keypad.press(QStringList(80, u"8"_qs).join(u' '));
    auto* label = child<QLabel>(&keypad.window(), u"Label1"_qs);
    const QImage shown = label->grab().toImage();
    const int lineHeight = label->fontMetrics().lineSpacing();
    int inkOnSecondLine = 0;
    for (int y = lineHeight + 2; y < 2 * lineHeight && y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            inkOnSecondLine += qGray(shown.pixel(x, y)) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(inkOnSecondLine, 0);
}

// Faces, places, what a screen reader says and the keyboard hint, for keys
// of every kind: digits, operators, names, marks, editing and window keys.
struct KeyCase {
    const char* name;
    const char16_t* control;
    const char16_t* caption;
    const char16_t* spoken;
    const char16_t* hint;
    int left, top, width, height;
};

class KeypadKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeypadKeys, ShowTheirFacePlaceNameAndKeyboardForm)
{
    const KeyCase& row = GetParam();
    Keypad keypad;
    auto* key = child<QPushButton>(&keypad.window(), QString::fromUtf16(row.control));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QString::fromUtf16(row.caption));
    EXPECT_EQ(key->geometry(), ui::twipsRect(row.left, row.top, row.width, row.height));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(key);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name).trimmed(), QString::fromUtf16(row.spoken));
    EXPECT_EQ(key->toolTip(), QString::fromUtf16(row.hint));
}

// Columns start at x = 240, 1320, 2400, 3480, 4560, 5640 and rows at
// y = 5880, 6480, 7320, 7920, 8760, 9360, 10200, 10800.
INSTANTIATE_TEST_SUITE_P(
    Calculator, KeypadKeys,
    ::testing::Values(
        KeyCase{"three", u"Command8", u"3", u"3", u"键盘：3", 5640, 5880, 855, 495},
        KeyCase{"five", u"Command12", u"5", u"5", u"键盘：5", 1320, 6480, 855, 495},
        KeyCase{"negativeSign", u"Command36", u"(-)", u"(-)", u"键盘：-（在开头，或运算符、括号、函数名之后）", 240,
                5880, 855, 495},
        KeyCase{"plusIsTheOneWiderKey", u"Command7", u"+", u"+", u"键盘：+", 240, 7320, 885, 495},
        KeyCase{"times", u"Command14", u"×", u"×", u"键盘：* 或 ×", 2400, 7320, 855, 495},
        KeyCase{"squareRoot", u"Command46", u"√", u"√", u"键盘：sqrt 或 √", 5640, 7320, 855, 495},
        KeyCase{"closingBracket", u"Command25", u" )", u")", u"键盘：)", 1320, 7920, 855, 495},
        KeyCase{"arcsine", u"Command33", u"arcsin", u"arcsin", u"键盘：asin 或 arcsin", 3480, 8760, 855, 495},
        KeyCase{"pi", u"Command26", u"∏", u"∏", u"键盘：pi 或 π 或 ∏", 240, 9360, 855, 495},
        KeyCase{"combinations", u"kongge", u"nCr", u"nCr", u"键盘：C", 4560, 9360, 855, 495},
        KeyCase{"permutations", u"comands", u"nAr", u"nAr", u"键盘：A", 5640, 9360, 855, 495},
        KeyCase{"degreeMarks", u"Command32", u"。,,,", u"。,,,", u"依次写下度 °、分 ＇、秒 \" 的记号，按 × 后从 ° 重新开始；键盘上打 °、' 或 \" 直接写下该记号", 240, 10200, 855, 495},
        KeyCase{"newLine", u"Command45", u"↓", u"↓", u"键盘：↓（下箭头）", 2400, 10200, 855, 495},
        KeyCase{"separator", u"comand23", u"→", u"→", u"键盘：空格", 3480, 10200, 855, 495},
        KeyCase{"delete", u"Command19", u"←", u"←", u"键盘：Backspace（退格）", 4560, 10200, 855, 495},
        KeyCase{"clear", u"Command20", u"↑", u"↑", u"键盘：Esc", 5640, 10200, 855, 495},
        KeyCase{"quit", u"Command39", u"退出", u"退出", u"键盘：Tab 移到此键，按空格或 Enter", 240, 10800, 855, 495},
        KeyCase{"converter", u"Command38", u"进制", u"进制", u"键盘：Ctrl+4（在任何窗口中）", 1320, 10800, 855, 495},
        KeyCase{"equations", u"Command31", u"方程", u"方程", u"键盘：Ctrl+3（在任何窗口中）", 2400, 10800, 855, 495},
        KeyCase{"grapher", u"Command4", u"函数", u"函数", u"键盘：Ctrl+2（在任何窗口中）", 3480, 10800, 855, 495},
        KeyCase{"help", u"Command40", u"帮助", u"帮助", u"键盘：F1", 4560, 10800, 855, 495},
        KeyCase{"evaluate", u"Command5", u"计算", u"计算", u"键盘：Enter 或 =", 5640, 10800, 855, 495}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Keypad, DisplayAndKeysWearTheirColoursAndFonts)
{
    Keypad keypad;
    const QWidget* window = &keypad.window();
    auto* display = child<QLabel>(window, u"Label1"_qs);
    EXPECT_EQ(display->geometry(), ui::twipsRect(0, 0, 6735, 5655));
    EXPECT_EQ(display->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(display->font().families().front(), u"微软雅黑"_qs);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 64, 64));
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), 48);

    struct FontCase {
        const char16_t* name;
        const char16_t* family;
        int points;
        bool bold;
    };
    for (const FontCase& font : {FontCase{u"Command1", u"宋体", 12, true}, FontCase{u"Command2", u"宋体", 12, false},
                                 FontCase{u"Command28", u"宋体", 9, true}, FontCase{u"Command37", u"宋体", 9, true},
                                 FontCase{u"Command21", u"微软雅黑", 12, true},
                                 FontCase{u"Command5", u"微软雅黑", 15, true}}) {
        const QFont f = child(window, QString::fromUtf16(font.name))->font();
        EXPECT_EQ(f.families().front(), QString::fromUtf16(font.family));
        EXPECT_TRUE(f.families().contains(u"WenQuanYi Micro Hei"_qs)) << "CJK fallback";
        EXPECT_EQ(f.pointSize(), font.points);
        EXPECT_EQ(f.bold(), font.bold);
    }
    // The face as painted, just inside the key's frame.
    const auto face = [&](const char16_t* name) {
        return child(window, QString::fromUtf16(name))->grab().toImage().pixelColor(3, 3);
    };
    EXPECT_EQ(face(u"Command12"), QColor(255, 192, 128));
    EXPECT_EQ(face(u"Command14"), QColor(0, 64, 64));
    EXPECT_EQ(face(u"Command39"), QColor(227, 227, 227));
    for (const QColor& painted : {QColor(255, 192, 128), QColor(0, 64, 64), QColor(227, 227, 227)}) {
        EXPECT_NE(face(u"Command46"), painted) << "standard face";
    }
}

// The focused key wears a thick frame that stands out on its face: black on
// the white, grey and orange keys, yellow on the dark teal ×.
TEST(Keypad, FocusedKeyShowsAFrameOnEveryFace)
{
    Keypad keypad;
    keypad.showActive();
    struct FrameCase {
        const char16_t* control;
        QColor frame;
    };
    for (const FrameCase& row : {FrameCase{u"Command46", Qt::black}, FrameCase{u"Command12", Qt::black},
                                 FrameCase{u"Command39", Qt::black}, FrameCase{u"Command14", QColor(255, 255, 0)}}) {
        auto* key = child<QPushButton>(&keypad.window(), QString::fromUtf16(row.control));
        const QImage unfocused = key->grab().toImage();
        key->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(key->hasFocus());
        const QImage focused = key->grab().toImage();
        const QPoint edge(1, focused.height() / 2);
        EXPECT_EQ(focused.pixelColor(edge), row.frame) << QString::fromUtf16(row.control).toStdString();
        EXPECT_NE(unfocused.pixelColor(edge), row.frame) << QString::fromUtf16(row.control).toStdString();
    }
}

TEST(Keypad, DegreeCycleIsProgramWide)
{
    Keypad keypad;
    keypad.press(u"。,,,"_qs);
    EXPECT_EQ(keypad.dms().step(), 1);
    keypad.press(u"5 + ↑ ←"_qs);
    EXPECT_EQ(keypad.dms().step(), 1) << "only the mark key and × move the cycle";
    keypad.press(u"×"_qs);
    EXPECT_EQ(keypad.dms().step(), 0);
}

}  // namespace
}  // namespace molan::test
