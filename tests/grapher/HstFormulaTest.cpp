// The fifteenth entry of the grapher's list, 自定义函数: typing y = f(x),
// plotting it on the canvas (read back from the canvas's pixels), the box for
// a text that cannot be read, the screen reader's description, the value
// table; and the coordinates shown beside the pointer for every family.
#include "GrapherHarness.h"
#include "support/ImageScan.h"

#include "base/FullWidth.h"
#include "grapher/core/FormulaPlot.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include <cmath>

namespace molan::grapher::test {
namespace {

using molan::test::rowsOf;

const int kTypedFunction = listIndexOf(CurveFamily::TypedFunction);
const QRgb kCurve = QColor(kFormulaColour.red, kFormulaColour.green, kFormulaColour.blue).rgb();

class FormulaWindow : public GrapherWindow {
protected:
    QLineEdit* formulaBox() const { return box("hanshu"); }

    // Chooses the entry and types the function as a person does: ASCII on
    // the keyboard, every other character committed by an input method.
    void type(const QString& typed)
    {
        choose(kTypedFunction);
        formulaBox()->setFocus();
        formulaBox()->clear();
        for (const QChar c : typed) {
            if (c.unicode() < 0x80) {
                molan::test::typeText(formulaBox(), QString(c));
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(formulaBox(), &commit);
            }
        }
        // Text boxes take input-method signs as their ASCII twins as they come.
        ASSERT_EQ(formulaBox()->text(), withAsciiTwins(typed));
    }

    // Canvas twips of a point of the graph in the current frame.
    double canvasX(double x) const { return 3300.0 + 400.0 * x / state.x_unit; }
    double canvasY(double y) const { return 2500.0 - 400.0 * y / state.y_unit; }

    ui::Canvas* canvas() const { return molan::test::child<ui::Canvas>(&window, QStringLiteral("Picture1")); }
};

TEST_F(FormulaWindow, TheEntryOffersTheFormulaAndTheDomain)
{
    auto* combo = molan::test::child<QComboBox>(&window, QStringLiteral("Combo1"));
    ASSERT_EQ(combo->count(), 15);
    EXPECT_EQ(combo->itemText(kTypedFunction), "自定义函数");
    EXPECT_TRUE(formulaBox()->isHidden());
    choose(kTypedFunction);
    EXPECT_EQ(state.curve_type, CurveFamily::TypedFunction);
    EXPECT_EQ(text("Label2"), "y=f(x)");
    EXPECT_EQ(box("x_min")->text(), "-5");
    EXPECT_EQ(box("x_max")->text(), "5");
    EXPECT_TRUE(box("x_min")->isEnabled());
    EXPECT_TRUE(box("x_max")->isEnabled());
    EXPECT_FALSE(box("a_num")->isEnabled());
    EXPECT_FALSE(box("c_num")->isEnabled());
    EXPECT_FALSE(formulaBox()->isHidden());
    EXPECT_TRUE(formulaBox()->isEnabled());
    EXPECT_FALSE(formulaBox()->accessibleName().isEmpty());
    choose(0);
    EXPECT_TRUE(formulaBox()->isHidden());
    EXPECT_EQ(text("Label2"), "y=ax+b");
}

// One curve end to end: typed, plotted, read back from the canvas's pixels.
// Its values and breaks are the formula library's to check.
TEST_F(FormulaWindow, ACurveIsDrawnThroughItsPointsAndBreaksAtItsPole)
{
    const auto f = [](double x) { return 1 / (x - 1); };
    type(QStringLiteral("１／（x − 1）"));  // the box takes full-width signs as their ASCII twins
    press("hua");
    ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages().front().text.toStdString();
    ASSERT_TRUE(state.scale_set);
    for (double x : {-5.0, -1.0, 0.5, 1.5, 2.0, 5.0}) {
        EXPECT_TRUE(colourNear(canvasX(x), canvasY(f(x)), kCurve)) << "x = " << x << ", y = " << f(x);
    }
    // Beside the pole |f| is far above 60 pixels' worth of y, so only a line
    // joining the branches could colour the middle of those columns.
    const int axisRow = pixelOf(2500);
    for (int column = pixelOf(canvasX(1)) - 1; column <= pixelOf(canvasX(1)) + 1; ++column) {
        for (int rowIndex : rowsOf(image(), column, kCurve)) {
            EXPECT_GT(std::abs(rowIndex - axisRow), 60) << "column " << column;
        }
    }
}

// One refusal end to end: the message says what and where, and the canvas
// stays as it was. The other faults' texts are the formula library's.
TEST_F(FormulaWindow, AnUnreadableTextIsRefusedAndDrawsNothing)
{
    type(QStringLiteral("sin(x"));
    const QImage before = image().copy();
    press("hua");
    EXPECT_EQ(dialogs.messages(), (std::vector<molan::test::RecordedMessage>{
                                      {u"第4个字符处的左括号缺少右括号"_qs, MessageStyle::Plain, u"墨岚提示"_qs}}));
    EXPECT_EQ(image(), before);
    EXPECT_FALSE(state.scale_set);
}

TEST_F(FormulaWindow, AnEmptyDomainIsRefused)
{
    type(QStringLiteral("x"));
    fill("x_min", "3");
    fill("x_max", "-3");
    press("hua");
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0].text, "x的最小值不能大于x的最大值") << "the domain check of every family";
    dialogs.clear();
    fill("x_max", "3");
    press("hua");
    ASSERT_EQ(dialogs.messages().size(), 1U);
    EXPECT_EQ(dialogs.messages()[0],
              (molan::test::RecordedMessage{"x的最小值必须小于x的最大值", MessageStyle::Plain, "墨岚提示"}));
    EXPECT_FALSE(state.scale_set);
}

