// 精确值 in the calculator window: the wiring of Ctrl+E, the display's menu
// and the line under the display. The values themselves are the core's
// (ExactEvaluationTest).

#include "KeypadHarness.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>

namespace molan::test {
namespace {

// This is the line under the display that Ctrl+E fills; like Label1, it is found by its object
// name.
QLabel* exactLine(Keypad& keypad) { return child<QLabel>(&keypad.window(), u"exactValue"_qs); }

void pressCtrlE(Keypad& keypad) { pressKey(&keypad.window(), Qt::Key_E, Qt::ControlModifier); }

struct ShownCase {
    const char* name;
    const char16_t* keys;
    const char16_t* display;  // after 计算, which Ctrl+E leaves as it is
    const char16_t* shown;
};

class ExactValueShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ExactValueShown, ByCtrlEInTheLineAndItsName)
{
    Keypad keypad;
    keypad.showActive();
    keypad.press(QString::fromUtf16(GetParam().keys));
    // Ctrl+E is sent to the window as a real key press, so the shortcut's wiring is exercised
    // rather than a direct call.
    pressCtrlE(keypad);
    EXPECT_EQ(exactLine(keypad)->text(), QString::fromUtf16(GetParam().shown));
    // The accessible name is kept equal to the visible text.
    EXPECT_EQ(exactLine(keypad)->accessibleName(), QString::fromUtf16(GetParam().shown));
    EXPECT_TRUE(exactLine(keypad)->isVisible());
    EXPECT_EQ(keypad.display(), QString::fromUtf16(GetParam().display));
    // Neither an exact value nor a refusal opens a message box, because the refusals are written
    // in the same line.
    EXPECT_TRUE(keypad.dialogs().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactValueShown,
    ::testing::Values(ShownCase{"surd", u"√ 1 2 计算", u"√12\r\n=3.46410161513775", u"精确值：2√3"},
                      ShownCase{"logarithm", u"ln 2 计算", u"ln2\r\n=0.693147180559945", u"没有精确值"},
                      ShownCase{"tooLong", u"2 ^ 2 0 0 计算", u"2^200\r\n=1.60693804425899E+60",
                                u"精确值太长，只给近似值"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExactValue, TheDisplayMenuShowsItToo)
{
    Keypad keypad;
    keypad.showActive();
    keypad.press(u"2 8 ÷ 3 计算"_qs);
    auto* display = child<QLabel>(&keypad.window(), u"Label1"_qs);
    // A context-menu event at (5, 5) opens the display's menu, which is then found by its object
    // name among the window's children.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), display->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(display, &event);
    auto* menu = keypad.window().findChild<QMenu*>(u"displayMenu"_qs);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        // The action is matched by its visible text; if none matches, nothing is triggered and the
        // check below fails.
        if (action->text() == u"精确值"_qs) {
            action->trigger();
        }
    }
    menu->close();
    EXPECT_EQ(exactLine(keypad)->text(), u"精确值：28/3"_qs);
}

TEST(ExactValue, TheNextKeyClearsIt)
{
    Keypad keypad;
    keypad.showActive();
    keypad.press(u"∏ ÷ 3 计算"_qs);
    pressCtrlE(keypad);
    EXPECT_EQ(exactLine(keypad)->text(), u"精确值：π/3"_qs);
    // Any key pressed afterwards clears both the text and the accessible name.
    keypad.press(u"5"_qs);
    EXPECT_EQ(exactLine(keypad)->text(), QString());
    EXPECT_EQ(exactLine(keypad)->accessibleName(), QString());
    // a key typed on the keyboard, and a mark typed as itself
    for (const QString& typed : {u"+"_qs, u"°"_qs}) {
        pressCtrlE(keypad);
        ASSERT_FALSE(exactLine(keypad)->text().isEmpty());
        typeOnKeyboard([&] { return &keypad.window(); }, typed);
        EXPECT_EQ(exactLine(keypad)->text(), QString()) << typed.toStdString();
    }
}

}  // namespace
}  // namespace molan::test
