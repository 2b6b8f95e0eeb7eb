// The grapher window's controls: the family list, the key filter, the
// messages of 作图, the field resets, the pictures and the calculator panels.
#include "GrapherHarness.h"

#include "grapher/window/EllipsoidPicture.h"
#include "support/LayoutChecks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace molan::grapher::test {
namespace {

using molan::test::RecordedMessage;

// Returns true only when every named child widget is enabled. It stops at the first disabled one,
// and an empty list gives true.
bool allEnabled(const QWidget* window, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (!molan::test::child<QWidget>(window, QLatin1String(name))->isEnabled()) {
            return false;
        }
    }
    return true;
}

TEST_F(GrapherWindow, OpensWithTheListAndEverythingEmptyAndOff)
{
    auto* combo = molan::test::child<QComboBox>(&window, QStringLiteral("Combo1"));
    // The list holds 15 entries but starts with none chosen (index -1), so the text it shows is
    // the prompt rather than any entry.
    EXPECT_EQ(combo->count(), 15);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), "请选择函数类型");
    EXPECT_EQ(combo->itemText(10), "双曲线实轴为x轴曲边梯形图)");
    EXPECT_EQ(text("Label2"), "");
    // Before a family is chosen, all five number boxes are empty and off.
    for (const char* name : {"x_min", "x_max", "a_num", "b_num", "c_num"}) {
        EXPECT_EQ(box(name)->text(), "") << name;
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(molan::test::child<QWidget>(&window, QStringLiteral("Picture3"))->isHidden());
    EXPECT_FALSE(molan::test::child<QWidget>(&window, QStringLiteral("Frame1"))->isHidden());
    EXPECT_FALSE(molan::test::child<QWidget>(&window, QStringLiteral("Frame2"))->isHidden());
}

TEST_F(GrapherWindow, DocumentedControlsSitAtTheirPlaces)
{
    // The canvas, the list, a 刷新 button on the top of its box, the last x
    // tick label on its grid line and the picture that covers the window.
    const struct {
        // Expected rectangle in canvas twips, 15 to a pixel.
        const char* name;
        QRect twips;
    } places[] = {{"Picture1", {0, 0, 6600, 5265}},
                  {"Combo1", {7200, 120, 3015, 315}},
                  {"Command9", {9720, 4320, 495, 615}},
                  {"x_7", {6105, 5280, 405, 255}},
                  {"Picture3", {0, -120, 10215, 10095}}};
    // Positions may be off by 7 twips, about half a pixel, and sizes by 15 twips, one pixel, to
    // allow for rounding from twips to pixels.
    for (const auto& place : places) {
        const QRect actual = molan::test::geometryInTwips(molan::test::child<QWidget>(&window, QLatin1String(place.name)));
        EXPECT_LE(std::abs(actual.x() - place.twips.x()), 7) << place.name;
        EXPECT_LE(std::abs(actual.y() - place.twips.y()), 7) << place.name;
        EXPECT_LE(std::abs(actual.width() - place.twips.width()), 15) << place.name;
        EXPECT_LE(std::abs(actual.height() - place.twips.height()), 15) << place.name;
    }
}

// What every layout must guarantee: each control lies inside its window and its
// parent, and each input box has an accessible name.
TEST_F(GrapherWindow, EveryControlLiesInsideItsParentAndEveryBoxIsNamed)
{
    // The ellipsoid picture is checked below.
    EXPECT_EQ(molan::test::controlsOutsideTheirParentOrWindow(window, molan::test::ourControls(window), {"Picture3"}),
              QStringList{});
    // Gathers the line edits a person types into, so each can be checked for an accessible name.
    QList<QWidget*> boxes;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // A combo box's own edit field is left out, because its name comes from the list.
        if (!qobject_cast<const QComboBox*>(edit->parentWidget())) {
            boxes << edit;  // the list's edit field is named through the list
        }
    }
    EXPECT_EQ(molan::test::inputsWithoutAnAccessibleName(boxes), QStringList{});
}

