// 切线 and 求导 as a person uses them: the tool's boxes typed and 作切线
// pressed, the tangents listed first; 求导 filling a row and naming it.

#include "ExplorerHarness.h"

namespace molan::explorer::test {
namespace {

class TangentToolTest : public ExplorerWindowTest {
protected:
    TangentToolTest() : ExplorerWindowTest(QStringLiteral("x^3")) {}

    QLineEdit* box(const char* name) const { return child<QLineEdit>(window, QLatin1String(name)); }
    void typeInto(const char* name, const QString& text)
    {
        box(name)->setFocus();
        box(name)->selectAll();
        molan::test::typeText(box(name), text);
    }
    void draw() { molan::test::click(window, QStringLiteral("drawTangent")); }
};

TEST_F(TangentToolTest, AtAPointListedFirstAndDrawn)
{
    EXPECT_FALSE(box("tangentAt")->isVisible());
    const QImage before = window->plotImage();
    molan::test::click(window, QStringLiteral("tangent"));
    EXPECT_EQ(box("tangentAt")->accessibleName(), "切点 x₀");
    EXPECT_EQ(box("tangentThroughX")->accessibleName(), "过点 x");
    EXPECT_EQ(box("tangentThroughY")->accessibleName(), "过点 y");
    typeInto("tangentAt", QStringLiteral("1"));
    draw();
    ASSERT_FALSE(listed().isEmpty());
    EXPECT_EQ(listed().front(), "y₁ 切线 在 x=1：y = 3x − 2");
    EXPECT_EQ(listed().count("y₁ 切线 在 x=1：y = 3x − 2"), 1);
    EXPECT_NE(window->plotImage(), before);
    // The key points after the tangent still show their own text when chosen.
    list()->setCurrentRow(1);
    EXPECT_EQ(label("keyPointShown"), listed().at(1));

    // Pressed again, the tool goes and so do its tangents.
    molan::test::click(window, QStringLiteral("tangent"));
    EXPECT_FALSE(listed().join('|').contains("切线"));
    EXPECT_EQ(window->plotImage(), before);
}

TEST_F(TangentToolTest, ThroughAPointWithEnterAndFollowingTheRow)
{
    type(1, QStringLiteral("x^2"));
    molan::test::click(window, QStringLiteral("tangent"));
    typeInto("tangentThroughX", QStringLiteral("0"));
    typeInto("tangentThroughY", QStringLiteral("-1"));
    key(Qt::Key_Return);
    EXPECT_EQ(listed().mid(0, 2), QStringList({"y₁ 切线 过 (0, −1)：y = −2x − 1，切点 (−1, 1)",
                                               "y₁ 切线 过 (0, −1)：y = 2x − 1，切点 (1, 1)"}));
    type(1, QStringLiteral("x^2+1"));
    EXPECT_EQ(listed().front(), "y₁ 切线 过 (0, −1)：y = −2√2·x − 1，切点 (−√2, 3)");
    type(1, QStringLiteral("x^2-5"));  // the point is above it now
    EXPECT_EQ(listed().front(), "过 (0, −1) 没有切线");
}

TEST_F(TangentToolTest, TheRowBeingEditedAndBadBoxes)
{
    molan::test::click(window, QStringLiteral("add"));
    type(2, QStringLiteral("|x|"));
    molan::test::click(window, QStringLiteral("tangent"));
    typeInto("tangentAt", QStringLiteral("0"));
    draw();
    EXPECT_EQ(listed().front(), "y₂ 在 x=0 处不可导，没有切线");

    typeInto("tangentAt", QStringLiteral("abc"));
    draw();
    EXPECT_EQ(label("tangentMessage"), "“切点 x₀”里不是一个数");
    EXPECT_EQ(listed().front(), "y₂ 在 x=0 处不可导，没有切线");  // the last good one stays
}

TEST_F(TangentToolTest, DeriveFillsTheFirstEmptyRowAndNamesIt)
{
    type(1, QStringLiteral("x^3-2x"));
    QPushButton* derive1 = child<QPushButton>(window, QStringLiteral("derive1"));
    EXPECT_EQ(derive1->accessibleName(), "y₁ 求导");
    press(derive1, QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(eventually([this] { return window->rowCount() == 2; }));
    EXPECT_EQ(row(2)->text(), "3x^2-2");
    EXPECT_EQ(label("origin2"), "y₂ = y₁′");
    EXPECT_TRUE(child<QLabel>(window, QStringLiteral("origin2"))->isVisible());
    EXPECT_EQ(row(2)->accessibleDescription(), "y₂ = y₁′");

    // An empty row is filled before one is added.
    molan::test::click(window, QStringLiteral("add"));
    molan::test::click(window, QStringLiteral("add"));
    type(4, QStringLiteral("sin x"));
    molan::test::click(window, QStringLiteral("derive4"));
    EXPECT_EQ(window->rowCount(), 4);
    EXPECT_EQ(row(3)->text(), "cos(x)");
    EXPECT_EQ(label("origin3"), "y₃ = y₄′");

    // Typed over, a row is no longer the derivative; its source removed, neither.
    type(3, QStringLiteral("x"));
    EXPECT_FALSE(child<QLabel>(window, QStringLiteral("origin3"))->isVisible());
    molan::test::click(window, QStringLiteral("remove1"));
    EXPECT_FALSE(child<QLabel>(window, QStringLiteral("origin1"))->isVisible());
}

TEST_F(TangentToolTest, ARowWithoutAWritableDerivativeIsSaid)
{
    type(1, QStringLiteral("floor(x)"));
    molan::test::click(window, QStringLiteral("derive1"));
    EXPECT_EQ(window->rowCount(), 1);
    EXPECT_EQ(label("status"), "y₁ 含取整，导数在每个跳跃处断开，写不成一行");
}

}  // namespace
}  // namespace molan::explorer::test
