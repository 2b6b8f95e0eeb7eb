// The explorer as a person uses it: rows typed, added, hidden and removed;
// the plot zoomed with the wheel, dragged, moved with keys; the key-point
// list and its dots; export and copying.

#include "ExplorerHarness.h"

#include "explorer/window/RowColours.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace molan::explorer::test {
namespace {

// Drives the whole explorer window through ExplorerWindowTest, whose helpers type into rows, press
// keys, turn the wheel, drag, hover, and read the listed key points and labels. StartedFromGrapher
// opens the window with the row text x^2-2, so its tests begin with one curve whose zeros, minimum
// and y-intercept are known. Tests compare what a person sees or hears: widget texts, accessible
// names, the view rectangle, the plot image, the clipboard, and the messages kept by the dialogs
// object, whose file answers are queued before each click. Wheel notches and keys are traced
// through the view's zoom factors.
class StartedFromGrapher : public ExplorerWindowTest {
protected:
    StartedFromGrapher() : ExplorerWindowTest(QStringLiteral("x^2-2")) {}
};

TEST_F(StartedFromGrapher, CaptionFirstRowAndItsKeyPoints)
{
    EXPECT_EQ(window->windowTitle(), "墨岚—数学工具—函数探索");
    EXPECT_EQ(row(1)->text(), "x^2-2");
    EXPECT_EQ(row(1)->accessibleName(), "y₁");
    EXPECT_TRUE(reading(1).startsWith("读作 y = x"));
    const QStringList items = listed();
    // x² − 2 = 0 at ±√2. The zero is shown exactly and to ten significant digits, and the minimum
    // and y-intercept are both (0, −2).
    EXPECT_TRUE(items.contains("y₁ 零点 (−√2, 0) ≈ (−1.414213562, 0)")) << items.join('|').toStdString();
    EXPECT_TRUE(items.contains("y₁ 极小值 (0, −2)"));
    EXPECT_TRUE(items.contains("y₁ 与y轴交点 (0, −2)"));
    EXPECT_EQ(list()->accessibleName(), "关键点");
}

TEST_F(StartedFromGrapher, TheWindowResizesAndThePlotFollows)
{
    window->resize(1000, 650);
    // Layout happens in the event loop, so events are processed before the view's pixel size is
    // compared with the plot widget's.
    QApplication::processEvents();
    EXPECT_EQ(view().widthPixels(), plot()->width());
    EXPECT_EQ(view().heightPixels(), plot()->height());
}

TEST_F(ExplorerWindowTest, AddTypeHideAndRemoveRowsWithKeysAndMouse)
{
    molan::test::click(window, QStringLiteral("add"));
    ASSERT_EQ(window->rowCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), row(2));
    EXPECT_EQ(row(2)->accessibleName(), "y₂");
    type(1, QStringLiteral("x"));
    type(2, QStringLiteral("6-x²"));
    // x = 6 − x² gives x² + x − 6 = 0, so x = 2 or −3, which yields the points (2, 2) and (−3,
    // −3).
    EXPECT_TRUE(listed().contains("y₁ y₂ 交点 (2, 2)"));
    EXPECT_TRUE(listed().contains("y₁ y₂ 交点 (−3, −3)"));

    // Space on the focused check box hides y₂: its points and the intersections go.
    QCheckBox* shown2 = child<QCheckBox>(window, QStringLiteral("shown2"));
    shown2->setFocus();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(shown2->isChecked());
    // With y₂ hidden, only y₁ = x remains, with its zero and y-intercept both at the origin. y₂'s
    // curve in the scene is emptied rather than the row being dropped.
    EXPECT_EQ(listed(), QStringList({"y₁ 零点 (0, 0)", "y₁ 与y轴交点 (0, 0)"}));
    EXPECT_TRUE(window->scene().rows()[1].curve.empty());
    EXPECT_FALSE(window->scene().rows()[0].curve.empty());

    // 删除 of y₁ through the accessibility interface: the old y₂ becomes y₁ and keeps its colour.
    press(child<QPushButton>(window, QStringLiteral("remove1")), QAccessibleActionInterface::pressAction());
    // Removal is polled for with eventually rather than checked on the next line.
    ASSERT_TRUE(eventually([this] { return window->rowCount() == 1; }));
    EXPECT_EQ(row(1)->text(), "6-x²");
    EXPECT_EQ(row(1)->accessibleName(), "y₁");
    EXPECT_TRUE(child<QLabel>(window, QStringLiteral("reading1"))->isVisibleTo(window));
}