// The picture of the ellipsoid covers nearly the whole window; it starts
// 120 twips above it and may end a little below it.
TEST_F(GrapherWindow, TheEllipsoidPictureCoversNearlyTheWholeWindow)
{
    const QRect picture = molan::test::child<QWidget>(&window, QStringLiteral("Picture3"))->geometry();
    // Picture3 starts 120 twips (8 pixels) above the window, so only its part inside the window is
    // measured. That part must begin at row 0 and lose at most 3 pixels on the right or bottom.
    const QRect shown = picture.intersected(window.rect());
    EXPECT_EQ(shown.top(), 0);
    EXPECT_GE(shown.width(), window.width() - 3);
    EXPECT_GE(shown.height(), window.height() - 3);
}

// Nothing a person clicks or types into covers another such control; the
// exceptions are each 刷新 button, which sits on the right end of the box it
// resets, and 列表 and 探索, which take the place of the c row while 自定义函数 hides it.
TEST_F(GrapherWindow, ControlsAPersonUsesDoNotOverlap)
{
    // Pairs whose overlap is allowed: each 刷新 button over its box, and 列表 and 探索 over the c box
    // they replace.
    const QList<molan::test::ControlPair> refreshOver{{"Command5", "x_min"}, {"Command6", "x_max"},
                                                      {"Command7", "a_num"}, {"Command8", "b_num"},
                                                      {"Command9", "c_num"}, {"liebiao", "c_num"},
                                                      {"tansuo", "c_num"}};
    QList<QWidget*> usable;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Label12 and Label13 are labels, but clicking them hides a panel, so they count as
        // controls a person uses.
        const bool hideLabel = control->objectName() == "Label12" || control->objectName() == "Label13";
        // Widgets in another top-level window are skipped, because their geometry is not in this
        // window's space.
        if (control->window() != &window) {
            continue;  // the value table's own window
        }
        if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
            qobject_cast<const QComboBox*>(control) || hideLabel) {
            // Unnamed widgets are left out, so only the window's named controls are compared.
            if (!control->objectName().isEmpty()) {
                usable << control;
            }
        }
    }
    // Guards against a filter that finds almost nothing, which would let the overlap check pass
    // trivially.
    ASSERT_GT(usable.size(), 30);
    EXPECT_EQ(molan::test::overlappingPairs(window, usable, refreshOver), QStringList{});
}

TEST_F(GrapherWindow, ChoosingAFamilyWritesItsDefaultsAndFieldStates)
{
    // Entry 1 is the quadratic. It turns on every label and box and shows all five refresh
    // buttons.
    choose(1);
    EXPECT_EQ(state.curve_type, CurveFamily::Quadratic);
    EXPECT_EQ(text("Label2"), "y=ax^2+bx+c");
    EXPECT_TRUE(allEnabled(&window, {"Alab", "a_num", "Blab", "b_num", "Clab", "c_num", "minx", "maxx", "x_min", "x_max"}));
    for (const char* name : {"Command5", "Command6", "Command7", "Command8", "Command9"}) {
        EXPECT_FALSE(molan::test::child<QWidget>(&window, QLatin1String(name))->isHidden()) << name;
    }

    // Entry 13 writes 1, 1, 1000000, 100 and a single blank into the boxes. It turns a and the c
    // label off but keeps x_max on, and hides a's refresh button.
    choose(13);
    EXPECT_EQ(text("Label2"), "x=x_min=x_max ");
    EXPECT_EQ((QStringList{box("x_min")->text(), box("x_max")->text(), box("a_num")->text(), box("b_num")->text(),
                           box("c_num")->text()}),
              (QStringList{"1", "1", "1000000", "100", " "}));
    EXPECT_FALSE(box("a_num")->isEnabled());
    EXPECT_FALSE(molan::test::child<QWidget>(&window, QStringLiteral("Clab"))->isEnabled());
    EXPECT_TRUE(box("x_max")->isEnabled());
    EXPECT_TRUE(molan::test::child<QWidget>(&window, QStringLiteral("Command7"))->isHidden());
    EXPECT_FALSE(molan::test::child<QWidget>(&window, QStringLiteral("Command5"))->isHidden());

    // The ellipse keeps the field states, and the point keeps the domain texts.
    choose(4);
    // After entry 13, the ellipse writes its a of 5, but a stays off: the enabled states carry
    // over from the previous entry.
    EXPECT_EQ(box("a_num")->text(), "5");
    EXPECT_FALSE(box("a_num")->isEnabled());
    choose(9);
    // The point entry writes a domain of -5 and a radius of 0.1. Its formula text ends with a
    // space that a plot press later drops.
    EXPECT_EQ(box("x_min")->text(), "-5");
    EXPECT_EQ(box("c_num")->text(), "0.1");
    EXPECT_EQ(text("Label2"), "(a,b) ");

    choose(7);
    EXPECT_EQ(box("x_min")->text(), "-6.28");
    EXPECT_EQ(box("x_max")->text(), "6.28");
}

