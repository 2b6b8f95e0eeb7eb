/*
 * Drives a real converter window through the Converter harness with typed keys, pastes, Ctrl
 * shortcuts, clicks, a hand-built drop and accessibility actions. It then reads the input and
 * output boxes, the checked options, the shared ConverterState and the keyboard focus. The rows
 * show typed text filtered to the source base, upper-cased, cut at a second point and converted at
 * once into the output. A failure is written into the output instead, since each test that fails a
 * conversion expects ScriptedDialogs to hold no messages. Later tests pin where focus lands after
 * choosing a base, showing, activating and tabbing, and check the layout in twips, colours,
 * captions and accessible names.
 */
#include "ConverterHarness.h"
#include "support/AccessibilityRecorder.h"
#include "support/LayoutChecks.h"
#include "RowName.h"

#include "radix/core/BaseRoute.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace molan::test {
namespace {

using molan::test::PrintTo;

using radix::BaseIndex;

// One typing row: the keys sent, the text the input must keep after filtering and upper-casing,
// and the output converted from it.
struct TypingCase {
    const char* name;
    BaseIndex source;
    BaseIndex target;
    const char16_t* typed;
    const char16_t* input;
    const char16_t* output;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, FiltersUpperCasesAndConvertsAsTyped)
{
    Converter converter;
    // A BaseIndex value doubles as the option's index, since chooseSource builds the name
    // Option1_n from it.
    converter.chooseSource(GetParam().source);
    converter.chooseTarget(GetParam().target);
    converter.type(QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(converter.input()->text(), QString::fromUtf16(GetParam().input));
    EXPECT_EQ(converter.output()->text(), QString::fromUtf16(GetParam().output));
    // Whatever was filtered out, the caret ends after the last character kept.
    EXPECT_EQ(converter.input()->cursorPosition(), converter.input()->text().size());
    // A refused key is dropped silently: no dialog opens.
    EXPECT_TRUE(converter.dialogs().messages().empty());
}

using radix::Binary;
using radix::Decimal;
using radix::Hexadecimal;
using radix::Octal;

// Worked rows: from 12a0-1 .1, binary keeps 1, 0, 1, the point and 1, giving 101.1 = 5.5. From
// fgz1, hexadecimal keeps F and 1, and 15 × 16 + 1 = 241. The last row keeps the first full-width
// one, turns the full-width full stop into a point and keeps the next one, giving 1.1 = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Converter, Typing,
    ::testing::Values(TypingCase{"decimalToBinary", Decimal, Binary, u"10", u"10", u"1010"},
                      TypingCase{"hexLowerCaseUpperCased", Hexadecimal, Decimal, u"ff", u"FF", u"255"},
                      TypingCase{"binaryKeepsOnlyZeroOneAndPoint", Binary, Decimal, u"12a0-1 .1", u"101.1", u"5.5"},
                      TypingCase{"octalRefusesEightAndNine", Octal, Decimal, u"1789", u"17", u"15"},
                      TypingCase{"decimalRefusesLettersAndSigns", Decimal, Binary, u"1aE-+5,", u"15", u"1111"},
                      TypingCase{"hexRefusesPastF", Hexadecimal, Decimal, u"fgz1", u"F1", u"241"},
                      TypingCase{"secondPointTypedIsDropped", Decimal, Binary, u"1.5.", u"1.5", u"1.1"},
                      TypingCase{"sameBaseShowsTheUpperCasedInput", Hexadecimal, Hexadecimal, u"a.b", u"A.B", u"A.B"},
                      TypingCase{"binaryToHexExactly", Binary, Hexadecimal, u"0.000110011001100110011",
                                 u"0.000110011001100110011", u".199998"},
                      // A Chinese input method's full-width digits and points, within the base's alphabet.
                      TypingCase{"fullWidthDigitsAndPoint", Decimal, Binary, u"１０。５", u"10.5", u"1010.1"},
                      TypingCase{"fullWidthFullStop", Decimal, Octal, u"９．５", u"9.5", u"11.4"},
                      TypingCase{"fullWidthOutsideTheAlphabetRefused", Binary, Decimal, u"１２（＋－。１ａ", u"1.1",
                                 u"1.5"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Converter, EachNewResultIsAnnounced)
{
    Converter converter;
    AccessibilityRecorder recorder;
    converter.type(QStringLiteral("5.5"));  // 101, 101 again for the point, 101.1
    auto announced = recorder.announcedOn(converter.output());
    // Qt's own update events repeat ours; what a listener hears, in order:
    announced.erase(std::unique(announced.begin(), announced.end()), announced.end());
    EXPECT_EQ(announced, (std::vector<QString>{QStringLiteral("101"), QStringLiteral("101.1")}));
}

// Decimal 0.1 has 55 binary digits, more than the box shows at once.
TEST(Converter, ALongOutputShowsItsBeginning)
{
    Converter converter;
    converter.window().show();
    converter.type(QStringLiteral("0.1"));
    // 56 is the point followed by the 55 binary digits of 0.1.
    ASSERT_EQ(converter.output()->text().size(), 56);
    converter.output()->grab();  // laid out as it is painted
    EXPECT_EQ(converter.output()->cursorPosition(), 0);
    const QRect caret = converter.output()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_TRUE(converter.output()->rect().contains(caret.center()));
    // The caret must sit in the first eighth of the box, so the beginning of the long text is what
    // is in view.
    EXPECT_LT(caret.left(), converter.output()->width() / 8);
}

TEST(Converter, TypingAnywhereLeavesTheCaretAtTheEnd)
{
    Converter converter;
    converter.type(QStringLiteral("123"));
    // With the caret at 1, the next key is inserted between the 1 and the 2.
    converter.input()->setCursorPosition(1);
    converter.type(QStringLiteral("4"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("1423"));
    // The caret jumps to the end, 4, not to 2 just after the inserted digit.
    EXPECT_EQ(converter.input()->cursorPosition(), 4);
}

TEST(Converter, APointTypedBeforeTheOldOneDropsEverythingFromIt)
{
    Converter converter;
    converter.type(QStringLiteral("12.75"));
    converter.input()->setCursorPosition(1);
    // The point lands after the 1, giving 1.2.75. The old point is now the second one and is cut
    // off, together with the 75 after it.
    converter.type(QStringLiteral("."));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("1.2"));
    EXPECT_EQ(converter.input()->cursorPosition(), 3);
}

TEST(Converter, BackspaceAndDeleteEditInEveryBase)
{
    Converter converter;
    converter.chooseSource(Hexadecimal);
    converter.chooseTarget(Decimal);
    converter.type(QStringLiteral("1ff"));
    // Backspace is sent with its \b text and Delete below with 0x7f. Both must edit the text
    // rather than be filtered as typed characters.
    pressKey(converter.input(), Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("1F"));
    // Hexadecimal 1F is 16 + 15 = 31, and F alone is 15.
    EXPECT_EQ(converter.output()->text(), QStringLiteral("31"));
    converter.input()->setCursorPosition(0);
    pressKey(converter.input(), Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("F"));
    EXPECT_EQ(converter.output()->text(), QStringLiteral("15"));
}

// The shortcuts of the box's context menu work; other Ctrl letters type nothing.
TEST(Converter, EditingShortcutsDoWhatTheMenuSays)
{
    Converter converter;
    converter.type(QStringLiteral("12"));
    // Ctrl+B carries the control character 0x02, which is no digit of the base and changes
    // nothing.
    pressKey(converter.input(), Qt::Key_B, Qt::ControlModifier, QStringLiteral("\x02"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("12"));
    pressKey(converter.input(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(converter.input()->selectedText(), QStringLiteral("12"));
    pressKey(converter.input(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));

    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    pressKey(converter.input(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(converter.input()->text(), QStringLiteral("99"));
    // 99 is 64 + 32 + 2 + 1, binary 1100011.
    EXPECT_EQ(converter.output()->text(), QStringLiteral("1100011"));
    pressKey(converter.input(), Qt::Key_A, Qt::ControlModifier);
    pressKey(converter.input(), Qt::Key_X, Qt::ControlModifier);
    // Ctrl+X after Ctrl+A empties the box and leaves 99 on the clipboard.
    EXPECT_EQ(converter.input()->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
    EXPECT_TRUE(converter.dialogs().messages().empty());
}

TEST(Converter, ChoosingABaseEmptiesTheInputWithoutConvertingItAgain)
{
    Converter converter;
    converter.type(QStringLiteral("10"));
    // Choosing a source clears both boxes, and SrcBase follows the option at once.
    converter.chooseSource(Binary);
    EXPECT_EQ(converter.state().SrcBase, Binary);
    EXPECT_EQ(converter.input()->text(), QString());
    EXPECT_EQ(converter.output()->text(), QString());

    converter.type(QStringLiteral("11"));
    // Choosing a target clears the input, and that empty binary input converted to decimal shows
    // 0.
    converter.chooseTarget(Decimal);
    EXPECT_EQ(converter.state().DstBase, Decimal);
    EXPECT_EQ(converter.input()->text(), QString());
    EXPECT_EQ(converter.output()->text(), QStringLiteral("0"));

    // Already empty: no change, so the output keeps what it showed.
    converter.chooseTarget(Hexadecimal);
    EXPECT_EQ(converter.state().DstBase, Hexadecimal);
    // Empty binary converted to hexadecimal would be empty, so the 0 still shown proves that no
    // conversion ran.
    EXPECT_EQ(converter.output()->text(), QStringLiteral("0"));
    EXPECT_TRUE(converter.dialogs().messages().empty());
}

TEST(Converter, LoadStartsFromDecimalToBinaryWhateverTheStateHeld)
{
    // The state starts as hexadecimal to octal. Constructing the window overwrites it with decimal
    // to binary and checks Option1_2 and Option2_0, the decimal and binary indices.
    radix::ConverterState state{Hexadecimal, Octal};
    ScriptedDialogs dialogs;
    radix::ShsqWindow window(state, dialogs);
    EXPECT_EQ(state.SrcBase, Decimal);
    EXPECT_EQ(state.DstBase, Binary);
    EXPECT_TRUE(child<QRadioButton>(&window, QStringLiteral("Option1_2"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&window, QStringLiteral("Option2_0"))->isChecked());
}

// The sentences failureDescription gives for Overflow and NotANumber. The output shows them as its
// text.
const QString kOverflowSaid = QStringLiteral("溢出：这个数超出了可以转换的范围。");
const QString kNotANumberSaid = QStringLiteral("类型不匹配：输入的内容不是有效的数。");

// The overflow is said in the output; no box takes the keys, so those typed
// straight after it reach the input, and Backspace brings the result back.
TEST(Converter, OverflowIsSaidInTheOutputAndTheKeysGoOn)
{
    Converter converter;
    converter.window().show();
    QApplication::setActiveWindow(&converter.window());
    converter.input()->setFocus();
    typeText(QApplication::focusWidget(), QStringLiteral("300000000"));
    // 300000000 is below 2^31, so it converts.
    EXPECT_EQ(converter.output()->text(), QStringLiteral("10001111000011010001100000000"));
    typeText(QApplication::focusWidget(), QStringLiteral("01"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("30000000001"));
    // Adding 01 gives 30000000001, past 2147483647, so the output turns into the overflow
    // sentence.
    EXPECT_EQ(converter.output()->text(), kOverflowSaid);
    pressKey(QApplication::focusWidget(), Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    // One Backspace leaves 3000000000, still past 2^31 - 1, so the sentence stays.
    EXPECT_EQ(converter.output()->text(), kOverflowSaid);
    pressKey(QApplication::focusWidget(), Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("300000000"));
    EXPECT_EQ(converter.output()->text(), QStringLiteral("10001111000011010001100000000"));
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
    EXPECT_TRUE(converter.dialogs().messages().empty());
}

// output is a QString, so rows can use the failure sentences defined above.
struct PasteCase {
    const char* name;
    BaseIndex source;
    BaseIndex target;
    QString pasted;
    const char16_t* input;
    QString output;
};

class Pasting : public ::testing::TestWithParam<PasteCase> {};

// A paste is cleaned up like typed text; a failure shows in the output only.
TEST_P(Pasting, IsCleanedUpAndAFailureSaidInTheOutput)
{
    Converter converter;
    converter.chooseSource(GetParam().source);
    converter.chooseTarget(GetParam().target);
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    // QLineEdit::paste inserts the clipboard text in one piece, without key events.
    converter.input()->paste();
    EXPECT_EQ(converter.input()->text(), QString::fromUtf16(GetParam().input));
    EXPECT_EQ(converter.output()->text(), GetParam().output);
    EXPECT_TRUE(converter.dialogs().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Converter, Pasting,
    ::testing::Values(
        PasteCase{"secondPointCut", Decimal, Binary, "1.2.3", u"1.2",
                  QStringLiteral("1.001100110011001100110011001100110011001100110011001101")},
        PasteCase{"minus", Decimal, Binary, "-5", u"-5", kOverflowSaid},
        PasteCase{"upperCased", Hexadecimal, Binary, "-a", u"-A", kNotANumberSaid},
        PasteCase{"cutAndTooLarge", Decimal, Octal, "3000000000.5.1", u"3000000000.5", kOverflowSaid},
        PasteCase{"upperCasedAndCut", Hexadecimal, Decimal, "g.1.2", u"G.1", kNotANumberSaid}),
    [](const auto& row) { return std::string(row.param.name); });

// 40000 characters are more than the 32767 that SToD reads, so the output reports overflow while
// the input keeps every character.
TEST(Converter, OverlongPasteKeepsItsText)
{
    Converter converter;
    converter.chooseSource(Binary);
    converter.chooseTarget(Decimal);
    QGuiApplication::clipboard()->setText(QString(40000, u'1'));
    converter.input()->paste();
    EXPECT_EQ(converter.input()->text().size(), 40000);
    EXPECT_EQ(converter.output()->text(), kOverflowSaid);
    EXPECT_TRUE(converter.dialogs().messages().empty());
}

TEST(Converter, CaptionAndPictureShowTheSketchAndTheSketchHidesItself)
{
    Converter converter;
    // Picture2 is the sketch, and it starts hidden.
    QWidget* sketch = converter.control(QStringLiteral("Picture2"));
    ASSERT_NE(sketch, nullptr);
    EXPECT_TRUE(sketch->isHidden());
    // Both the caption and the first picture open the sketch. Each click on the sketch closes it
    // again, so every opener starts from hidden.
    for (const QString& opener : {QStringLiteral("Label2"), QStringLiteral("Picture1")}) {
        leftClick(converter.control(opener));
        EXPECT_FALSE(sketch->isHidden()) << opener.toStdString();
        // Shown, the sketch takes this rectangle in twips, starting 120 twips above the window's
        // top edge.
        EXPECT_EQ(sketch->geometry(), ui::twipsRect(0, -120, 12735, 9135));
        leftClick(sketch);
        EXPECT_TRUE(sketch->isHidden());
    }
}

TEST(Converter, DroppingOnAnOptionFrameShowsTheSketch)
{
    Converter converter;
    QMimeData dropped;
    dropped.setText(QStringLiteral("10"));
    // A drop of the text 10 at (10, 10), built by hand.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    // Qt delivers drops only during a real drag, so the window's filter gets it directly.
    EXPECT_TRUE(converter.window().eventFilter(converter.control(QStringLiteral("Frame1_1")), &drop));
    // The filter consumes the drop, accepts it and shows the sketch. The dropped 10 never reaches
    // the input.
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(converter.control(QStringLiteral("Picture2"))->isHidden());
    EXPECT_EQ(converter.input()->text(), QString());
}

TEST(Converter, GainingFocusSelectsTheWholeInput)
{
    Converter converter;
    converter.window().show();
    QApplication::setActiveWindow(&converter.window());
    converter.type(QStringLiteral("101"));
    converter.chooseSource(Binary);  // empties the input and gives it the focus
    converter.type(QStringLiteral("101"));
    // Moving the focus away and back to the input must select all of 101, starting at position 0.
    converter.control(QStringLiteral("Option2_1"))->setFocus();
    converter.input()->setFocus();
    EXPECT_TRUE(converter.input()->hasFocus());
    EXPECT_EQ(converter.input()->selectedText(), QStringLiteral("101"));
    EXPECT_EQ(converter.input()->selectionStart(), 0);
}

TEST(Converter, TabLeavesTheInputForTheNextControl)
{
    Converter converter;
    converter.window().show();
    QApplication::setActiveWindow(&converter.window());
    converter.input()->setFocus();
    converter.type(QStringLiteral("12"));
    // Tab, sent with its \t text, still moves the focus on, and 12 gains no tab character.
    pressKey(converter.input(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_FALSE(converter.input()->hasFocus());
    EXPECT_EQ(converter.input()->text(), QStringLiteral("12"));
}

// Shown and made the active window, as 进制 does; focus matters from here on.
void showAndActivate(QWidget& window)
{
    window.show();
    // QApplication::focusWidget reports nothing until a window is active, so the tests that read
    // it need this step.
    QApplication::setActiveWindow(&window);
}

// Types into whatever has the keyboard focus, as a keyboard does.
void typeIntoFocus(const QString& text)
{
    // A failed ASSERT in a helper returning void ends only the helper. The calling test goes on,
    // and the failure is still reported.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    typeText(QApplication::focusWidget(), text);
}

TEST(Converter, OpeningPutsTheFocusInTheInput)
{
    Converter converter;
    showAndActivate(converter.window());
    // The test sets no focus, so the window itself must put it in the input when shown.
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
    typeIntoFocus(QStringLiteral("10"));
    EXPECT_EQ(converter.output()->text(), QStringLiteral("1010"));
}

TEST(Converter, ShowingAgainPutsTheFocusBackInTheInput)
{
    Converter converter;
    showAndActivate(converter.window());
    // Focus moves to an option with a Tab reason, as Tab would move it.
    converter.control(QStringLiteral("Option2_1"))->setFocus(Qt::TabFocusReason);
    converter.window().hide();
    // Showing the window again must return the focus to the input, not to the option that held it.
    showAndActivate(converter.window());
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
}

// 进制 on a converter already open only brings it to the front.
TEST(Converter, BringingItToTheFrontPutsTheFocusInTheInput)
{
    Converter converter;
    showAndActivate(converter.window());
    converter.type(QStringLiteral("7"));
    converter.control(QStringLiteral("Option2_1"))->setFocus(Qt::TabFocusReason);
    QWidget calculator;
    // A second top-level widget takes the activation, as another window would.
    showAndActivate(calculator);
    showAndActivate(converter.window());
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
    typeIntoFocus(QStringLiteral("10"));
    // The 7 is not selected, so 10 is added after it rather than replacing it.
    EXPECT_EQ(converter.input()->text(), QStringLiteral("710"));
}

// A keyboard row: the option holding focus, the key pressed there, the option expected to be
// checked afterwards, and the resulting bases.
struct KeyboardChoiceCase {
    const char* name;
    const char* focused;
    int key;
    const char* chosen;
    BaseIndex source;
    BaseIndex target;
};

class ChoosingABaseByKeyboard : public ::testing::TestWithParam<KeyboardChoiceCase> {};

// Qt moves the focus to the arrowed-to option after its handler has run; once
// the key is done the focus must be back in the input, as after a click.
TEST_P(ChoosingABaseByKeyboard, EndsWithTheFocusInTheInput)
{
    Converter converter;
    showAndActivate(converter.window());
    converter.type(QStringLiteral("11"));
    converter.control(QString::fromLatin1(GetParam().focused))->setFocus(Qt::TabFocusReason);
    // Space is sent with a blank as its text; arrow keys carry none.
    const QString text = GetParam().key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    pressKey(QApplication::focusWidget(), GetParam().key, Qt::NoModifier, text);
    // Runs the events queued by the key, including Qt's move of the focus to the new option,
    // before anything is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(child<QRadioButton>(&converter.window(), QString::fromLatin1(GetParam().chosen))->isChecked());
    EXPECT_EQ(converter.state().SrcBase, GetParam().source);
    EXPECT_EQ(converter.state().DstBase, GetParam().target);
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
    // Every row empties the input, including Space on the option already chosen.
    EXPECT_EQ(converter.input()->text(), QString());
    // The next key must reach the input through the focus, not the option.
    typeIntoFocus(QStringLiteral("1"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("1"));
}

// Arrows step through a group by index. From Option1_2 (decimal), Right reaches Option1_3
// (hexadecimal) and Left reaches Option1_1 (octal).
INSTANTIATE_TEST_SUITE_P(
    Converter, ChoosingABaseByKeyboard,
    ::testing::Values(KeyboardChoiceCase{"sourceRightArrow", "Option1_2", Qt::Key_Right, "Option1_3", Hexadecimal, Binary},
                      KeyboardChoiceCase{"sourceLeftArrow", "Option1_2", Qt::Key_Left, "Option1_1", Octal, Binary},
                      KeyboardChoiceCase{"targetRightArrow", "Option2_0", Qt::Key_Right, "Option2_1", Decimal, Octal},
                      KeyboardChoiceCase{"targetSpace", "Option2_3", Qt::Key_Space, "Option2_3", Decimal, Hexadecimal},
                      KeyboardChoiceCase{"spaceOnTheChosenOne", "Option1_2", Qt::Key_Space, "Option1_2", Decimal, Binary}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Converter, TabIntoTheInputSelectsIt)
{
    Converter converter;
    showAndActivate(converter.window());
    converter.type(QStringLiteral("101"));
    converter.control(QStringLiteral("Option1_2"))->setFocus(Qt::TabFocusReason);
    pressKey(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
    // Entering the input by Tab selects all of 101, unlike the reactivation in the next test.
    EXPECT_EQ(converter.input()->selectedText(), QStringLiteral("101"));
}

// A message box closing or a return from another window only makes the
// converter active again: the next key adds to the number.
TEST(Converter, BecomingActiveAgainLeavesTheInputUnselected)
{
    Converter converter;
    showAndActivate(converter.window());
    typeIntoFocus(QStringLiteral("10"));
    QWidget elsewhere;
    showAndActivate(elsewhere);
    showAndActivate(converter.window());
    EXPECT_EQ(QApplication::focusWidget(), converter.input());
    // Reactivation alone returns the focus without a selection, so the next 1 is appended. Decimal
    // 101 is 64 + 32 + 4 + 1, binary 1100101.
    EXPECT_EQ(converter.input()->selectedText(), QString());
    typeIntoFocus(QStringLiteral("1"));
    EXPECT_EQ(converter.input()->text(), QStringLiteral("101"));
    EXPECT_EQ(converter.output()->text(), QStringLiteral("1100101"));
}

// A screen reader row: the option acted on, the action name, the bases expected afterwards, and
// what the input should then hold.
struct ScreenReaderCase {
    const char* name;
    const char* option;
    QString action;
    BaseIndex source;
    BaseIndex target;
    const char16_t* inputAfter;
};

// Qt's standard action names, the strings passed to doAction.
const QString kToggle = QAccessibleActionInterface::toggleAction();
const QString kPress = QAccessibleActionInterface::pressAction();

class ScreenReaderChoosesABase : public ::testing::TestWithParam<ScreenReaderCase> {};

// The window shows the option checked that holds the base in use, whatever
// checked it; a change the group refuses leaves everything as it was.
TEST_P(ScreenReaderChoosesABase, ThroughTheSameHandlerAsAClick)
{
    Converter converter;
    converter.type(QStringLiteral("11"));
    QWidget* option = converter.control(QString::fromLatin1(GetParam().option));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // An option lists only Toggle, but a bridge may still send Press.
    ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(kToggle));
    accessible->actionInterface()->doAction(GetParam().action);
    // Press clicks when the button's short press animation ends.
    auto* button = qobject_cast<QAbstractButton*>(option);
    // waitUntil polls until the button is up again. The assertion stops the row if that never
    // happens.
    ASSERT_TRUE(waitUntil([button] { return !button->isDown(); }));
    EXPECT_EQ(converter.state().SrcBase, GetParam().source);
    EXPECT_EQ(converter.state().DstBase, GetParam().target);
    // In each group, only the option whose index equals the base held in the state is checked.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(child<QRadioButton>(&converter.window(), QStringLiteral("Option1_%1").arg(k))->isChecked(),
                  k == converter.state().SrcBase);
        EXPECT_EQ(child<QRadioButton>(&converter.window(), QStringLiteral("Option2_%1").arg(k))->isChecked(),
                  k == converter.state().DstBase);
    }
    // Toggle on the checked Option2_0 changes nothing, so 11 stays. Every other row empties the
    // input, including Press on the checked Option1_2.
    EXPECT_EQ(converter.input()->text(), QString::fromUtf16(GetParam().inputAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Converter, ScreenReaderChoosesABase,
    ::testing::Values(ScreenReaderCase{"sourceToggled", "Option1_0", kToggle, Binary, Binary, u""},
                      ScreenReaderCase{"sourcePressed", "Option1_3", kPress, Hexadecimal, Binary, u""},
                      ScreenReaderCase{"targetToggled", "Option2_3", kToggle, Decimal, Hexadecimal, u""},
                      ScreenReaderCase{"targetPressed", "Option2_1", kPress, Decimal, Octal, u""},
                      ScreenReaderCase{"chosenOptionPressedEmptiesTheInput", "Option1_2", kPress, Decimal, Binary, u""},
                      ScreenReaderCase{"chosenOptionCannotBeToggledOff", "Option2_0", kToggle, Decimal, Binary, u"11"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Converter, EveryControlLiesInsideItsWindowAndItsFrame)
{
    Converter converter;
    // The controls are the children whose object name starts with a capital letter, and at least
    // 17 are expected.
    const QList<QWidget*> controls = converter.window().findChildren<QWidget*>(QRegularExpression("^[A-Z]"));
    ASSERT_GE(controls.size(), 17);
    // Picture1 and Label2 run past the right edge and Picture2 covers the whole
    // window, title strip included, as the layout places them.
    const QStringList overhanging{"Picture1", "Label2", "Picture2"};
    // Lists the controls lying outside their parent or the window, skipping the three named. An
    // empty list passes.
    EXPECT_EQ(controlsOutsideTheirParentOrWindow(converter.window(), controls, overhanging), QStringList{});
}

TEST(Converter, CaptionLinesEndInsideTheWindow)
{
    Converter converter;
    converter.window().show();
    const auto* caption = child<QLabel>(&converter.window(), QStringLiteral("Label2"));
    // The caption's rectangle in twips: 240 from the left and 12615 wide.
    EXPECT_EQ(geometryInTwips(caption), QRect(240, 3720, 12615, 5415));
    const QRect text = caption->contentsRect().translated(caption->pos());
    EXPECT_LE(text.right(), converter.window().rect().right());
    // Its text reaches further right than a right margin as wide as its left offset would allow,
    // yet ends inside the window.
    EXPECT_GT(text.width(), converter.window().width() - 2 * caption->x());
}

TEST(Converter, EveryInputTellsAScreenReaderWhatItIs)
{
    Converter converter;
    QList<QWidget*> inputs;
    for (QLineEdit* box : converter.window().findChildren<QLineEdit*>()) {
        inputs.append(box);
    }
    for (QRadioButton* option : converter.window().findChildren<QRadioButton*>()) {
        inputs.append(option);
    }
    // Two line edits and eight options, four per group. The list of those without an accessible
    // name must be empty.
    ASSERT_EQ(inputs.size(), 2 + 8);
    EXPECT_EQ(inputsWithoutAnAccessibleName(inputs), QStringList{});
}

TEST(Converter, OptionButtonsOfAGroupDoNotOverlap)
{
    Converter converter;
    for (const QString& group : {QStringLiteral("Option1_%1"), QStringLiteral("Option2_%1")}) {
        QList<QWidget*> options;
        for (int index = 0; index < 4; ++index) {
            options << converter.control(group.arg(index));
        }
        // Overlap is checked only within one group, and each offending pair is named.
        EXPECT_EQ(overlappingPairs(converter.window(), options), QStringList{}) << group.toStdString();
    }
}

TEST(Converter, SpotPlacesFromTheLayout)
{
    Converter converter;
    // Sizes and places are compared in twips: the window, both boxes, one option and one frame.
    EXPECT_EQ(converter.window().size(), ui::twipsSize(12645, 9135));
    EXPECT_EQ(geometryInTwips(converter.input()), QRect(0, 960, 5415, 615));
    EXPECT_EQ(geometryInTwips(converter.output()), QRect(0, 3000, 5415, 735));
    EXPECT_EQ(geometryInTwips(converter.control(QStringLiteral("Option1_3"))), QRect(3720, 240, 1095, 255));
    EXPECT_EQ(geometryInTwips(converter.control(QStringLiteral("Frame1_1"))), QRect(0, 2160, 5415, 855));
}

TEST(Converter, BoxesCaptionsAndColoursAreTheWindowOwn)
{
    Converter converter;
    // Window background, box background, bold 12-point box fonts and a read-only output.
    EXPECT_EQ(converter.window().palette().color(QPalette::Window), QColor(128, 128, 255));
    for (const QLineEdit* box : {converter.input(), converter.output()}) {
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 255, 0));
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->font().pointSizeF(), 12.0);
    }
    EXPECT_TRUE(converter.output()->isReadOnly());
    // Captions in index order, the same for both groups: index 0 is binary through index 3,
    // hexadecimal.
    const QStringList captions{"二进制", "八进制", "十进制", "十六进制"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(child<QRadioButton>(&converter.window(), QStringLiteral("Option1_%1").arg(k))->text(), captions[k]);
        EXPECT_EQ(child<QRadioButton>(&converter.window(), QStringLiteral("Option2_%1").arg(k))->text(), captions[k]);
    }
    EXPECT_EQ(child<QLabel>(&converter.window(), QStringLiteral("Label1_0"))->text(), QStringLiteral("原进制："));
    EXPECT_EQ(child<QLabel>(&converter.window(), QStringLiteral("Label1_4"))->text(), QStringLiteral("目标进制："));
    const auto* caption = child<QLabel>(&converter.window(), QStringLiteral("Label2"));
    EXPECT_TRUE(caption->font().bold());
    EXPECT_TRUE(caption->text().startsWith(QStringLiteral("单击")));
}

}  // namespace
}  // namespace molan::test
