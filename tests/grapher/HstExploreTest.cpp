// 探索 beside 列表: the typed function goes to the explorer as its first row.

#include "GrapherHarness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

namespace molan::grapher::test {
namespace {

using Request = molan::test::RecordingNavigation::Request;

TEST_F(GrapherWindow, ExploreOpensTheExplorerWithTheTypedFunction)
{
    auto* explore = molan::test::child<QPushButton>(&window, QStringLiteral("tansuo"));
    EXPECT_FALSE(explore->isVisibleTo(&window));  // only beside a typed function
    choose(listIndexOf(CurveFamily::TypedFunction));
    ASSERT_TRUE(explore->isVisibleTo(&window));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(explore)->text(QAccessible::Name), "探索");
    fill("hanshu", QStringLiteral("x²−2"));
    press("tansuo");
    ASSERT_EQ(navigation.explorerFirstRows, std::vector<QString>{QStringLiteral("x²−2")});
    EXPECT_EQ(navigation.calls.back().kind, WindowKind::Explorer);

    // A screen reader's press does the same, a moment later.
    QAccessible::queryAccessibleInterface(explore)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QElapsedTimer timer;
    timer.start();
    while (navigation.explorerFirstRows.size() < 2 && timer.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(navigation.explorerFirstRows.size(), 2U);
}

}  // namespace
}  // namespace molan::grapher::test