TEST_F(FormulaWindow, ReturnInTheFormulaBoxPlots)
{
    type(QStringLiteral("x"));
    molan::test::pressKey(formulaBox(), Qt::Key_Return);
    EXPECT_TRUE(state.scale_set);
    EXPECT_TRUE(colourNear(canvasX(2), canvasY(2), kCurve));
}

TEST_F(FormulaWindow, TheCanvasDescriptionNamesThePlottedFunctions)
{
    QAccessibleInterface* canvasInterface = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_NE(canvasInterface, nullptr);
    type(QStringLiteral("x³ − 2x"));
    press("hua");
    EXPECT_TRUE(canvasInterface->text(QAccessible::Description).contains("y=x³ − 2x"));
    type(QStringLiteral("y = sin x"));
    press("hua");
    const QString both = canvasInterface->text(QAccessible::Description);
    EXPECT_TRUE(both.contains("y=x³ − 2x") && both.contains("y=sin x")) << both.toStdString();
    press("qingchu");
    EXPECT_FALSE(canvasInterface->text(QAccessible::Description).contains("y="));
}

// The pointer's coordinates, for any family: a move over the canvas shows
// them beside the pointer, nothing is drawn, and nothing shows without a frame.
class PointerReadoutTest : public FormulaWindow {
protected:
    void moveTo(QPoint canvasPixel)
    {
        const QPoint at = canvas()->contentsRect().topLeft() + canvasPixel;
        QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
    }
    QLabel* readout() const { return molan::test::child<QLabel>(&window, QStringLiteral("pointerCoordinates")); }
};

TEST_F(PointerReadoutTest, ShowsNothingBeforeAFrame)
{
    moveTo({220, 166});
    EXPECT_TRUE(readout()->isHidden());
}

TEST_F(PointerReadoutTest, ShowsTheFramePointBesideThePointerWithoutDrawing)
{
    choose(1);  // the quadratic: units 1 and 5
    press("hua");
    const QImage before = image().copy();
    moveTo({240, 140});  // twips (3600, 2100): x 0.75, y 5
    EXPECT_FALSE(readout()->isHidden());
    EXPECT_EQ(readout()->text(), "(0.75, 5)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(readout())->text(QAccessible::Name), "指针处坐标 (0.75, 5)");
    EXPECT_EQ(image(), before);
    const QPoint pointer = canvas()->mapTo(&window, canvas()->contentsRect().topLeft() + QPoint(240, 140));
    EXPECT_GT(readout()->x(), pointer.x());
    EXPECT_GT(readout()->y(), pointer.y());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas(), &leave);
    EXPECT_TRUE(readout()->isHidden());
}

