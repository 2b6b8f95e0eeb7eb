/*
 * These tests check the calculator keypad as it is drawn and as a screen reader or keyboard user
 * meets it. They cover help text in the display, the display label's text and wrapping, one button
 * per key role with face, spoken name and tooltip, the eight-by-six grid under the display, fonts
 * and colours, the focus frame, and the degree-mark cycle. Each test builds its own Keypad and
 * finds widgets by object name or trimmed face. Pixel checks grab a widget into an image and read
 * colours at fixed points.
 */
#include "KeypadHarness.h"

#include "calculator/core/HelpText.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace molan::test {
namespace {

TEST(Keypad, HelpReplacesTheDisplayOnlyAndKeysAppendToIt)
{
    Keypad keypad;
    // 帮助 replaces only the display with the help text; the buffer keeps "7".
    keypad.press(u"7 帮助"_qs);
    EXPECT_EQ(keypad.display(), calculator::helpText());
    EXPECT_EQ(keypad.buffer(), u"7"_qs);
    EXPECT_TRUE(keypad.display().startsWith(u"墨岚计算器注意事项：\r\n一、乘号不能省略。"_qs));
    // Five CRLF breaks mean the help text has six lines.
    EXPECT_EQ(keypad.display().count(u"\r\n"_qs), 5);
    EXPECT_TRUE(keypad.display().endsWith(u"按键“↑”清除屏幕。"_qs));
    // The next key is appended after the help text on screen and after "7" in the buffer, giving
    // "71".
    keypad.press(u"1"_qs);
    EXPECT_EQ(keypad.display(), calculator::helpText() + u"1"_qs);
    EXPECT_EQ(keypad.buffer(), u"71"_qs);
}

TEST(Keypad, DisplayLabelShowsTheTextToScreenReaders)
{
    Keypad keypad;
    keypad.press(u"1 ↓ 2"_qs);
    auto* label = child<QLabel>(&keypad.window(), u"Label1"_qs);
    // The ↓ shows as its arrow followed by a line break. The accessible Name must equal the label
    // text so a screen reader reads exactly what is shown.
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
    // The 80 eights are pressed with no separator, so they form one unbroken word far wider than
    // the label.
    keypad.press(QStringList(80, u"8"_qs).join(u' '));
    auto* label = child<QLabel>(&keypad.window(), u"Label1"_qs);
    const QImage shown = label->grab().toImage();
    const int lineHeight = label->fontMetrics().lineSpacing();
    int inkOnSecondLine = 0;
    // Scanning starts two pixels into the second line so the lower edge of the first line is not
    // counted. A pixel with grey level under 60 counts as ink, and any ink there means the word
    // continued onto the next line.
    for (int y = lineHeight + 2; y < 2 * lineHeight && y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            inkOnSecondLine += qGray(shown.pixel(x, y)) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(inkOnSecondLine, 0);
}

// Returns the first button whose trimmed text equals face. Otherwise it records a failure and
// returns nullptr, so callers must assert non-null before use.
QPushButton* keyWithFace(const QWidget& window, const QString& face)
{
    for (QPushButton* key : window.findChildren<QPushButton*>()) {
        if (key->text().trimmed() == face) {
            return key;
        }
    }
    ADD_FAILURE() << "no key " << face.toStdString();
    return nullptr;
}

// Every key of the session has exactly one button, and every button a face, a
// name a screen reader says (its face) and a keyboard hint.
TEST(Keypad, EveryKeyHasOneButtonWithARoleAFaceAndASpokenName)
{
    Keypad keypad;
    const std::vector<calculator::KeypadKey> table = calculator::JsqWindow::keypadKeys();
    // Inserting every table role into a set catches duplicates, and the set's size must then equal
    // kKeyCount, so each role appears exactly once.
    std::set<calculator::Key> roles;
    for (const calculator::KeypadKey& key : table) {
        EXPECT_TRUE(roles.insert(key.role).second) << "role twice, on " << QString::fromUtf16(key.control).toStdString();
    }
    EXPECT_EQ(roles.size(), calculator::kKeyCount);
    const QList<QPushButton*> buttons = keypad.window().findChildren<QPushButton*>();
    // The button count must also equal kKeyCount, so no key lacks a button and no extra button
    // exists.
    EXPECT_EQ(static_cast<std::size_t>(buttons.size()), calculator::kKeyCount);
    std::set<QString> faces;
    for (QPushButton* key : buttons) {
        const std::string name = key->objectName().toStdString();
        // Each button's object name must be one of the table's controls.
        EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                                [&](const auto& row) { return QString::fromUtf16(row.control) == key->objectName(); }))
            << name;
        EXPECT_FALSE(key->text().trimmed().isEmpty()) << name;
        // Faces must be non-empty and unique, because keyWithFace and keyControl find a key by its
        // face.
        EXPECT_TRUE(faces.insert(key->text().trimmed()).second) << "face twice: " << name;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(key);
        ASSERT_NE(reader, nullptr) << name;
        // The trimmed accessible name must equal the trimmed face. An empty tooltip means the key
        // has no keyboard hint.
        EXPECT_EQ(reader->text(QAccessible::Name).trimmed(), key->text().trimmed()) << name;
        EXPECT_FALSE(key->toolTip().isEmpty()) << name;
    }
}

