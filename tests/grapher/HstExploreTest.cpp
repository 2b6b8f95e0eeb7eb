// 探索 beside 列表: the typed function goes to the explorer as its first row.

#include "GrapherHarness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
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

// A function with a parameter is not drawn here; its reading says where the
// parameter can be changed, and 探索 takes it there.
TEST_F(GrapherWindow, AParameterIsNamedAndCarriedToTheExplorer)
{
    choose(listIndexOf(CurveFamily::TypedFunction));
    fill("hanshu", QStringLiteral("a*x^2"));
    const QString reading = molan::test::child<QLabel>(&window, QStringLiteral("duzuo"))->text();
    EXPECT_TRUE(reading.startsWith(QStringLiteral("读作：无法读出，"))) << reading.toStdString();
    EXPECT_TRUE(reading.endsWith(QStringLiteral("（含参数 a：可在 探索 中改变 a 的值）"))) << reading.toStdString();
    press("tansuo");
    ASSERT_EQ(navigation.explorerFirstRows, std::vector<QString>{QStringLiteral("a*x^2")});
}

}  // namespace
}  // namespace molan::grapher::test