TEST_F(PointerReadoutTest, ClearingThePictureTakesTheFrameAway)
{
    choose(0);
    press("hua");
    moveTo({100, 100});
    EXPECT_FALSE(readout()->isHidden());
    press("qingchu");
    EXPECT_TRUE(readout()->isHidden());
    moveTo({101, 100});
    EXPECT_TRUE(readout()->isHidden());
}

// The line under the box says how the text was read, for the eye and for a
// screen reader, and names the other reading of an ambiguous text.
TEST_F(FormulaWindow, TheReadingFollowsTheTyping)
{
    window.show();
    auto* reading = molan::test::child<QLabel>(&window, QStringLiteral("duzuo"));
    const auto spoken = [&] {
        return QAccessible::queryAccessibleInterface(reading)->text(QAccessible::Name);
    };
    type(QStringLiteral("|2|x|-1|"));
    EXPECT_TRUE(reading->isVisible());
    // 读作 and 列表 take the places of the a, b and c rows, which this entry does not use.
    EXPECT_TRUE(molan::test::child<QWidget>(&window, QStringLiteral("liebiao"))->isVisible());
    EXPECT_FALSE(box("c_num")->isVisible());
    EXPECT_EQ(reading->text(), u"读作 y = |2·|x| − 1|"_qs);
    EXPECT_EQ(spoken(), u"读作 y = |2·|x| − 1|"_qs);
    type(QStringLiteral("1/2x"));
    EXPECT_EQ(spoken(), u"读作 y = (1/2)·x（若指 1 除以 2x，请写 1/(2x)）"_qs);
    type(QStringLiteral("e^2x"));
    EXPECT_EQ(reading->text(), u"读作 y = e²·x（若指 e 的 2x 次方，请写 e^(2x)）"_qs);
    type(QStringLiteral("sin²x"));
    EXPECT_EQ(reading->text(), u"读作 y = (sin x)²"_qs);
    molan::test::pressKey(formulaBox(), Qt::Key_Backspace);
    molan::test::pressKey(formulaBox(), Qt::Key_Backspace);
    EXPECT_EQ(spoken(), u"读作：无法读出，函数式末尾缺少数或x"_qs);
    choose(0);
    EXPECT_FALSE(reading->isVisible());
    EXPECT_TRUE(box("a_num")->isVisible());
}

class ValueTableWindow : public FormulaWindow {
protected:
    void SetUp() override
    {
        window.show();
        type(QStringLiteral("1/x"));
        press("hua");
        press("liebiao");
    }

    QTableWidget* table() const { return molan::test::child<QTableWidget>(&window, QStringLiteral("liebiaoTable")); }
    QLineEdit* panelBox(const char* name) const
    {
        return molan::test::child<QLineEdit>(&window, QString::fromUtf8(name));
    }
    QLabel* status() const { return molan::test::child<QLabel>(&window, QStringLiteral("liebiaoStatus")); }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }

    // Types into 起点 or 步长 and presses Enter, as a person does.
    void enter(const char* name, const QString& value)
    {
        QLineEdit* edit = panelBox(name);
        edit->setFocus();
        edit->selectAll();
        molan::test::typeText(edit, value);
        molan::test::pressKey(edit, Qt::Key_Return);
    }
};

