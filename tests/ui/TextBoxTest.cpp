/*
 * Checks that text boxes map full-width punctuation and digits to their ASCII twins, whether they
 * are typed, pasted or committed by an input method, unless a box is made with
 * FullWidthInput::AsTyped. It also checks that a box whose text is set while it lacks the focus
 * shows its beginning. Each test gets a fresh, shown and active 400 × 300 window holding a
 * one-line box and a multi-line box. Keys go through typeText to the focus widget, and paste is
 * Ctrl+V after the clipboard is set.
 */
#include "ui/Controls.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace molan::test {
namespace {

// The full-width characters a Chinese input method types in punctuation mode.
const QString kFullWidth = QStringLiteral("（）［］｛｝。．＋－＊／＾！０１２３４５６７８９");
// Paired position by position with kFullWidth, so both must keep one order and length; both 。 and
// ． become '.'.
const QString kTwins = QStringLiteral("()[]{}..+-*/^!0123456789");

class TextBoxes : public ::testing::Test {
protected:
    TextBoxes()
    {
        window_->resize(400, 300);
        line = ui::addTextBox(window_.get(), QStringLiteral("Line"), QString(), {0, 0, 3000, 400}, u"一行"_qs);
        area = ui::addMultiLineTextBox(window_.get(), QStringLiteral("Area"), QString(), {0, 600, 3000, 900},
                                       u"多行"_qs);
        // Shown and active so that setFocus gives real focus and QApplication::focusWidget returns
        // the box a test focused.
        window_->show();
        QApplication::setActiveWindow(window_.get());
    }

    static void typeIntoFocus(const QString& text) { typeText(QApplication::focusWidget(), text); }
    static void pasteIntoFocus(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        pressKey(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }

    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
    QLineEdit* line = nullptr;
    QPlainTextEdit* area = nullptr;
};

TEST_F(TextBoxes, FullWidthCharactersAreTypedAsTheirAsciiTwins)
{
    line->setFocus();
    typeIntoFocus(kFullWidth);
    EXPECT_EQ(line->text(), kTwins);
    area->setFocus();
    typeIntoFocus(kFullWidth);
    EXPECT_EQ(area->toPlainText(), kTwins);
}

TEST_F(TextBoxes, OtherCharactersAreTypedAsTheyCome)
{
    line->setFocus();
    typeIntoFocus(u"a中，５"_qs);
    // The full-width comma has no twin in the table and stays, while ５ becomes 5.
    EXPECT_EQ(line->text(), u"a中，5"_qs);
}

TEST_F(TextBoxes, TypingInTheMiddleKeepsTheCursorThere)
{
    line->setFocus();
    typeIntoFocus(u"12"_qs);
    line->setCursorPosition(1);
    typeIntoFocus(u"５"_qs);
    EXPECT_EQ(line->text(), u"152"_qs);
    // "12" with the cursor at 1, plus 5, gives "152", and the cursor ends just after the inserted
    // character.
    EXPECT_EQ(line->cursorPosition(), 2);
}

// A filter like the grapher's, which lets only digits through: it sees "5", not "５".
class DigitsOnly final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // A press whose text starts with a non-digit is swallowed; empty text, as from a bare
            // key, goes on to the box.
            return !text.isEmpty() && !text.front().isDigit() ? true : QObject::eventFilter(watched, event);
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(TextBoxes, AWindowsKeyFilterSeesTheTwin)
{
    DigitsOnly filter;
    line->installEventFilter(&filter);
    line->setFocus();
    typeIntoFocus(u"５a６（"_qs);
    // Only 5 and 6 reach the text; the letter and the parenthesis are swallowed.
    EXPECT_EQ(line->text(), u"56"_qs);
    line->removeEventFilter(&filter);
}

TEST_F(TextBoxes, PasteGoesThroughTheSameMapping)
{
    line->setFocus();
    typeIntoFocus(u"x"_qs);
    pasteIntoFocus(u"（２）＋３"_qs);
    EXPECT_EQ(line->text(), u"x(2)+3"_qs);
    // "x" plus the six mapped characters "(2)+3" leaves the cursor at 6, after the pasted text.
    EXPECT_EQ(line->cursorPosition(), 6);

    area->setFocus();
    // The space and the newline pass unchanged; only the digits are mapped.
    pasteIntoFocus(u"１ ２\n３ ４"_qs);
    EXPECT_EQ(area->toPlainText(), u"1 2\n3 4"_qs);
}

TEST_F(TextBoxes, InputMethodCommitsAreMappedToo)
{
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(area)}) {
        box->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(u"（７。５）"_qs);
        QApplication::sendEvent(box, &commit);
    }
    EXPECT_EQ(line->text(), u"(7.5)"_qs);
    EXPECT_EQ(area->toPlainText(), u"(7.5)"_qs);
}

