/*
 * These tests drive one calculator window through key events and mouse clicks. They cover Control
 * shortcuts that type nothing, Tab focus on keys, a click that hands focus back to the window,
 * Ctrl+Z undo, and the screen-reader announcement after 计算. Tests that type call showActive first,
 * and their target lambda is re-read for each character, so it follows focus as Tab moves it.
 */
#include "KeypadHarness.h"

#include "support/AccessibilityRecorder.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

TEST(Keyboard, ShortcutsWithControlDoNothing)
{
    Keypad keypad;
    // Both events carry a printable text; the empty display shows that neither was taken as a
    // typed character.
    pressKey(&keypad.window(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    pressKey(&keypad.window(), Qt::Key_1, Qt::ControlModifier, QStringLiteral("1"));
    EXPECT_EQ(keypad.display(), QString());
}

// Tab reaches the keys; the focused key is pressed by Space or Enter, while
// with the focus on the window Space is → and Enter is 计算.
TEST(Keyboard, FocusedKeyIsPressedBySpaceAndEnter)
{
    Keypad keypad;
    keypad.showActive();
    const auto focused = [] { return QApplication::focusWidget(); };
    ASSERT_EQ(focused(), &keypad.window());
    // With focus on the window, the blank is the → separator and "\n" is 计算, so "1 2\n" gives "1
    // 2\r\n=1 2".
    typeOnKeyboard(focused, u"1 2\n"_qs);
    EXPECT_EQ(keypad.display(), u"1 2\r\n=1 2"_qs);
    typeOnKeyboard(focused, u"\x1b\t\t"_qs);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), u"Command1"_qs);
    // Esc leaves " ", then Space and Enter each press Command1 once, appending "0" twice to give "
    // 00".
    typeOnKeyboard(focused, u" \n"_qs);
    EXPECT_EQ(keypad.display(), u" 00"_qs);
    EXPECT_EQ(keypad.buffer(), u" 00"_qs);
}

TEST(Keyboard, MouseClickLeavesTheFocusAndEndsAWaitingName)
{
    Keypad keypad;
    keypad.showActive();
    const auto focused = [] { return QApplication::focusWidget(); };
    // "s" stays waiting for more letters. The click on Command12 writes 5 and ends that wait, so
    // the later "in" does not complete "sin".
    typeOnKeyboard(focused, u"s"_qs);
    click(&keypad.window(), u"Command12"_qs);
    EXPECT_EQ(focused(), &keypad.window());
    typeOnKeyboard(focused, u"in\n"_qs);
    EXPECT_EQ(keypad.display(), u"5\r\n=5"_qs);
}

// Ctrl+Z brings back what ← and ↑ (Esc) took, step by step, until a key writes again.
TEST(Keyboard, ControlZUndoesClearsAndDeletions)
{
    Keypad keypad;
    keypad.showActive();
    // Ctrl+Z is sent with text "\x1a", the control character that combination produces.
    const auto undo = [&] { pressKey(&keypad.window(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")); };
    keypad.press(u"( 2 ) + 3 4"_qs);
    typeOnKeyboard([&] { return &keypad.window(); }, u"\b\x1b"_qs);
    EXPECT_EQ(keypad.display(), u" "_qs);
    // ← took "4" and Esc cleared. The first undo restores the text before the clear and the second
    // the text before the deletion.
    undo();
    EXPECT_EQ(keypad.display(), u"(2) + 3"_qs);
    EXPECT_EQ(keypad.buffer(), u"2 + 3"_qs);
    undo();
    EXPECT_EQ(keypad.display(), u"(2) + 34"_qs);
    EXPECT_EQ(keypad.buffer(), u"2 + 34"_qs);
    undo();
    EXPECT_EQ(keypad.display(), u"(2) + 34"_qs) << "nothing more to undo";
    keypad.press(u"↑ 5"_qs);
    undo();
    EXPECT_EQ(keypad.display(), u" 5"_qs) << "a key written after the clear keeps it";
}

TEST(Keyboard, EvaluationAnnouncesTheResultLine)
{
    Keypad keypad;
    AccessibilityRecorder recorder;
    // The single announcement on Label1 is the result line, "\n=3 12", for the two expressions
    // separated by →.
    keypad.press(u"1 + 2 → 3 × 4 计算"_qs);
    const auto announced = recorder.announcedOn(child(&keypad.window(), u"Label1"_qs));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front(), u"\n=3 12"_qs);
}

}  // namespace
}  // namespace molan::test