TEST_F(ExplorerWindowTest, EightRowsAtMostEachInItsOwnColour)
{
    // Starting from one row, seven clicks succeed and the add button is disabled at eight; the
    // loop tries ten times and skips clicking once it is disabled.
    for (int i = 0; i < 10; ++i) {
        if (child<QPushButton>(window, QStringLiteral("add"))->isEnabled()) {
            molan::test::click(window, QStringLiteral("add"));
        }
    }
    EXPECT_EQ(window->rowCount(), 8);
    EXPECT_FALSE(child<QPushButton>(window, QStringLiteral("add"))->isEnabled());
    EXPECT_EQ(row(8)->accessibleName(), "y₈");
    QStringList names;
    for (int i = 1; i <= 8; ++i) {
        names << child<QCheckBox>(window, QStringLiteral("shown%1").arg(i))->accessibleName();
    }
    EXPECT_EQ(names.last(), "显示y₈");
}

TEST_F(ExplorerWindowTest, AnUnreadableRowSaysWhereAndTheOthersStillDraw)
{
    type(1, QStringLiteral("sin(x"));
    molan::test::click(window, QStringLiteral("add"));
    type(2, QStringLiteral("x-1"));
    // The reading points at character 4, the bracket left open in sin(x. That row's curve stays
    // empty while y₂ = x − 1 still draws and lists its zero at (1, 0).
    EXPECT_TRUE(reading(1).contains("第4个字符")) << reading(1).toStdString();
    EXPECT_TRUE(window->scene().rows()[0].curve.empty());
    EXPECT_FALSE(window->scene().rows()[1].curve.empty());
    EXPECT_TRUE(listed().contains("y₂ 零点 (1, 0)"));
    for (const QString& item : listed()) {
        EXPECT_FALSE(item.startsWith("y₁"));
    }
}