TEST_F(TextBoxes, ABoxCanTakeFullWidthCharactersAsTheyCome)
{
    QLineEdit* own = ui::addTextBox(window_.get(), QStringLiteral("Own"), QString(), {0, 1800, 3000, 400}, u"原样"_qs,
                                    ui::FullWidthInput::AsTyped);
    own->show();
    own->setFocus();
    typeIntoFocus(u"５。"_qs);
    pasteIntoFocus(u"（"_qs);
    // All three full-width characters stay, through both typing and paste.
    EXPECT_EQ(own->text(), u"５。（"_qs);
}

TEST_F(TextBoxes, ANarrowBoxShowsItsBeginningWithoutTheFocus)
{
    QLineEdit* narrow =
        ui::addTextBox(window_.get(), QStringLiteral("Narrow"), u"-12.75"_qs, {0, 1800, 300, 400}, u"窄"_qs);
    EXPECT_EQ(narrow->cursorPosition(), 0);
    narrow->show();
    line->setFocus();

    narrow->setText(u"-98765.4321"_qs);  // set by the program while another box has the focus
    EXPECT_EQ(narrow->cursorPosition(), 0);

    narrow->setFocus(Qt::TabFocusReason);
    narrow->setCursorPosition(static_cast<int>(narrow->text().size()));
    typeIntoFocus(u"9"_qs);
    // "-98765.4321" is 11 characters, so the cursor sits at 11 and after the typed 9 at 12.
    EXPECT_EQ(narrow->cursorPosition(), 12);  // typing stays where the person types
    pressKey(narrow, Qt::Key_Tab, Qt::NoModifier, u"\t"_qs);
    EXPECT_NE(QApplication::focusWidget(), narrow);
    // Tab takes the focus away, and the cursor goes back to 0 so the start shows.
    EXPECT_EQ(narrow->cursorPosition(), 0);
}

// Only the view goes back to the beginning: typing goes on where the cursor stood.
TEST_F(TextBoxes, TypingAfterTheProgramFilledTheBoxGoesOnAtTheEnd)
{
    line->setFocus();
    area->setFocus();
    line->setText(u"5"_qs);
    // The text was set while area had the focus, so the reported cursor is 0, yet "-9" is
    // appended: "5-9".
    EXPECT_EQ(line->cursorPosition(), 0);
    typeText(line, u"-9"_qs);
    EXPECT_EQ(line->text(), u"5-9"_qs);

    line->setFocus();
    line->setCursorPosition(1);
    pressKey(line, Qt::Key_Tab, Qt::NoModifier, u"\t"_qs);
    EXPECT_EQ(line->cursorPosition(), 0);
    line->setFocus();  // given back by the program, not by Tab or a click
    typeIntoFocus(u"7"_qs);
    // Focus given back by setFocus resumes at the old position 1: "5" + "7" + "-9" gives "57-9".
    EXPECT_EQ(line->text(), u"57-9"_qs);
}

TEST_F(TextBoxes, AnotherWindowComingForwardLeavesTheCursorWhereItWas)
{
    line->setFocus();
    typeIntoFocus(u"-12.75"_qs);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Another window becoming active is not a focus change that resets the cursor, so "1" is
    // appended after "-12.75".
    EXPECT_EQ(line->cursorPosition(), 6);
    QApplication::setActiveWindow(window_.get());
    typeIntoFocus(u"1"_qs);
    EXPECT_EQ(line->text(), u"-12.751"_qs);
}

}  // namespace
}  // namespace molan::test
