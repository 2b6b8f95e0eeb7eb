// The calculator and the clipboard: Ctrl+C, Ctrl+V and the display's menu,
// through the real clipboard of the offscreen platform.

#include "KeypadHarness.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

void pressShortcut(Keypad& keypad, Qt::Key key)
{
    pressKey(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &keypad.window(), key,
             Qt::ControlModifier);
}

TEST(Clipboard, CopyWithoutSelectionTakesTheLastResultAsShown)
{
    Keypad keypad;
    keypad.showActive();
    clipboard().setText(u"unchanged"_qs);
    pressShortcut(keypad, Qt::Key_C);
    EXPECT_EQ(clipboard().text(), u"unchanged"_qs) << "no result yet";
    keypad.press(u"2 × 3 计算 ↓ 1 + 1 计算 5"_qs);
    pressShortcut(keypad, Qt::Key_C);
    EXPECT_EQ(clipboard().text(), u"25"_qs);
}

TEST(Clipboard, CopyTakesTheTextSelectedWithTheMouse)
{
    Keypad keypad;
    keypad.showActive();
    keypad.press(u"1 2 3 + 4 计算"_qs);
    auto* display = child<QLabel>(&keypad.window(), u"Label1"_qs);
    // Drag across the first line, from its left edge to far right of its end.
    const int y = display->fontMetrics().height() / 2;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, y), display->mapToGlobal(QPointF(0, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(display->width() - 2, y),
                     display->mapToGlobal(QPointF(display->width() - 2, y)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(display->width() - 2, y),
                        display->mapToGlobal(QPointF(display->width() - 2, y)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(display, &press);
    QApplication::sendEvent(display, &move);
    QApplication::sendEvent(display, &release);
    ASSERT_TRUE(display->hasSelectedText());
    pressShortcut(keypad, Qt::Key_C);
    EXPECT_EQ(clipboard().text(), u"123 + 4"_qs);
}

TEST(Clipboard, PasteTypesThroughTheKeyboardForms)
{
    Keypad keypad;
    keypad.showActive();
    clipboard().setText(u"（1+2）*3\r\n2^-1 sin30°"_qs);
    pressShortcut(keypad, Qt::Key_V);
    EXPECT_EQ(keypad.display(), u"(1 + 2) × 3 2^-1 sin30°"_qs);
    keypad.press(u"计算"_qs);
    EXPECT_EQ(keypad.buffer(), u"9 0.5 0.5"_qs);
    EXPECT_TRUE(keypad.dialogs().messages().empty());
}

struct PastedValueCase {
    const char* name;
    const char16_t* pasted;
    const char16_t* result;  // the buffer after 计算, worked by hand
};

class PastedValue : public ::testing::TestWithParam<PastedValueCase> {};

TEST_P(PastedValue, ComputesWhatTheTextSays)
{
    Keypad keypad;
    keypad.showActive();
    clipboard().setText(QString::fromUtf16(GetParam().pasted));
    pressShortcut(keypad, Qt::Key_V);
    keypad.press(u"计算"_qs);
    EXPECT_EQ(keypad.buffer(), QString::fromUtf16(GetParam().result)) << keypad.display().toStdString();
    EXPECT_TRUE(keypad.dialogs().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PastedValue,
    ::testing::Values(
        // 9 − 8
        PastedValueCase{"minusSignSubtracts", u"3²\u22122³", u"1"},
        // 2 − 7, the dash between numbers subtracting
        PastedValueCase{"enDashSubtracts", u"2\u20137", u"-5"},
        // a leading minus sign is the negative sign: −4 + 1
        PastedValueCase{"leadingMinusSignIsNegative", u"\u22124+1", u"-3"},
        // the calculator's own results come back as themselves (× 1 writes them anew)
        PastedValueCase{"largeResultRoundTrips", u"1.21932631112635E+17*1", u"1.21932631112635E+17"},
        PastedValueCase{"smallResultRoundTrips", u"2.5E-05*1", u"2.5E-05"},
        // 0.000025 × 4 = 0.0001; 1E+15 ÷ 4 = 250000000000000
        PastedValueCase{"smallResultInAProduct", u"2.5E-05×4", u"0.0001"},
        PastedValueCase{"largeResultInAQuotient", u"1E+15/4", u"250000000000000"},
        // 2^0.5E+1 = 2^5: the exponent form stays one operand
        PastedValueCase{"exponentFormAsAPower", u"2^0.5E+1", u"32"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedPasteCase {
    const char* name;
    const char16_t* pasted;  // nullptr for 1001 sevens
    const char16_t* message;
};

class RefusedPaste : public ::testing::TestWithParam<RefusedPasteCase> {};

TEST_P(RefusedPaste, SaysWhyAndTypesNothing)
{
    Keypad keypad;
    keypad.showActive();
    keypad.press(u"5 +"_qs);
    clipboard().setText(GetParam().pasted != nullptr ? QString::fromUtf16(GetParam().pasted) : QString(1001, u'7'));
    pressShortcut(keypad, Qt::Key_V);
    EXPECT_EQ(keypad.display(), u"5 + "_qs);
    EXPECT_EQ(keypad.buffer(), u"5 + "_qs);
    ASSERT_EQ(keypad.dialogs().messages().size(), 1U);
    EXPECT_EQ(keypad.dialogs().messages()[0],
              (RecordedMessage{QString::fromUtf16(GetParam().message), MessageStyle::Plain, u"墨岚"_qs}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPaste,
    ::testing::Values(
        RefusedPasteCase{"hash", u"1+2#3", u"粘贴的文字中有计算器不能输入的字符“#”（U+0023），没有粘贴。"},
        RefusedPasteCase{"variable", u"2x", u"粘贴的文字中有计算器不能输入的字符“x”（U+0078），没有粘贴。"},
        RefusedPasteCase{"chinese", u"1加1", u"粘贴的文字中有计算器不能输入的字符“加”（U+52A0），没有粘贴。"},
        RefusedPasteCase{"halfAName", u"si30", u"粘贴的文字中有计算器不能输入的字符“s”（U+0073），没有粘贴。"},
        // 17 × 301 digits and 16 blanks: 5133 keys to type
        RefusedPasteCase{"overFiveThousandDigits", u"1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300",
                         u"粘贴的数写成数字后超过 5000 个字符，没有粘贴。请分几次粘贴。"},
        RefusedPasteCase{"overAThousandCharacters", nullptr,
                         u"粘贴的文字超过 1000 个字符，没有粘贴。请分几次粘贴。"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Clipboard, AMessageDuringAPasteOpensOverThePastedText)
{
    Keypad keypad;
    keypad.showActive();
    const auto* display = child<QLabel>(&keypad.window(), u"Label1"_qs);
    QStringList shownBehindMessages;
    keypad.dialogs().whenMessageShown = [&] { shownBehindMessages << display->text(); };
    clipboard().setText(u"(5A7)+1"_qs);
    pressShortcut(keypad, Qt::Key_V);
    EXPECT_EQ(keypad.dialogs().messageTexts(), QStringList{u"排列数输入错误或溢出！"_qs});
    EXPECT_EQ(shownBehindMessages, QStringList{u"(5A7) + 1"_qs});
}

TEST(Clipboard, AThousandCharactersArePastedWhole)
{
    Keypad keypad;
    clipboard().setText(QString(1000, u'7'));
    pressShortcut(keypad, Qt::Key_V);
    EXPECT_EQ(keypad.buffer(), QString(1000, u'7'));
    EXPECT_TRUE(keypad.dialogs().messages().empty());
}

TEST(Clipboard, PasteLeavesNoHalfTypedName)
{
    Keypad keypad;
    typeOnKeyboard([&] { return &keypad.window(); }, u"si"_qs);
    clipboard().setText(u"2"_qs);
    pressShortcut(keypad, Qt::Key_V);
    typeOnKeyboard([&] { return &keypad.window(); }, u"n"_qs);
    EXPECT_EQ(keypad.buffer(), u"2"_qs);
}

TEST(Clipboard, DisplayMenuOffersCopyPasteAndTheExactValue)
{
    Keypad keypad;
    keypad.showActive();
    auto* display = child<QLabel>(&keypad.window(), u"Label1"_qs);
    keypad.press(u"6 × 7 计算"_qs);

    const auto openMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), display->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(display, &event);
        return keypad.window().findChild<QMenu*>(u"displayMenu"_qs);
    };
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), u"复制"_qs);
    EXPECT_EQ(actions[1]->text(), u"粘贴"_qs);
    EXPECT_EQ(actions[2]->text(), u"精确值"_qs);
    actions[0]->trigger();
    EXPECT_EQ(clipboard().text(), u"42"_qs);
    menu->close();

    clipboard().setText(u"+1"_qs);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions()[1]->trigger();
    EXPECT_EQ(keypad.buffer(), u"42 + 1"_qs);
}

}  // namespace
}  // namespace molan::test