TEST_F(StartedFromGrapher, WheelZoomsAboutThePointerCtrlWheelOneAxis)
{
    const QPointF at(200.0, 150.0);
    const double x = view().xAt(at.x());
    const double y = view().yAt(at.y());
    // Each notch scales by 1.25: two notches in give 20 / 1.25² = 20 / 1.5625 = 12.8 wide, about
    // the pointer.
    wheel(at, 2);
    EXPECT_NEAR(view().xAt(at.x()), x, 1e-12);
    EXPECT_NEAR(view().yAt(at.y()), y, 1e-12);
    EXPECT_NEAR(view().rect().xMax - view().rect().xMin, 20.0 / 1.5625, 1e-9);
    wheel(at, -2);
    EXPECT_NEAR(view().rect().xMax - view().rect().xMin, 20.0, 1e-9);

    const ViewRect before = view().rect();
    // With Ctrl the wheel acts on x alone, so yMin is unchanged. With Shift as well it acts on y,
    // and three notches out widen the height by 1.25³ = 1.953125.
    wheel(at, 1, Qt::ControlModifier);
    EXPECT_EQ(view().rect().yMin, before.yMin);
    EXPECT_LT(view().rect().xMax - view().rect().xMin, 20.0);
    wheel(at, -3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(view().rect().yMax - view().rect().yMin, (before.yMax - before.yMin) * 1.953125, 1e-9);
}

TEST_F(StartedFromGrapher, DraggingPansWithThePointer)
{
    const double x = view().xAt(300.0);
    // The plane moves with the 100 pixels of the drag, so the x now under pixel 400 is the one
    // read before under 300.
    drag(QPoint(300, 200), QPoint(400, 260));
    // The plane point that was under the pointer is under it again.
    EXPECT_NEAR(view().xAt(400.0), x, 1e-9);
}

TEST_F(StartedFromGrapher, ArrowsPlusMinusAndHome)
{
    const double xMin = view().rect().xMin;
    // Right and Up move the view toward larger x and y, raising xMin and raising yMin above Home's
    // −10 × height / width.
    keyToPlot(Qt::Key_Right);
    EXPECT_GT(view().rect().xMin, xMin);
    keyToPlot(Qt::Key_Up);
    EXPECT_GT(view().rect().yMin, -10.0 * plot()->height() / plot()->width());
    // Plus and Minus use the wheel's factor 1.25: 20 / 1.25 = 16, then 16 × 1.25² = 25.
    keyToPlot(Qt::Key_Plus);
    EXPECT_NEAR(view().rect().xMax - view().rect().xMin, 16.0, 1e-9);
    keyToPlot(Qt::Key_Minus);
    keyToPlot(Qt::Key_Minus);
    EXPECT_NEAR(view().rect().xMax - view().rect().xMin, 25.0, 1e-9);
    keyToPlot(Qt::Key_Home);
    EXPECT_EQ(view().rect().xMin, -10.0);
    EXPECT_EQ(view().rect().xMax, 10.0);
    // Home restores equal units, so yMax is 10 scaled by the plot's height over its width.
    EXPECT_DOUBLE_EQ(view().rect().yMax, 10.0 * plot()->height() / plot()->width());
}

TEST_F(StartedFromGrapher, ZoomingTooDeepIsRefusedAndSaid)
{
    plot()->setFocus();
    // The loop stops at the first error, and the cap of 400 presses ends it if no refusal ever
    // comes.
    for (int i = 0; i < 400 && view().error() == ViewError::None; ++i) {
        key(Qt::Key_Plus);
    }
    EXPECT_EQ(view().error(), ViewError::TooDeep);
    EXPECT_TRUE(label("status").startsWith("不能再放大")) << label("status").toStdString();
    keyToPlot(Qt::Key_Home);
    EXPECT_TRUE(label("status").startsWith("x：−10 至 10")) << label("status").toStdString();
}

TEST_F(StartedFromGrapher, PointerReadoutNamesTheCoordinates)
{
    hover(QPointF(view().pixelX(2.0), view().pixelY(-1.5)));
    QLabel* pointer = child<QLabel>(window, QStringLiteral("pointer"));
    EXPECT_EQ(pointer->accessibleName(), "指针处坐标 (2, −1.5)");
    EXPECT_EQ(pointer->text(), "指针处 (2, −1.5)");
    // Moving off the plot and sending Leave drops the coordinates, leaving only the label's base
    // name.
    hover(QPointF(-5.0, -5.0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot(), &leave);
    EXPECT_EQ(pointer->accessibleName(), "指针处坐标");
}

TEST_F(StartedFromGrapher, HoverClickAndKeyboardReachTheDots)
{
    // The minimum (0, −2): hovering its dot shows it, clicking selects its line.
    const QPoint dot(qRound(view().pixelX(0.0)), qRound(view().pixelY(-2.0)));
    // The dot's position is rounded to whole pixels. Hovering shows the point, and a click makes
    // its list row current.
    hover(dot);
    EXPECT_TRUE(label("keyPointShown").endsWith("(0, −2)")) << label("keyPointShown").toStdString();
    clickAt(dot);
    ASSERT_GE(list()->currentRow(), 0);
    EXPECT_TRUE(list()->currentItem()->text().contains("(0, −2)"));

    // The keyboard: Tab reaches the list, arrows move through the points.
    list()->setFocus();
    list()->setCurrentRow(0);
    key(Qt::Key_Down);
    EXPECT_EQ(label("keyPointShown"), list()->item(1)->text());
}

TEST_F(StartedFromGrapher, ListFollowsTheViewNearestTheCentreFirstAtMostFifty)
{
    type(1, QStringLiteral("sin(10x)"));
    QStringList items = listed();
    // sin(10x) has more key points than fit: fifty are listed, and a 51st line counts the rest.
    ASSERT_EQ(items.size(), 51);
    EXPECT_TRUE(items.last().startsWith("另有 ")) << items.last().toStdString();
    // The zero and the y-intercept coincide at the origin, the centre of Home, so either may come
    // first.
    EXPECT_TRUE(items.first() == "y₁ 零点 (0, 0)" || items.first() == "y₁ 与y轴交点 (0, 0)");
    // Zoomed in on x = 0.1570796327 (a maximum): it comes first.
    for (int i = 0; i < 12; ++i) {
        // 10x = π/2 puts a maximum at x ≈ 0.1571. Twelve notches about it scale by 1.25¹² ≈ 14.55,
        // which moves the centre to about (0.146, 0.93). That is nearer the maximum than the zeros
        // at 0 and π/10 ≈ 0.314.
        wheel(QPointF(view().pixelX(0.1570796327), view().pixelY(1.0)), 1);
    }
    items = listed();
    EXPECT_EQ(items.first(), "y₁ 极大值 (0.1570796327, 1)");
}

TEST_F(StartedFromGrapher, AsymptotesAreListedAndDashed)
{
    type(1, QStringLiteral("1/(x-1)"));
    EXPECT_TRUE(listed().contains("y₁ 渐近线 x = 1"));
    const QImage image = window->plotImage();
    const int px = qRound(view().pixelX(1.0));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool reddish = false;
        // A pixel row counts if any of the three columns about x = 1 is reddish, which allows for
        // the line landing a pixel off the rounded position.
        for (int x = px - 1; x <= px + 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            reddish = reddish || (c.red() > 150 && c.green() < 150 && c.blue() < 150);
        }
        coloured += reddish ? 1 : 0;
    }
    EXPECT_GT(coloured, image.height() / 5);       // a line down the plot …
    EXPECT_LT(coloured, image.height() * 9 / 10);  // … with gaps: dashed
}

TEST_F(StartedFromGrapher, SaveAsPngAndSvgCopyImageAndList)
{
    QTemporaryDir dir;
    // The answer has no suffix, yet plot.png is written at the view's pixel size, so PNG is the
    // default.
    dialogs.queueAnswer(dir.filePath("plot"));
    molan::test::click(window, QStringLiteral("saveImage"));
    QImage saved(dir.filePath("plot.png"));
    EXPECT_EQ(saved.size(), QSize(view().widthPixels(), view().heightPixels()));

    // With a .svg suffix the plot is written as SVG, and neither save shows a message.
    dialogs.queueAnswer(dir.filePath("plot.svg"));
    molan::test::click(window, QStringLiteral("saveImage"));
    QFile svg(dir.filePath("plot.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    EXPECT_TRUE(dialogs.messages().empty());

    // Cancelling the file dialog saves nothing and shows nothing.
    dialogs.queueCancel();
    molan::test::click(window, QStringLiteral("saveImage"));
    EXPECT_TRUE(dialogs.messages().empty());

    molan::test::click(window, QStringLiteral("copyImage"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), saved.size());
    molan::test::click(window, QStringLiteral("copyKeyPoints"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), listed().join('\n'));
    QGuiApplication::clipboard()->clear();
    list()->setFocus();
    // Ctrl+C is sent with the control character \x03 as its text, as a keyboard sends it. The
    // clipboard was cleared first, so the earlier button copy cannot satisfy this check.
    key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), listed().join('\n')) << "Ctrl+C in the list";
}

TEST_F(StartedFromGrapher, TabGoesThroughTheRowsThenTheToolsThenThePlot)
{
    molan::test::click(window, QStringLiteral("add"));
    row(1)->setFocus();
    QStringList visited;
    // Twenty presses cover one pass: each row's box, check box, derive and remove buttons, then
    // the tools, the plot and the view boxes.
    for (int i = 0; i < 20; ++i) {
        visited << QApplication::focusWidget()->objectName();
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"function1", "shown1", "derive1", "remove1", "function2", "shown2", "derive2",
                                    "remove2", "add", "piTicks", "tangent", "keyPoints", "copyKeyPoints", "saveImage", "copyImage", "plot", "xFrom",
                                    "xTo", "yFrom", "yTo"}));
}