TEST_F(GrapherWindow, EqualScaleEntryTurnsEverythingOffAndIsReplacedOnPlotting)
{
    // The quadratic is chosen first so the boxes start enabled. This proves that entry 6 is what
    // turns them off.
    choose(1);
    choose(6);
    EXPECT_EQ(text("Label2"), "等分度坐标系 ");
    EXPECT_FALSE(box("x_min")->isEnabled());
    EXPECT_FALSE(box("c_num")->isEnabled());
    for (const char* name : {"Command5", "Command6", "Command7", "Command8", "Command9"}) {
        EXPECT_TRUE(molan::test::child<QWidget>(&window, QLatin1String(name))->isHidden()) << name;
    }
    // Plotting the equal-scale entry drops the trailing space from the formula text. It switches
    // the family to Circle and shows one message asking for a family.
    press("hua");
    EXPECT_EQ(text("Label2"), "等分度坐标系");
    EXPECT_EQ(state.curve_type, CurveFamily::Circle);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"现在是X轴与Y轴分度值相等的坐标系！请选择函数类型"});
}

TEST_F(GrapherWindow, FirstChoiceOfTheEllipseLeavesTheFieldsOffButPlots)
{
    // On a first choice of the ellipse the boxes stay off yet hold the ellipse defaults. 作图 plots
    // from those texts without any message.
    choose(4);
    EXPECT_FALSE(box("x_min")->isEnabled());
    EXPECT_EQ(box("x_min")->text(), "-5");
    press("hua");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(state.scale_set);
}