// The keys stand in eight rows of six of one height, read left to right, top
// to bottom, under the display.
TEST(Keypad, KeysFormAGridOfEightRowsOfSixUnderTheDisplay)
{
    Keypad keypad;
    QList<QPushButton*> keys = keypad.window().findChildren<QPushButton*>();
    // Sorting by (y, x) puts the buttons in reading order, so index i sits in row i/6. For
    // example, i = 13 has row start 12.
    std::sort(keys.begin(), keys.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    ASSERT_EQ(keys.size(), 48);
    const int displayBottom = child<QLabel>(&keypad.window(), u"Label1"_qs)->geometry().bottom();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const std::string name = keys[i]->objectName().toStdString();
        EXPECT_GT(keys[i]->y(), displayBottom) << name;
        // Every key must sit below the display and match the first key's height.
        EXPECT_EQ(keys[i]->height(), keys[0]->height()) << name;
        const qsizetype first = i - i % 6;
        EXPECT_EQ(keys[i]->y(), keys[first]->y()) << name << " out of its row";
        if (i % 6 != 0) {
            // Within a row, each key starts right of the previous key's right edge. The first key
            // of each later row starts below the previous row's last key.
            EXPECT_GT(keys[i]->x(), keys[i - 1]->geometry().right()) << name;
        } else if (i != 0) {
            EXPECT_GT(keys[i]->y(), keys[i - 1]->geometry().bottom()) << name;
        }
    }
}

// The keyboard hint of keys of every kind: digits, operators, names, marks,
// editing and window keys.
struct HintCase {
    const char* name;
    const char16_t* face;
    const char16_t* hint;
};

class KeyboardHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(KeyboardHints, SayHowToTypeTheKey)
{
    // Each row looks its button up by face and compares the tooltip with the whole hint string.
    Keypad keypad;
    const QPushButton* key = keyWithFace(keypad.window(), QString::fromUtf16(GetParam().face));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->toolTip(), QString::fromUtf16(GetParam().hint));
}