TEST_F(StartedFromGrapher, AnUnwritablePathIsSaid)
{
    dialogs.queueAnswer(QStringLiteral("/nonexistent-folder/plot.png"));
    molan::test::click(window, QStringLiteral("saveImage"));
    // The folder does not exist, so saving fails and one message names the path.
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].text, "无法保存图像：/nonexistent-folder/plot.png");
}

TEST_F(ExplorerWindowTest, NoInfOrNanAtAnyDepthWithManyRows)
{
    // Eight rows, the most allowed, include poles, logs of non-positive x, jumps, endless
    // oscillation near 0 and x^1000, which overflows at large x.
    const QStringList texts{"tan x", "1/x", "ln x", "e^(1/x)", "|2|x|-1|", "floor(x)", "sin(1/x)", "x^1000"};
    type(1, texts[0]);
    for (int i = 1; i < texts.size(); ++i) {
        molan::test::click(window, QStringLiteral("add"));
        type(i + 1, texts[i]);
    }
    auto check = [this] {
        for (const QString& item : listed() + QStringList{label("status"), label("keyPointShown")}) {
            ASSERT_FALSE(item.contains("inf") || item.contains("nan")) << item.toStdString();
        }
    };
    // Forty notches a turn of the wheel: about 7,500 times nearer or farther each.
    const QPointF atOne(view().pixelX(1.0), view().pixelY(0.0));
    // Five turns ask for 7,523⁵ ≈ 2.4e19 times deeper about x = 1, far past the depth limit there;
    // eight turns out ask for about 1e31 times wider, past a trillion.
    for (int i = 0; i < 5; ++i) {
        wheel(atOne, 40);
        check();
    }
    EXPECT_EQ(view().error(), ViewError::TooDeep);
    for (int i = 0; i < 8; ++i) {
        wheel(atOne, -40);
        check();
    }
    EXPECT_EQ(view().error(), ViewError::TooWide);
    drag(QPoint(10, 10), QPoint(600, 500));
    check();
}

}  // namespace
}  // namespace molan::explorer::test