TEST_F(GrapherWindow, BoxesTakeOnlyDigitsPointsMinusSignsAndSlashes)
{
    choose(1);
    QLineEdit* a = box("a_num");
    a->clear();
    // The filter works one character at a time. Digits, '-', '.' and '/' are kept; letters, spaces
    // and '+' are dropped. "a1-.b2E 3+/" becomes "1-.23/".
    molan::test::typeText(a, QStringLiteral("a1-.b2E 3+/"));
    EXPECT_EQ(a->text(), "1-.23/");
    // Backspace and Delete pass the filter and still edit the text.
    molan::test::pressKey(a, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(a->text(), "1-.23");
    a->setCursorPosition(0);
    molan::test::pressKey(a, Qt::Key_Delete, Qt::NoModifier, QString());
    EXPECT_EQ(a->text(), "-.23");
    // Repeated signs are not checked by the filter, so "--9.." is appended after the quadratic's
    // default of 5.
    molan::test::typeText(box("x_max"), QStringLiteral("--9..x"));
    EXPECT_EQ(box("x_max")->text(), "5--9..");
}

// Enter in a box plots, as 作图 does; a = 1/2 typed with keys is one half,
// not 12 (no plot problem) and 0/2 is zero (the quadratic's message).
TEST_F(GrapherWindow, EnterInABoxPlotsWithTheFractionTyped)
{
    choose(1);
    QLineEdit* a = box("a_num");
    a->clear();
    // "0/2" reads as zero. The quadratic refuses a = 0 and nothing is plotted, so scale_set stays
    // false.
    molan::test::typeText(a, QStringLiteral("0/2"));
    molan::test::pressKey(a, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"a的值不能为零"});
    EXPECT_FALSE(state.scale_set);

    dialogs.clear();
    a->clear();
    molan::test::typeText(a, QStringLiteral("1/2"));
    EXPECT_EQ(a->text(), "1/2");
    // The keypad's Enter, with its keypad modifier, plots as Return does. "1/2" is read as one
    // half, so no message appears.
    molan::test::pressKey(a, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(state.scale_set) << "the parabola was plotted";
}

TEST_F(GrapherWindow, TypingIntoTheListNeverWritesANameAndEnterChoosesNothing)
{
    auto* combo = molan::test::child<QComboBox>(&window, QStringLiteral("Combo1"));
    // No box is on yet, so typed keys reach no field and Return chooses nothing.
    combo->clearEditText();
    molan::test::typeText(combo, QStringLiteral("x^2"));
    EXPECT_EQ(combo->currentText(), "") << "no box is on yet, so the keys go nowhere";
    molan::test::pressKey(combo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(text("Label2"), "");
    EXPECT_EQ(combo->currentIndex(), -1);
    // Down steps from index -1 to entry 0, which is a choice and writes the linear formula.
    molan::test::pressKey(combo, Qt::Key_Down, Qt::NoModifier, QString());
    EXPECT_EQ(text("Label2"), "y=ax+b") << "stepping through the list chooses";
}

TEST_F(GrapherWindow, PlotPressReportsEachProblemAndDrawsNothing)
{
    // A copy of the blank canvas, used to prove that a refused press draws nothing.
    const QImage bare = image();
    choose(0);
    fill("x_min", "");
    press("hua");
    // An empty x_min gives one plain message with its own title.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<RecordedMessage>{{"请填写x的最小值的值", MessageStyle::Plain, "你比我还墨哦！"}}));
    EXPECT_EQ(image(), bare);

    dialogs.clear();
    choose(4);
    fill("x_min", "");
    press("hua");
    // For the ellipse, the same empty x_min is reported twice in one press.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"请填写x的最小值的值", "请填写x的最小值的值"}));

    dialogs.clear();
    choose(13);
    // The vertical line is refused when x_max is "1.0" and x_min is "1", although they are the
    // same number.
    fill("x_max", "1.0");
    press("hua");
    EXPECT_EQ(dialogs.messages(), (std::vector<RecordedMessage>{
                                      {"竖直直线所有点的横坐标必须相等即x_min=x_max", MessageStyle::Plain, "错误！"}}));
    EXPECT_EQ(image(), bare);
    EXPECT_FALSE(state.scale_set);
}

TEST_F(GrapherWindow, PointPressRestoresItsFormulaAndRadius)
{
    choose(9);
    // The radius typed into c is replaced by 0.1 again after the press, and the formula text loses
    // its trailing space.
    fill("a_num", "1");
    fill("c_num", "7");
    press("hua");
    EXPECT_EQ(text("Label2"), "(a,b)");
    EXPECT_EQ(box("c_num")->text(), "0.1");
    // With the origin at twips (3300, 2500) and 400 twips per unit, as canvasX uses with a unit of
    // 1, x = 1 is at 3700. A radius of 0.1 is then 40 twips, and a point 28 twips right and up
    // lies about 39.6 twips from the centre, on the drawn circle.
    EXPECT_TRUE(colourNear(3300 + 400 + 28, 2500 - 28, kBlack));
}

TEST_F(GrapherWindow, RefreshButtonsWriteASingleBlankThatReadsAsZero)
{
    choose(1);
    const char* pairs[][2] = {{"Command5", "x_min"}, {"Command6", "x_max"}, {"Command7", "a_num"},
                              {"Command8", "b_num"}, {"Command9", "c_num"}};
    for (const auto& [button, target] : pairs) {
        // Each refresh button writes one blank, not an empty text.
        press(button);
        EXPECT_EQ(box(target)->text(), " ") << button;
    }
    // Only the a = 0 message appears. So " " is read as zero, while an empty box would have given
    // a "请填写" message.
    press("hua");  // a = 0 is refused, but none of the boxes counts as unfilled
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"a的值不能为零"});
}

