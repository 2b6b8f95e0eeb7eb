// Every way into the family list and the grapher's buttons ends as a mouse
// click would: the screen reader's actions through Qt's accessibility
// interfaces, and the mouse wheel, which the list takes only with the focus.
#include "GrapherHarness.h"

#include "grapher/core/Catalogue.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

namespace molan::grapher::test {
namespace {

// Runs the event loop until the condition holds, for at most a second: a
// pressed button (Qt animates the press) clicks a moment later.
template <typename Condition>
bool eventually(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

class FamilyList : public GrapherWindow {
protected:
    FamilyList()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        choose(listIndexOf(CurveFamily::Quadratic));
        fill("a_num", QStringLiteral("42"));  // what the user typed must survive a stray change
    }

    QComboBox* combo() const { return molan::test::child<QComboBox>(&window, QStringLiteral("Combo1")); }
    QAccessibleInterface* accessibleList() const { return QAccessible::queryAccessibleInterface(combo()); }

    // The quadratic stays chosen, with its formula and the typed a.
    void expectQuadraticKept() const
    {
        EXPECT_EQ(combo()->currentIndex(), listIndexOf(CurveFamily::Quadratic));
        EXPECT_EQ(state.curve_type, CurveFamily::Quadratic);
        EXPECT_EQ(text("Label2"), "y=ax^2+bx+c");
        EXPECT_EQ(box("a_num")->text(), "42");
    }

    // A notch of the wheel over the list, as Qt hands it to the control under the pointer.
    void wheelOverList(int notches)
    {
        const QPointF centre = QRectF(combo()->rect()).center();
        QWheelEvent wheel(centre, combo()->mapToGlobal(centre), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo(), &wheel);
    }
};

// A click on the text in the box opens the list, and the opened list shows
// every name whole; the box keeps its place and size.
TEST_F(FamilyList, AClickOnTheTextOpensAListAsWideAsItsLongestName)
{
    const QRect boxBefore = combo()->geometry();
    ASSERT_NE(combo()->lineEdit(), nullptr);
    const QPoint onText = combo()->lineEdit()->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, onText, combo()->lineEdit()->mapToGlobal(onText), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(combo()->lineEdit(), &press);
    QAbstractItemView* list = combo()->view();
    ASSERT_TRUE(list->isVisible());
    const QFontMetrics metrics(list->font());
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int row = 0; row < combo()->count(); ++row) {
        const QString name = combo()->itemText(row);
        EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(name) + margins) << name.toStdString();
    }
    EXPECT_EQ(combo()->geometry(), boxBefore);
    combo()->hidePopup();
    expectQuadraticKept();
}

TEST_F(FamilyList, ScreenReaderActionsOnTheListChangeNothing)
{
    QAccessibleInterface* list = accessibleList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->actionInterface(), nullptr);
    for (const QString& action : list->actionInterface()->actionNames()) {
        list->actionInterface()->doAction(action);  // opens or closes the list
        expectQuadraticKept();
    }
    combo()->hidePopup();
}

TEST_F(FamilyList, SelectingAnItemOfTheOpenListThroughAccessibilityChangesNothing)
{
    combo()->showPopup();
    QAccessibleInterface* items = accessibleList()->child(0);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->tableInterface(), nullptr);
    QAccessibleInterface* circle = items->tableInterface()->cellAt(listIndexOf(CurveFamily::Circle), 0);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->text(QAccessible::Name), "圆");
    for (const QString& action : circle->actionInterface()->actionNames()) {
        circle->actionInterface()->doAction(action);
        expectQuadraticKept();
    }
    items->tableInterface()->selectRow(listIndexOf(CurveFamily::Circle));
    expectQuadraticKept();
    accessibleList()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // closes the list
    expectQuadraticKept();
}

TEST_F(FamilyList, AFamilyNameWrittenIntoTheEditFieldIsNoChoice)
{
    combo()->setFocus();
    QAccessibleInterface* field = accessibleList()->child(1);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->editableTextInterface(), nullptr);
    field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), QStringLiteral("圆"));
    box("x_min")->setFocus();  // leaving the field would finish a typed choice
    ASSERT_FALSE(combo()->hasFocus());
    EXPECT_EQ(combo()->currentText(), "圆");
    expectQuadraticKept();
}