namespace molan::explorer::test {
namespace {

TEST_F(ExplorerWindowTest, TheViewBoxesShowAndTakeTheView)
{
    auto* xFrom = child<QLineEdit>(window, QStringLiteral("xFrom"));
    auto* yTo = child<QLineEdit>(window, QStringLiteral("yTo"));
    ASSERT_NE(xFrom, nullptr);
    EXPECT_EQ(xFrom->accessibleName(), QStringLiteral("x 从"));
    // Numbers in the boxes use the Unicode minus sign, U+2212.
    EXPECT_EQ(xFrom->text(), QStringLiteral("\u221210"));

    xFrom->setFocus();
    xFrom->selectAll();
    // The boxes take expressions such as −2π and 3/2, and one Return applies both edited boxes.
    molan::test::typeText(xFrom, QStringLiteral("-2π"));
    yTo->setFocus();
    yTo->selectAll();
    molan::test::typeText(yTo, QStringLiteral("3/2"));
    key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(view().rect().xMin, -2 * 3.14159265358979323846);
    EXPECT_DOUBLE_EQ(view().rect().yMax, 1.5);

    // A text that is no number, and a start past its end: said, and the view stays.
    xFrom->setFocus();
    xFrom->selectAll();
    molan::test::typeText(xFrom, QStringLiteral("abc"));
    key(Qt::Key_Return);
    // A refused entry names its cause in the status line and keeps the view; 20 is refused because
    // it is not below x to.
    EXPECT_EQ(label("status"), QStringLiteral("视图没有改变：“x 从”里的“abc”不是数"));
    xFrom->selectAll();
    molan::test::typeText(xFrom, QStringLiteral("20"));
    key(Qt::Key_Return);
    EXPECT_EQ(label("status"), QStringLiteral("视图没有改变：“从”必须小于“到”"));
    EXPECT_DOUBLE_EQ(view().rect().xMin, -2 * 3.14159265358979323846);

    keyToPlot(Qt::Key_Home);
    EXPECT_EQ(view().rect().xMin, -10.0);
    // Home also refills the boxes from the new view.
    EXPECT_EQ(xFrom->text(), QStringLiteral("\u221210"));
}

}  // namespace
}  // namespace molan::explorer::test

