/*
 * Drives the wired program through its windows' buttons, found by object name, and checks which
 * windows exist, which are on screen, what state they keep, and when the registry ends the
 * program. The fixture builds a WindowRegistry whose end callback counts its calls in endCount. It
 * wires the windows with scripted dialogs and shows the calculator first, so each test starts as
 * the program does. A hidden window still exists, while a closed one is gone until it is shown
 * again.
 */
#include "app/AppWiring.h"
#include "calculator/window/JsqWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"
#include "ui/ToolWindow.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace molan {
namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Members are built in declaration order, so dialogs, state and endCount exist before registry
    // is built and are destroyed after it. The callback and the wiring refer to them.
    Lifecycle() : registry([this] { ++endCount; })
    {
        // Room for every window at its full size.
        registry.setScreenRoom([] { return QRect(0, 0, 1920, 1080); });
        wireWindows(registry, state, dialogs);
        registry.showWindow(WindowKind::Calculator);
    }

    QWidget* calculator() const { return registry.window(WindowKind::Calculator); }
    QWidget* grapher() const { return registry.window(WindowKind::Grapher); }

    test::ScriptedDialogs dialogs;
    ProgramState state;
    int endCount = 0;
    WindowRegistry registry;
};

TEST_F(Lifecycle, StartsWithTheCalculatorAloneAndTheCaptionsOfTheTable)
{
    ASSERT_NE(calculator(), nullptr);
    EXPECT_TRUE(calculator()->isVisible());
    EXPECT_EQ(calculator()->windowTitle(), QStringLiteral("墨岚—数学工具—计算器 "));
    // 6750 × 11595 twips at 15 twips per pixel is 450 × 773 pixels. The fixture's 1920 × 1080 room
    // holds that, so the window keeps its full size.
    EXPECT_EQ(calculator()->size(), ui::twipsSize(6750, 11595));
    EXPECT_FALSE(registry.exists(WindowKind::Equations));
    EXPECT_FALSE(registry.exists(WindowKind::Grapher));
    EXPECT_FALSE(registry.exists(WindowKind::Converter));

    struct Expected {
        const char16_t* key;
        WindowKind kind;
        const char16_t* caption;
        int width;
        int height;
    };
    // Each button opens its window at its unscaled size; for example, 14130 × 10095 twips is 942 ×
    // 673 pixels.
    for (const Expected& expected :
         {Expected{u"Command31", WindowKind::Equations, u"墨岚—数学工具—方程与方程组", 14130, 10095},
          Expected{u"Command4", WindowKind::Grapher, u"墨岚—数学工具—函数图像", 10245, 9930},
          Expected{u"Command38", WindowKind::Converter, u"墨岚—数学工具—进制转换器", 12645, 9135}}) {
        test::click(calculator(), QString::fromUtf16(expected.key));
        QWidget* window = registry.window(expected.kind);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf16(expected.caption));
        EXPECT_EQ(window->size(), ui::twipsSize(expected.width, expected.height));
    }
    // Opening windows never ends the program.
    EXPECT_EQ(endCount, 0);
}

TEST_F(Lifecycle, PressingAWindowKeyTwiceKeepsOneWindow)
{
    test::click(calculator(), QStringLiteral("Command4"));
    QWidget* first = grapher();
    ASSERT_NE(first, nullptr) << "函数 builds the grapher";
    // The second click finds the grapher that already exists instead of building another one.
    test::click(calculator(), QStringLiteral("Command4"));
    EXPECT_EQ(grapher(), first);
}