// Most hints begin with "键盘：", but the degree-mark key gets a full sentence. 退出 gets the same Tab
// hint that an empty KeyboardForm produces.
INSTANTIATE_TEST_SUITE_P(
    Calculator, KeyboardHints,
    ::testing::Values(
        HintCase{"three", u"3", u"键盘：3"}, HintCase{"five", u"5", u"键盘：5"},
        HintCase{"negativeSign", u"(-)", u"键盘：-（在开头，或运算符、括号、函数名之后）"},
        HintCase{"plus", u"+", u"键盘：+"}, HintCase{"times", u"×", u"键盘：* 或 ×"},
        HintCase{"squareRoot", u"√", u"键盘：sqrt 或 √"}, HintCase{"closingBracket", u")", u"键盘：)"},
        HintCase{"arcsine", u"arcsin", u"键盘：asin 或 arcsin"}, HintCase{"pi", u"∏", u"键盘：pi 或 π 或 ∏"},
        HintCase{"combinations", u"nCr", u"键盘：C"}, HintCase{"permutations", u"nAr", u"键盘：A"},
        HintCase{"degreeMarks", u"。,,,",
                 u"依次写下度 °、分 ＇、秒 \" 的记号，按 × 后从 ° 重新开始；键盘上打 °、' 或 \" 直接写下该记号"},
        HintCase{"newLine", u"↓", u"键盘：↓（下箭头）"}, HintCase{"separator", u"→", u"键盘：空格"},
        HintCase{"delete", u"←", u"键盘：Backspace（退格）"}, HintCase{"clear", u"↑", u"键盘：Esc"},
        HintCase{"quit", u"退出", u"键盘：Tab 移到此键，按空格或 Enter"},
        HintCase{"converter", u"进制", u"键盘：Ctrl+4（在任何窗口中）"},
        HintCase{"equations", u"方程", u"键盘：Ctrl+3（在任何窗口中）"},
        HintCase{"grapher", u"函数", u"键盘：Ctrl+2（在任何窗口中）"}, HintCase{"help", u"帮助", u"键盘：F1"},
        HintCase{"evaluate", u"计算", u"键盘：Enter 或 ="}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Keypad, DisplayAndKeysWearTheirColoursAndFonts)
{
    Keypad keypad;
    const QWidget* window = &keypad.window();
    auto* display = child<QLabel>(window, u"Label1"_qs);
    // The display's geometry is given in twips through ui::twipsRect, then compared in pixels.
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
    // Each listed key has its own first family, size and weight. Every font must also list
    // WenQuanYi Micro Hei as a fallback for CJK faces.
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
        // Pixel (3, 3) lies just inside the key's frame, so it shows the face colour.
        return child(window, QString::fromUtf16(name))->grab().toImage().pixelColor(3, 3);
    };
    EXPECT_EQ(face(u"Command12"), QColor(255, 192, 128));
    EXPECT_EQ(face(u"Command14"), QColor(0, 64, 64));
    EXPECT_EQ(face(u"Command39"), QColor(227, 227, 227));
    for (const QColor& painted : {QColor(255, 192, 128), QColor(0, 64, 64), QColor(227, 227, 227)}) {
        // Command46 must differ from all three special colours, which shows it keeps the standard
        // face.
        EXPECT_NE(face(u"Command46"), painted) << "standard face";
    }
}

// The focused key wears a thick frame that stands out on its face: black on
// the white, grey and orange keys, yellow on the dark teal ×.
TEST(Keypad, FocusedKeyShowsAFrameOnEveryFace)
{
    Keypad keypad;
    // The window is shown and made active so setFocus can really give focus, which hasFocus then
    // asserts.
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
        // A pixel one in from the left edge at half height lies in the frame. It must take the
        // frame colour only once the key has focus, so the colour comes from focus and not from
        // the face.
        const QPoint edge(1, focused.height() / 2);
        EXPECT_EQ(focused.pixelColor(edge), row.frame) << QString::fromUtf16(row.control).toStdString();
        EXPECT_NE(unfocused.pixelColor(edge), row.frame) << QString::fromUtf16(row.control).toStdString();
    }
}

TEST(Keypad, DegreeCycleIsProgramWide)
{
    Keypad keypad;
    // The window steps the same DmsCycle the Keypad owns, so dms() shows each move. One press of
    // the mark key moves the step from 0 to 1.
    keypad.press(u"。,,,"_qs);
    EXPECT_EQ(keypad.dms().step(), 1);
    keypad.press(u"5 + ↑ ←"_qs);
    EXPECT_EQ(keypad.dms().step(), 1) << "only the mark key and × move the cycle";
    // × returns the cycle to step 0.
    keypad.press(u"×"_qs);
    EXPECT_EQ(keypad.dms().step(), 0);
}

}  // namespace
}  // namespace molan::test