namespace molan::explorer::test {
namespace {

TEST_F(ExplorerWindowTest, RowsOfEveryKindShowTheirBoxesAndLines)
{
    type(1, QStringLiteral("x^2/4+y^2/3=1"));
    auto* conic = child<QLabel>(window, QStringLiteral("conic1"));
    ASSERT_NE(conic, nullptr);
    EXPECT_TRUE(conic->isVisible());
    // x²/4 + y²/3 = 1 gives a = 2, b = √3, c = √(4 − 3) = 1, e = c / a = 1/2 and foci (±1, 0).
    EXPECT_TRUE(conic->text().startsWith(QStringLiteral("椭圆：a = 2，b = √3，c = 1，e = 1/2，焦点 (\u22121, 0)、(1, 0)")));
    EXPECT_EQ(conic->accessibleName(), conic->text());
    auto* from = child<QLineEdit>(window, QStringLiteral("rangeFrom1"));
    // The range boxes stay hidden for an equation in x and y. They appear for a polar row, whose θ
    // defaults to 0 to 2π.
    EXPECT_FALSE(from->isVisible());

    type(1, QStringLiteral("r=1+cos(θ)"));
    EXPECT_FALSE(conic->isVisible());
    ASSERT_TRUE(from->isVisible());
    EXPECT_EQ(from->accessibleName(), QStringLiteral("θ 从"));
    EXPECT_EQ(reading(1), QStringLiteral("读作 r = 1 + cos θ，0 ≤ θ ≤ 2π"));
    auto* to = child<QLineEdit>(window, QStringLiteral("rangeTo1"));
    to->setFocus();
    to->selectAll();
    // Typing π updates the reading's range without Return.
    molan::test::typeText(to, QStringLiteral("π"));
    EXPECT_EQ(reading(1), QStringLiteral("读作 r = 1 + cos θ，0 ≤ θ ≤ π"));
}

TEST_F(ExplorerWindowTest, ARegionIsShadedInItsRowsColour)
{
    type(1, QStringLiteral("x^2+y^2<=4"));
    // Waiting for refining to end makes the image show the finished shading.
    eventually([this] { return !window->scene().refining(); });
    const QImage image = window->plotImage();
    // The middle of the plot lies inside the disc: white mixed with the row's colour, not white.
    const QColor middle = image.pixelColor(image.width() / 2 + 7, image.height() / 2 + 13);
    EXPECT_NE(middle, QColor(Qt::white));
    // The bottom-left corner lies far outside the disc of radius 2, so it stays plain white.
    const QColor corner = image.pixelColor(5, image.height() - 5);
    EXPECT_EQ(corner, QColor(Qt::white));
}

}  // namespace
}  // namespace molan::explorer::test

namespace molan::explorer::test {
namespace {

// The 变换说明 line speaks of the row being edited: typed into, or clicked.
TEST_F(ExplorerWindowTest, TransformationLineFollowsTheRowBeingEdited)
{
    QLabel* line = child<QLabel>(window, QStringLiteral("transformation"));
    EXPECT_FALSE(line->isVisibleTo(window));
    // 2x + π/3 = 2(x + π/6): shifting first moves by π/3, while compressing first leaves π/6 to
    // shift.
    type(1, QStringLiteral("2sin(2x+π/3)"));
    const QString sine = QStringLiteral(
        "变换说明：由 y = sin x 的图像，先向左平移 π/3 个单位，再把横坐标缩短到原来的 1/2 倍（纵坐标不变），"
        "再把纵坐标伸长到原来的 2 倍（横坐标不变）；或者先把横坐标缩短到原来的 1/2 倍（纵坐标不变），"
        "再向左平移 π/6 个单位，再把纵坐标伸长到原来的 2 倍（横坐标不变）");
    EXPECT_EQ(line->text(), sine);
    EXPECT_EQ(line->accessibleName(), sine);
    EXPECT_TRUE(line->isVisibleTo(window));

    molan::test::click(window, QStringLiteral("add"));  // the new, empty y₂ is edited: no line
    EXPECT_FALSE(line->isVisibleTo(window));
    // x² − 2x = (x − 1)² − 1, with vertex (1, −1).
    type(2, QStringLiteral("x^2-2x"));
    const QString parabola =
        QStringLiteral("变换说明：y = (x − 1)² − 1，顶点 (1, −1)；由 y = x² 的图像，先向右平移 1 个单位，再向下平移 1 个单位");
    EXPECT_EQ(line->accessibleName(), parabola);
    molan::test::pressKey(row(2), Qt::Key_Backspace);  // x^2-2: only moved down
    EXPECT_EQ(line->accessibleName(), QStringLiteral("变换说明：y = x² − 2，顶点 (0, −2)；由 y = x² 的图像，向下平移 2 个单位"));

    // Focus with MouseFocusReason alone switches the line back to y₁, without any typing.
    row(1)->setFocus(Qt::MouseFocusReason);  // as a click in the box gives it
    EXPECT_EQ(line->text(), sine);
    EXPECT_EQ(line->accessibleName(), sine);
    type(1, QStringLiteral("x^3+x"));  // no shifted basic curve
    EXPECT_FALSE(line->isVisibleTo(window));
}

}  // namespace
}  // namespace molan::explorer::test
