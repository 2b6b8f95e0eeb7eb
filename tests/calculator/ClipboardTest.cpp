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

#include <vector>

namespace molan::test {
namespace {

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

// Ctrl plus the key goes to the focused widget. When nothing has focus, as in tests that never
// call showActive, it goes to the keypad window.
void pressShortcut(Keypad& keypad, Qt::Key key)
{
    pressKey(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &keypad.window(), key,
             Qt::ControlModifier);
}

// Before any result, Ctrl+C leaves the clipboard as it was. After the last result "2" a 5 is
// typed, and the copy takes the text after the last equals sign as shown, "25", not the computed
// 2.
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
    // The move carries LeftButton in its button state, so the label treats it as a drag, not a
    // hover.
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
    // The selection gives the line as the display shows it, "123 + 4", not the key presses "1 2
    // 3".
    EXPECT_EQ(clipboard().text(), u"123 + 4"_qs);
}

// Full-width brackets, "*" and a CRLF line break are turned into the keypad's forms. The line
// break is shown as a blank between expressions, and 计算 then gives three results.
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

// The paste's own rules are the session's table (SessionKeysTest); here a
// refusal reaches the dialogs as the program's plain message box and leaves
// the window's display alone.
TEST(Clipboard, ARefusedPasteShowsItsMessageAndTypesNothing)
{
    Keypad keypad;
    keypad.showActive();
    keypad.press(u"5 +"_qs);
    clipboard().setText(u"2x"_qs);
    pressShortcut(keypad, Qt::Key_V);
    // Both the keypad's display and the label's own text are checked, so neither one is allowed to
    // change.
    EXPECT_EQ(keypad.display(), u"5 + "_qs);
    EXPECT_EQ(child<QLabel>(&keypad.window(), u"Label1"_qs)->text(), u"5 + "_qs);
    EXPECT_EQ(keypad.dialogs().messages(),
              (std::vector<RecordedMessage>{{u"粘贴的文字中有计算器不能输入的字符“x”（U+0078），没有粘贴。"_qs,
                                             MessageStyle::Plain, u"墨岚"_qs}}));
}

TEST(Clipboard, AMessageDuringAPasteOpensOverThePastedText)
{
    Keypad keypad;
    keypad.showActive();
    const auto* display = child<QLabel>(&keypad.window(), u"Label1"_qs);
    QStringList shownBehindMessages;
    // The callback records the label's text as each message opens. This shows that the pasted
    // "(5A7) + 1" is already on the display when its error appears.
    keypad.dialogs().whenMessageShown = [&] { shownBehindMessages << display->text(); };
    clipboard().setText(u"(5A7)+1"_qs);
    pressShortcut(keypad, Qt::Key_V);
    EXPECT_EQ(keypad.dialogs().messageTexts(), QStringList{u"排列数输入错误或溢出！"_qs});
    EXPECT_EQ(shownBehindMessages, QStringList{u"(5A7) + 1"_qs});
}

// The window is never shown, so the shortcut goes to the window itself. A paste of a thousand
// characters arrives whole and raises no message.
TEST(Clipboard, AThousandCharactersArePastedWhole)
{
    Keypad keypad;
    clipboard().setText(QString(1000, u'7'));
    pressShortcut(keypad, Qt::Key_V);
    EXPECT_EQ(keypad.buffer(), QString(1000, u'7'));
    EXPECT_TRUE(keypad.dialogs().messages().empty());
}

// After "si", a paste and then "n", the buffer holds only "2". The paste discards the half-typed
// name, so the later n does not complete "sin".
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

    // Each call sends a fresh context-menu event and looks up the menu by its object name. The
    // menu is closed and opened again before the paste.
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
    // With no selection, Copy takes the last result, 42.
    EXPECT_EQ(clipboard().text(), u"42"_qs);
    menu->close();

    clipboard().setText(u"+1"_qs);
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions()[1]->trigger();
    // The pasted "+1" is appended after the result and shown as "42 + 1".
    EXPECT_EQ(keypad.buffer(), u"42 + 1"_qs);
}

}  // namespace
}  // namespace molan::test