TEST_F(ValueTableWindow, OpensFromTheDomainStartByOnes)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table())->text(QAccessible::Name), u"列表"_qs);
    EXPECT_EQ(panelBox("起点")->accessibleName(), u"起点"_qs);
    EXPECT_EQ(panelBox("步长")->accessibleName(), u"步长"_qs);
    EXPECT_EQ(panelBox("起点")->text(), u"-5"_qs);
    EXPECT_EQ(panelBox("步长")->text(), u"1"_qs);
    ASSERT_EQ(table()->rowCount(), 11);  // -5 … 5, the end included
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), u"x"_qs);
    EXPECT_EQ(table()->horizontalHeaderItem(1)->text(), u"y"_qs);
    EXPECT_EQ(cell(0, 0), u"−5"_qs);
    EXPECT_EQ(cell(0, 1), u"−0.2"_qs);
    EXPECT_EQ(cell(2, 1), u"−0.3333333333"_qs);
    EXPECT_EQ(cell(5, 1), u"无定义"_qs);
    EXPECT_EQ(cell(10, 0), u"5"_qs);
}

TEST_F(ValueTableWindow, FollowsTheBoxesAndKeepsTheLastGoodTable)
{
    enter("起点", QStringLiteral("0"));
    enter("步长", QStringLiteral("0.1"));
    ASSERT_EQ(table()->rowCount(), 51);
    EXPECT_EQ(cell(3, 0), u"0.3"_qs);
    EXPECT_EQ(cell(3, 1), u"3.333333333"_qs);
    EXPECT_EQ(cell(50, 0), u"5"_qs);
    for (const QString& bad : {u"0"_qs, u"-1"_qs, u"abc"_qs, u""_qs}) {
        enter("步长", bad);
        EXPECT_EQ(table()->rowCount(), 51) << bad.toStdString();
        EXPECT_TRUE(status()->text().contains(u"步长")) << bad.toStdString();
    }
    enter("步长", QStringLiteral("1"));
    enter("起点", QStringLiteral("x"));
    EXPECT_TRUE(status()->text().contains(u"起点"));
    EXPECT_EQ(table()->rowCount(), 6);  // the table of 起点 0, 步长 1
    enter("起点", QStringLiteral("0"));
    type(QStringLiteral("x^2"));
    EXPECT_EQ(cell(2, 1), u"4"_qs);  // the rows follow the function
}

// The boxes' texts reach the table as typed: 1/3 stays exact, so the row at
// 1/3 is the pole of 1/(x − 1/3), not a value beside it.
TEST_F(ValueTableWindow, AnExactStepSitsOnThePole)
{
    type(QStringLiteral("1/(x-1/3)"));
    enter("起点", QStringLiteral("0"));
    enter("步长", QStringLiteral("１/３"));
    EXPECT_EQ(cell(1, 0), u"0.3333333333"_qs);
    EXPECT_EQ(cell(1, 1), u"无定义"_qs);
    EXPECT_EQ(cell(2, 1), u"3"_qs);
}

TEST_F(ValueTableWindow, CtrlCCopiesEveryRowForASpreadsheet)
{
    enter("起点", QStringLiteral("-1"));
    table()->setFocus();
    molan::test::pressKey(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"-1\t-1\n0\t无定义\n1\t1\n2\t0.5\n3\t0.3333333333\n4\t0.25\n5\t0.2\n"_qs);
}

TEST_F(ValueTableWindow, ItsPointsAreMarkedWhileItIsOpen)
{
    const QList<QPointF>& marks = canvas()->marks();
    ASSERT_EQ(marks.size(), 10);  // every row but the undefined one
    EXPECT_DOUBLE_EQ(marks.front().x(), canvasX(-5.0));
    EXPECT_DOUBLE_EQ(marks.front().y(), canvasY(-0.2));
    const QImage shown = canvas()->grab().toImage();
    const QPoint dot = (marks[6] / 15.0).toPoint() + canvas()->contentsRect().topLeft();  // (2, 0.5)
    EXPECT_EQ(shown.pixelColor(dot), QColor(220, 0, 0));
    EXPECT_NE(image().pixelColor(dot - canvas()->contentsRect().topLeft()), QColor(220, 0, 0));  // not drawn in
    molan::test::child<QWidget>(&window, QStringLiteral("liebiaoPanel"))->close();
    EXPECT_TRUE(canvas()->marks().isEmpty());
}

}  // namespace
}  // namespace molan::grapher::test
