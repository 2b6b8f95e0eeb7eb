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

struct KeyCase {
    const char* name;
    const char16_t* keys;
    const char16_t* display;
    const char16_t* buffer;
};

class KeySequences : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, BuildDisplayAndBuffer)
{
    Keypad keypad;
    keypad.press(QString::fromUtf16(GetParam().keys));
    EXPECT_EQ(keypad.display(), QString::fromUtf16(GetParam().display));
    EXPECT_EQ(keypad.buffer(), QString::fromUtf16(GetParam().buffer));
}

INSTANTIATE_TEST_SUITE_P(
    Keypad, KeySequences,
    ::testing::Values(
        KeyCase{"digitsAndPoint", u"1 2 · 5 0 3 4 6 7 8 9", u"12.50346789", u"12.50346789"},
        KeyCase{"operatorsBetweenBlanks", u"2 × 3 + 4 - 1 ÷ 2", u"2 × 3 + 4 - 1 ÷ 2", u"2 × 3 + 4 - 1 ÷ 2"},
        KeyCase{"negativeSign", u"(-) 2 ^ 2", u"-2^2", u"-2^2"},
        KeyCase{"functions", u"sin cos tan arcsin arccos arctan ln log √", u"sincostanarcsinarccosarctanlnlog√",
                u"sincostanarcsinarccosarctanlnlog√"},
        KeyCase{"combinationsAndPermutations", u"1 0 nCr 3 → 6 nAr 2", u"10C3 6A2", u"10C3 6A2"},
        KeyCase{"constantsShowSymbolsButBufferValues", u"∏ + e", u"∏ + e", u"3.14159265358979 + 2.71828182845905"},
        // A value right after another keeps the omitted × visible to the evaluation.
        KeyCase{"constantAfterConstant", u"∏ e", u"∏e", u"3.14159265358979×2.71828182845905"},
        KeyCase{"digitAfterClosedBracket", u"( 2 ) 5", u"(2)5", u"2×5"},
        KeyCase{"bracketAfterNumber", u"2 ( 3", u"2(3", u"2×(3"},
        KeyCase{"deletingTheBracketDropsTheMark", u"2 ( ← 3", u"23", u"23"},
        KeyCase{"bracketsAllOpenWithParenthesis", u"( [ {", u"([｛", u"((("},
        KeyCase{"factorialIsFullWidth", u"5 ！", u"5！", u"5！"},
        KeyCase{"degreeCycle", u"sin 3 0 。,,, 。,,, 。,,, 。,,,", u"sin30°＇\"°", u"sin30°＇\"°"},
        KeyCase{"timesRestartsDegreeCycle", u"。,,, × 。,,,", u"° × °", u"° × °"},
        KeyCase{"separator", u"1 → 2", u"1 2", u"1 2"},
        KeyCase{"newLineKeepsDisplayRestartsBuffer", u"1 ↓ 2", u"1↓\r\n2", u" 2"},
        KeyCase{"clear", u"1 + 2 ↑", u" ", u" "},
        KeyCase{"clearThenType", u"1 ↑ 2", u" 2", u" 2"},
        KeyCase{"deleteAfterOperatorKeepsItsBlank", u"5 + ← 3", u"53", u"5 3"},
        KeyCase{"deleteDigitAfterOperator", u"5 + 3 ←", u"5 +", u"5 + "},
        KeyCase{"deleteDigitThenType", u"5 + 3 ← 4", u"5 +4", u"5 + 4"},
        KeyCase{"deleteOperatorLeavesLeadingBlank", u"5 + ←", u"5", u"5 "},
        KeyCase{"deletePiClears", u"∏ ←", u" ", u" "},
        KeyCase{"deleteEClears", u"e ←", u" ", u" "},
        KeyCase{"deleteInsideFunctionName", u"sin ←", u"si", u"si"},
        KeyCase{"deleteOnlyBracket", u"( ←", u"", u""},
        KeyCase{"deleteBracketAfterOperator", u"2 × ( ←", u"2 ×", u"2 × "},
        KeyCase{"deleteAfterNewLineClearsEverything", u"1 ↓ ←", u" ", u" "},
        KeyCase{"deleteOnEmptyClears", u"←", u" ", u" "},
        KeyCase{"deleteFullWidthBrace", u"{ ←", u"", u""}),
    [](const auto& row) { return std::string(row.param.name); });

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
    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(child(&keypad.window(), u"Command5"_qs));
    EXPECT_EQ(key->text(QAccessible::Name), u"计算"_qs);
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

struct PlaceCase {
    const char16_t* name;
    const char16_t* caption;
    int left, top, width, height;
};

TEST(Keypad, KeysSitAtTheirPlacesWithTheirFaces)
{
    Keypad keypad;
    const QWidget* window = &keypad.window();
    auto* display = child<QLabel>(window, u"Label1"_qs);
    EXPECT_EQ(display->geometry(), ui::twipsRect(0, 0, 6735, 5655));
    EXPECT_EQ(display->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(display->font().families().front(), u"微软雅黑"_qs);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 64, 64));
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), 48);

    for (const PlaceCase& place : {PlaceCase{u"Command36", u"(-)", 240, 5880, 855, 495},
                                   PlaceCase{u"Command8", u"3", 5640, 5880, 855, 495},
                                   PlaceCase{u"Command7", u"+", 240, 7320, 885, 495},
                                   PlaceCase{u"Command25", u" )", 1320, 7920, 855, 495},
                                   PlaceCase{u"comands", u"nAr", 5640, 9360, 855, 495},
                                   PlaceCase{u"Command32", u"。,,,", 240, 10200, 855, 495},
                                   PlaceCase{u"Command39", u"退出", 240, 10800, 855, 495},
                                   PlaceCase{u"Command5", u"计算", 5640, 10800, 855, 495}}) {
        auto* key = child<QPushButton>(window, QString::fromUtf16(place.name));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->text(), QString::fromUtf16(place.caption));
        EXPECT_EQ(key->geometry(), ui::twipsRect(place.left, place.top, place.width, place.height))
            << QString::fromUtf16(place.name).toStdString();
    }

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
    EXPECT_TRUE(child(window, u"Command12"_qs)->styleSheet().contains(QColor(255, 192, 128).name()));
    EXPECT_TRUE(child(window, u"Command14"_qs)->styleSheet().contains(QColor(0, 64, 64).name()));
    EXPECT_FALSE(child(window, u"Command46"_qs)->styleSheet().contains(u"QPushButton {"_qs)) << "standard face";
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