// Whatever moves the list's choice runs the handler, so the formula and the
// boxes always belong to the family shown.
TEST_F(FamilyList, AChoiceMadeWithoutAClickStillWritesItsFamily)
{
    combo()->setCurrentIndex(listIndexOf(CurveFamily::Circle));
    EXPECT_EQ(state.curve_type, CurveFamily::Circle);
    EXPECT_EQ(text("Label2"), "(x-a)^2+(y-b)^2=c^2");
    EXPECT_EQ(box("c_num")->text(), "5");
}

TEST_F(FamilyList, ButtonsPressedByAScreenReaderRunTheirHandlers)
{
    const auto press = [this](const char* name) {
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(molan::test::child<QWidget>(&window, QLatin1String(name)));
        ASSERT_NE(button, nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    press("Command7");
    EXPECT_TRUE(eventually([this] { return box("a_num")->text() == " "; }));
    press("hua");
    EXPECT_TRUE(eventually([this] { return !dialogs.messages().empty(); }));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"a的值不能为零"});
}

TEST_F(FamilyList, AWheelNotchWithoutTheFocusLeavesTheChoiceAndTheBoxes)
{
    box("a_num")->setFocus();
    ASSERT_TRUE(box("a_num")->hasFocus());
    wheelOverList(1);
    wheelOverList(-1);
    expectQuadraticKept();
    EXPECT_TRUE(box("a_num")->hasFocus());
    // A real notch would otherwise hand the list the focus before it turns.
    EXPECT_NE(combo()->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
}

TEST_F(FamilyList, AWheelNotchWithTheFocusChoosesTheNextFamily)
{
    combo()->setFocus();
    ASSERT_TRUE(combo()->hasFocus());
    wheelOverList(1);
    EXPECT_EQ(combo()->currentIndex(), listIndexOf(CurveFamily::ReciprocalSum));
    EXPECT_EQ(state.curve_type, CurveFamily::ReciprocalSum);
    EXPECT_EQ(text("Label2"), "a/x+bx");
    EXPECT_EQ(box("a_num")->text(), "1");
}

// Chosen with the keyboard, a family hands the keys on to its first box that
// is on, its default selected, so typing replaces it instead of landing in
// the list's edit line.
TEST_F(FamilyList, AKeyboardChoiceMovesOnToTheFirstBoxThatIsOn)
{
    combo()->setFocus();
    molan::test::pressKey(QApplication::focusWidget(), Qt::Key_Down, Qt::NoModifier, QString());
    QApplication::processEvents();
    EXPECT_EQ(state.curve_type, CurveFamily::ReciprocalSum);
    ASSERT_EQ(QApplication::focusWidget(), box("x_min"));
    molan::test::typeText(QApplication::focusWidget(), QStringLiteral("-3"));
    EXPECT_EQ(box("x_min")->text(), "-3");
    EXPECT_EQ(combo()->currentText(), "莱克函数");
}

TEST_F(FamilyList, TheTypedFunctionsBoxComesFirst)
{
    combo()->setCurrentIndex(listIndexOf(CurveFamily::TypedFunction) - 1);
    combo()->setFocus();
    molan::test::pressKey(QApplication::focusWidget(), Qt::Key_Down, Qt::NoModifier, QString());
    QApplication::processEvents();
    ASSERT_EQ(state.curve_type, CurveFamily::TypedFunction);
    ASSERT_EQ(QApplication::focusWidget(), box("hanshu"));
    molan::test::typeText(QApplication::focusWidget(), QStringLiteral("x^2"));
    EXPECT_EQ(box("hanshu")->text(), "x^2");
    EXPECT_EQ(combo()->currentText(), "自定义函数");
}

// Back in the list, a typed character still goes to the box, never into the name.
TEST_F(FamilyList, KeysTypedInTheListGoToTheFirstBox)
{
    combo()->setFocus();
    molan::test::typeText(combo(), QStringLiteral("-2"));
    EXPECT_EQ(combo()->currentText(), "二次函数");
    EXPECT_EQ(box("x_min")->text(), "-2") << "the default -5 was selected and replaced";
    EXPECT_EQ(QApplication::focusWidget(), box("x_min"));
    expectQuadraticKept();
}

TEST_F(FamilyList, WithEveryBoxOffTheChoiceMovesOnToPlot)
{
    combo()->setFocus();
    combo()->setCurrentIndex(listIndexOf(CurveFamily::EqualScale));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "hua");
}

}  // namespace
}  // namespace molan::grapher::test
