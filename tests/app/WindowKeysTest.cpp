// Ctrl+1 to Ctrl+4 bring a window kind to the front from every window, typed
// as keys to whatever control has the focus.

#include "app/AppWiring.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"
#include "ui/ToolWindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace molan {
namespace {

// Wires every window as the program does, on a 1920 by 1080 screen, and starts with the calculator
// shown.
class WindowKeys : public ::testing::Test {
protected:
    WindowKeys() : registry([] {})
    {
        registry.setScreenRoom([] { return QRect(0, 0, 1920, 1080); });
        wireWindows(registry, state, dialogs);
        registry.showWindow(WindowKind::Calculator);
        // Delivers the pending show and activation events so that the calculator is in front
        // before any test step.
        QApplication::processEvents();
    }

    // Ctrl and the digit, typed where a person's keys would go.
    void pressCtrl(Qt::Key digit)
    {
        // Keys go to the control with focus, as a person's would, or to the active window when no
        // control has focus.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                 : QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "no window takes keys";
        QTest::keyClick(target, digit, Qt::ControlModifier);
        // The window system reports the activation as an event.
        QApplication::processEvents();
    }

    bool inFront(WindowKind kind) const
    {
        QWidget* window = registry.window(kind);
        // Being visible is not enough: the window must also be the active one.
        return window != nullptr && window->isVisible() && QApplication::activeWindow() == window;
    }

    test::ScriptedDialogs dialogs;
    ProgramState state;
    // Members are destroyed in reverse order, so the registry and its windows go before the state
    // and dialogs passed to wireWindows.
    WindowRegistry registry;
};

TEST_F(WindowKeys, EachKeyOpensItsWindowFromTheOneInFront)
{
    ASSERT_TRUE(inFront(WindowKind::Calculator));
    // Starting from the calculator, the twelve steps make each of the twelve possible moves
    // between two different windows exactly once.
    const struct {
        Qt::Key digit;
        WindowKind kind;
    } steps[] = {{Qt::Key_2, WindowKind::Grapher},    {Qt::Key_3, WindowKind::Equations},
                 {Qt::Key_4, WindowKind::Converter},  {Qt::Key_1, WindowKind::Calculator},
                 {Qt::Key_4, WindowKind::Converter},  {Qt::Key_2, WindowKind::Grapher},
                 {Qt::Key_1, WindowKind::Calculator}, {Qt::Key_3, WindowKind::Equations},
                 {Qt::Key_2, WindowKind::Grapher},    {Qt::Key_4, WindowKind::Converter},
                 {Qt::Key_3, WindowKind::Equations},  {Qt::Key_1, WindowKind::Calculator}};
    for (const auto& step : steps) {
        pressCtrl(step.digit);
        // Qt's digit key codes are consecutive, so subtracting Key_0 gives 1 to 4.
        EXPECT_TRUE(inFront(step.kind)) << "Ctrl+" << (step.digit - Qt::Key_0) << " did not bring its window";
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(WindowKeys, TheCalculatorKeepsItsTextsAndTypesNothing)
{
    // The calculator's buffer spaces the typed 12+3 as "12 + 3". The check below shows that
    // neither Ctrl+3 nor Ctrl+1 added a digit.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12+3"));
    pressCtrl(Qt::Key_3);
    pressCtrl(Qt::Key_1);
    ASSERT_TRUE(inFront(WindowKind::Calculator));
    EXPECT_EQ(state.calculator.buffer, QStringLiteral("12 + 3"));
}

TEST_F(WindowKeys, AHiddenGrapherComesBackAsItWas)
{
    pressCtrl(Qt::Key_2);
    QWidget* grapher = registry.window(WindowKind::Grapher);
    ASSERT_NE(grapher, nullptr);
    test::click(grapher, QStringLiteral("sisuanqi"));  // 返回
    QApplication::processEvents();
    ASSERT_TRUE(inFront(WindowKind::Calculator));
    pressCtrl(Qt::Key_2);
    // Ctrl+2 must show the same widget again rather than build a new grapher.
    EXPECT_EQ(registry.window(WindowKind::Grapher), grapher);
    EXPECT_TRUE(inFront(WindowKind::Grapher));
}

TEST_F(WindowKeys, BackInTheGrapherNamesTheCalculatorsKey)
{
    pressCtrl(Qt::Key_2);
    EXPECT_EQ(test::child(registry.window(WindowKind::Grapher), QStringLiteral("sisuanqi"))->toolTip(),
              QStringLiteral("键盘：Ctrl+1 回到计算器（在任何窗口中）"));
}

}  // namespace
}  // namespace molan