TEST_F(GrapherWindow, SpacePictureCoversThePanelsUntilClicked)
{
    // Clicking Label12 hides Frame1 only.
    molan::test::leftClick(molan::test::child<QLabel>(&window, QStringLiteral("Label12")));
    auto* frame1 = molan::test::child<QWidget>(&window, QStringLiteral("Frame1"));
    auto* frame2 = molan::test::child<QWidget>(&window, QStringLiteral("Frame2"));
    EXPECT_TRUE(frame1->isHidden());
    EXPECT_FALSE(frame2->isHidden());

    // Command4 shows the ellipsoid picture and hides both panels.
    press("Command4");
    auto* picture = molan::test::child<EllipsoidPicture>(&window, QStringLiteral("Picture3"));
    EXPECT_FALSE(picture->isHidden());
    EXPECT_TRUE(frame1->isHidden());
    EXPECT_TRUE(frame2->isHidden());
    // The window is shown before grab so that the picture truly paints.
    window.show();
    EXPECT_FALSE(picture->grab().isNull()) << "the picture paints";

    // Clicking the picture puts it away and shows both panels again, including Frame1, which
    // Label12 had hidden.
    molan::test::leftClick(picture);
    EXPECT_TRUE(picture->isHidden());
    EXPECT_FALSE(frame1->isHidden());
    EXPECT_FALSE(frame2->isHidden());

    molan::test::leftClick(molan::test::child<QLabel>(&window, QStringLiteral("Label13")));
    EXPECT_TRUE(frame2->isHidden());

    press("Command4");
    // Escape on the picture also puts it away and brings back Frame2, which Label13 had hidden.
    molan::test::pressKey(picture, Qt::Key_Escape, Qt::NoModifier, QString());
    EXPECT_TRUE(picture->isHidden()) << "the keyboard puts it away too";
    EXPECT_FALSE(frame2->isHidden());
}

// Each 隐藏 label is a button to the keyboard (Tab reaches it, Space or Enter
// presses it) and to a screen reader, which hears which panel it hides.
TEST_F(GrapherWindow, HideLabelsArePressedByKeyboardAndScreenReader)
{
    // The window must be shown and active for focus and Tab to work.
    window.show();
    QApplication::setActiveWindow(&window);
    auto* ellipsePanel = molan::test::child<QGroupBox>(&window, QStringLiteral("Frame2"));
    auto* label = molan::test::child<QLabel>(&window, QStringLiteral("Label13"));
    molan::test::child<QWidget>(&window, QStringLiteral("Command2"))->setFocus();
    // From Command2, at most five Tabs are allowed to reach Label13.
    for (int tab = 0; tab < 5 && QApplication::focusWidget() != label; ++tab) {
        molan::test::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), label) << "Tab never reached 隐藏";
    // Space on the focused label hides Frame2, as a click does.
    molan::test::pressKey(label, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(ellipsePanel->isHidden());

    auto* ellipsoidPanel = molan::test::child<QGroupBox>(&window, QStringLiteral("Frame1"));
    // Label12 is exposed as a button with a press action. Its description names the panel it
    // hides.
    QAccessibleInterface* hide =
        QAccessible::queryAccessibleInterface(molan::test::child<QLabel>(&window, QStringLiteral("Label12")));
    ASSERT_NE(hide->actionInterface(), nullptr);
    EXPECT_EQ(hide->role(), QAccessible::Button);
    EXPECT_EQ(hide->text(QAccessible::Name), "隐藏");
    EXPECT_EQ(hide->text(QAccessible::Description), "椭球表面积计算");
    EXPECT_FALSE(ellipsoidPanel->isHidden());
    hide->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(ellipsoidPanel->isHidden());
}

