#include "ShsqWindow.h"

#include "FailureText.h"
#include "radix/core/BaseRoute.h"
#include "radix/core/InputRules.h"
#include "ui/Announce.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace molan::radix {

// Choosing a base never converts the current input again: it empties it.
void ShsqWindow::Option1_Click(int Index)
{
    state_.SrcBase = static_cast<BaseIndex>(Index);
    setText1(QString());
    focusText1();
}

void ShsqWindow::Option2_Click(int Index)
{
    state_.DstBase = static_cast<BaseIndex>(Index);
    setText1(QString());
    focusText1();
}

void ShsqWindow::Text1_GotFocus() { Text1->setSelection(0, static_cast<int>(Text1->text().size())); }

// Every change of the input, the program's own included. Upper-casing and the
// second-point cut change the text again, which runs this handler nested
// before the outer run goes on; both runs then write the same output.
void ShsqWindow::Text1_Change()
{
    setText1(Text1->text().toUpper());
    if (const std::optional<QString> cut = cutAtSecondPoint(Text1->text())) {
        setText1(*cut);
    }
    Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
    showConversionOf(Text1->text());
}

void ShsqWindow::Label2_Click() { showPicture2(true); }

void ShsqWindow::Picture1_Click() { showPicture2(true); }

void ShsqWindow::Picture2_Click() { showPicture2(false); }

void ShsqWindow::Frame1_DragDrop(int /*Index*/) { showPicture2(true); }

// An option chosen with an arrow key gets the focus after its handler has run;
// taking it back once the key is done leaves the focus in Text1, as a click
// does. Only the active window's keys move the focus.
void ShsqWindow::focusText1()
{
    Text1->setFocus();
    if (isActiveWindow()) {
        QMetaObject::invokeMethod(
            this, [this] { Text1->setFocus(); }, Qt::QueuedConnection);
    }
}

void ShsqWindow::setText1(const QString& text)
{
    if (Text1->text() != text) {
        Text1->setText(text);
    }
}

// A failure is said where the result would stand (溢出… for a number too
// large), not in a message box: a box would take the keys typed after it.
void ShsqWindow::showConversionOf(const QString& text)
{
    const ConversionResult result = convertBetweenBases(text, state_.SrcBase, state_.DstBase);
    const QString shown = result.failed() ? failureDescription(result.error) : result.text;
    const QString before = Text2->text();
    Text2->setText(shown);
    // A long result shows its first digits; the rest scrolls into view.
    Text2->setCursorPosition(0);
    // Nested change runs write the same output twice; say it once.
    if (shown != before) {
        ui::announceReplacedText(Text2, before, shown);
    }
}

void ShsqWindow::showPicture2(bool shown)
{
    Picture2->setVisible(shown);
    if (shown) {
        Picture2->raise();
    }
}

}  // namespace molan::radix