TEST_F(Lifecycle, BackHidesTheGrapherWhichComesBackAsItWas)
{
    test::click(calculator(), QStringLiteral("Command4"));
    QWidget* shown = grapher();
    ASSERT_NE(shown, nullptr);
    // The grapher's sisuanqi button hides the grapher rather than closing it, so the same object
    // is shown again on the next click.
    test::click(shown, QStringLiteral("sisuanqi"));
    EXPECT_EQ(grapher(), shown) << "a hidden window still exists";
    EXPECT_FALSE(shown->isVisible());
    test::click(calculator(), QStringLiteral("Command4"));
    EXPECT_EQ(grapher(), shown);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(Lifecycle, ClosingDiscardsControlsButKeepsWindowVariables)
{
    // These two clicks leave "5 + " in the buffer. The checks below show that the buffer survives
    // the window being closed and rebuilt.
    test::click(calculator(), QStringLiteral("Command12"));
    test::click(calculator(), QStringLiteral("Command7"));
    test::click(calculator(), QStringLiteral("Command4"));  // something stays on screen
    // The visible grapher keeps the program running, but the closed calculator no longer exists.
    calculator()->close();
    EXPECT_FALSE(registry.exists(WindowKind::Calculator));
    EXPECT_EQ(endCount, 0);

    test::click(grapher(), QStringLiteral("sisuanqi"));  // 返回 rebuilds the calculator
    auto* rebuilt = qobject_cast<calculator::JsqWindow*>(calculator());
    ASSERT_NE(rebuilt, nullptr);
    // The rebuilt window's display starts empty, while the buffer comes back as it was.
    EXPECT_EQ(rebuilt->displayText(), QString());
    EXPECT_EQ(rebuilt->bufferText(), QStringLiteral("5 + "));
}

TEST_F(Lifecycle, ClosingTheLastWindowOnScreenEndsTheProgram)
{
    test::click(calculator(), QStringLiteral("Command31"));
    calculator()->close();
    EXPECT_EQ(endCount, 0);
    // The equations window is the last one left on screen, so closing it ends the program exactly
    // once.
    registry.window(WindowKind::Equations)->close();
    EXPECT_EQ(endCount, 1);
}

TEST_F(Lifecycle, ClosingTheCalculatorWithOnlyAHiddenGrapherEndsTheProgram)
{
    test::click(calculator(), QStringLiteral("Command4"));
    test::click(grapher(), QStringLiteral("sisuanqi"));
    // A hidden grapher does not count as a window on screen.
    calculator()->close();
    EXPECT_EQ(endCount, 1);
}

TEST_F(Lifecycle, ExitEndsTheProgramWithOtherWindowsOpen)
{
    test::click(calculator(), QStringLiteral("Command31"));
    test::click(calculator(), QStringLiteral("Command38"));
    // The Command39 button ends the program even while two other windows are open.
    test::click(calculator(), QStringLiteral("Command39"));
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(registry.ended());
    // After the end, showWindow builds nothing.
    registry.showWindow(WindowKind::Calculator);
    EXPECT_FALSE(registry.exists(WindowKind::Calculator)) << "nothing runs after the end";
    // Ending the program this way never goes through the dialogs, so no message is recorded.
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(Lifecycle, TheExplorerOpensOnceFromTheGrapherAndClosesWithIt)
{
    test::click(calculator(), QStringLiteral("Command4"));
    auto* family = grapher()->findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(family, nullptr);
    family->setCurrentIndex(family->count() - 1);  // 自定义函数
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it itself.
    emit family->activated(family->count() - 1);
    grapher()->findChild<QLineEdit*>(QStringLiteral("hanshu"))->setText(QStringLiteral("sin x"));
    test::click(grapher(), QStringLiteral("tansuo"));
    QWidget* explorer = registry.window(WindowKind::Explorer);
    ASSERT_NE(explorer, nullptr);
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_EQ(explorer->windowTitle(), QStringLiteral("墨岚—数学工具—函数探索"));
    EXPECT_EQ(explorer->findChild<QLineEdit*>(QStringLiteral("function1"))->text(), QStringLiteral("sin x"));

    grapher()->findChild<QLineEdit*>(QStringLiteral("hanshu"))->setText(QStringLiteral("cos x"));
    test::click(grapher(), QStringLiteral("tansuo"));
    EXPECT_EQ(registry.window(WindowKind::Explorer), explorer) << "one explorer, brought to the front";
    // The explorer's first row keeps its function; the new one is added below it.
    EXPECT_EQ(explorer->findChild<QLineEdit*>(QStringLiteral("function1"))->text(), QStringLiteral("sin x"));
    auto* second = explorer->findChild<QLineEdit*>(QStringLiteral("function2"));
    ASSERT_NE(second, nullptr) << "the new function gets a row of its own";
    EXPECT_EQ(second->text(), QStringLiteral("cos x"));

    // A function already there is selected, not added again.
    grapher()->findChild<QLineEdit*>(QStringLiteral("hanshu"))->setText(QStringLiteral(" sin x"));
    // The leading space still matches the existing "sin x", so that row's text is selected and no
    // third row appears.
    test::click(grapher(), QStringLiteral("tansuo"));
    EXPECT_EQ(explorer->findChild<QLineEdit*>(QStringLiteral("function3")), nullptr);
    EXPECT_EQ(explorer->findChild<QLineEdit*>(QStringLiteral("function1"))->selectedText(), QStringLiteral("sin x"));

    // Closing the grapher closes the explorer with it. The calculator is still open, so the
    // program goes on.
    grapher()->close();
    EXPECT_FALSE(registry.exists(WindowKind::Explorer));
    EXPECT_EQ(endCount, 0);  // the calculator is still there
}

TEST_F(Lifecycle, TheExplorerAloneOnScreenEndsTheProgramWhenClosed)
{
    test::click(calculator(), QStringLiteral("Command4"));
    // An empty text opens the explorer without taking a function from the grapher.
    registry.showExplorer(QString());
    test::click(grapher(), QStringLiteral("sisuanqi"));
    // The explorer is still on screen, so closing the calculator does not end the program.
    calculator()->close();
    EXPECT_EQ(endCount, 0);
    registry.window(WindowKind::Explorer)->close();
    EXPECT_EQ(endCount, 1);
}

TEST_F(Lifecycle, TheDegreeCycleOutlivesTheCalculator)
{
    test::click(calculator(), QStringLiteral("Command32"));
    test::click(calculator(), QStringLiteral("Command4"));
    calculator()->close();
    test::click(grapher(), QStringLiteral("sisuanqi"));
    // One click on Command32 before the close and one after the rebuild. The expected display
    // shows that the cycle kept its place across the rebuild.
    test::click(calculator(), QStringLiteral("Command32"));
    EXPECT_EQ(qobject_cast<calculator::JsqWindow*>(calculator())->displayText(), QStringLiteral("＇"));
}

}  // namespace
}  // namespace molan