// A screen reader names the family list by what it is, whatever it shows.
TEST_F(GrapherWindow, FamilyListIsNamedByItsCaptionNotItsText)
{
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(molan::test::child<QComboBox>(&window, QStringLiteral("Combo1")));
    // The Name stays the caption before and after a choice, while the Value follows the chosen
    // entry.
    EXPECT_EQ(list->text(QAccessible::Name), "函数类型");
    EXPECT_EQ(list->text(QAccessible::Value), "请选择函数类型");
    choose(1);
    EXPECT_EQ(list->text(QAccessible::Name), "函数类型");
    EXPECT_EQ(list->text(QAccessible::Value), molan::test::child<QComboBox>(&window, QStringLiteral("Combo1"))->itemText(1));
    ASSERT_NE(list->actionInterface(), nullptr);
    EXPECT_TRUE(list->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The list's accessible children are the popup list and the edit field.
    EXPECT_EQ(list->childCount(), 2) << "the popup list and the edit field";
}

TEST_F(GrapherWindow, EllipsePanelComputesAndClears)
{
    // a = 2 and b = 3 give an area of π·2·3 = 18.8495559215387. The perimeter is checked only by
    // its leading digits.
    fill("Text7", "2");
    fill("Text6", "3");
    press("Command2");
    EXPECT_EQ(text("Label9"), "18.8495559215387");
    press("Command15");
    EXPECT_TRUE(text("Label10").startsWith("15.86543958929")) << text("Label10").toStdString();

    // Command13 writes a blank into b and both result labels.
    press("Command13");
    EXPECT_EQ(box("Text6")->text(), " ");
    EXPECT_EQ(text("Label9"), " ");
    EXPECT_EQ(text("Label10"), " ");
    press("Command15");
    // With b read as 0, the perimeter of the flat ellipse is 4a = 8.
    EXPECT_EQ(text("Label10"), "8") << "a cleared b reads as 0";
    press("Command14");
    // After Command14, the area press shows the error text.
    press("Command2");
    EXPECT_EQ(text("Label9"), "输入错误 ");
    // Semi-axes this large give the error text for the perimeter.
    fill("Text7", "1E+200");
    fill("Text6", "1E+200");
    press("Command15");
    EXPECT_EQ(text("Label10"), "输入错误 ");
}

TEST_F(GrapherWindow, EllipsoidPanelComputesAndClears)
{
    // A unit sphere's surface is 4π, 12.566….
    fill("Text1", "1");
    fill("Text2", "1");
    fill("Text3", "1");
    press("Command1");
    EXPECT_TRUE(text("Label11").startsWith("12.566370614")) << text("Label11").toStdString();
    // Command10 writes a blank into c, which then reads as 0.
    press("Command10");
    EXPECT_EQ(box("Text3")->text(), " ");
    EXPECT_EQ(text("Label11"), " ");
    press("Command1");
    // With a = b = 1 and c = 0, the result is the two faces of a unit disc, 2π.
    EXPECT_EQ(text("Label11"), "6.28318530717958") << "c = 0 is the flat disc";
    // Command11 and, later, Command12 each clear a box, and both lead to the error text.
    press("Command11");
    press("Command1");
    EXPECT_EQ(text("Label11"), "输入错误 ");
    fill("Text2", "1");
    press("Command12");
    press("Command1");
    EXPECT_EQ(text("Label11"), "输入错误 ");
}

// The semi-axis boxes read as every number box does: fractions and
// exponents; a text that is no number is named in a message, not read as its
// leading number. Results worked by hand: π·(1/2)·(1/2) with the calculator's
// π 3.14159265358979, and 100π.
TEST_F(GrapherWindow, SemiAxisBoxesReadFractionsAndExponents)
{
    // π·(1/2)·(1/2) is π/4, 0.785398163397448.
    fill("Text7", "1/2");
    fill("Text6", "1/2");
    press("Command2");
    EXPECT_EQ(text("Label9"), "0.785398163397448");
    // An exponent is read: 1E2 is 100, so the area is 100π.
    fill("Text7", "1E2");
    fill("Text6", "1");
    press("Command2");
    EXPECT_EQ(text("Label9"), "314.159265358979");
    // Fractions are read in all three ellipsoid boxes. No message is expected, so none of them was
    // refused.
    fill("Text1", "1/2");
    fill("Text2", "1/3");
    fill("Text3", "1/4");
    press("Command1");
    EXPECT_TRUE(text("Label11").startsWith("1.605890382")) << text("Label11").toStdString();
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GrapherWindow, SemiAxisThatIsNoNumberIsNamedInAMessage)
{
    // The window is shown so the refused box can take focus and a selection.
    window.show();
    fill("Text1", "1");
    fill("Text2", "3x");
    fill("Text3", "1");
    press("Command1");
    // Label11 stays empty, because nothing is computed when a semi-axis is refused.
    EXPECT_EQ(text("Label11"), "") << "nothing computed";
    EXPECT_EQ(dialogs.messages(),
              (std::vector<molan::test::RecordedMessage>{
                  {"椭球半轴b填的“3x”不是数，没有计算。\r\n请填写整数、小数或分数，例如 3、-0.5、1/2、-2/3。",
                   MessageStyle::Warning, "墨岚提示"}}));
    // The text that is not a number is left selected so the person can retype it.
    EXPECT_EQ(box("Text2")->selectedText(), "3x");
    fill("Text7", "a");
    press("Command15");
    ASSERT_EQ(dialogs.messages().size(), 2U);
    // The ellipse panel reports a bad a in the same way, adding a second message.
    EXPECT_TRUE(dialogs.messages().back().text.startsWith("椭圆半轴a填的“a”不是数"));
}

}  // namespace
}  // namespace molan::grapher::test
