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
void ShsqWindow::chooseSourceBase(int index)
{
    state_.SrcBase = static_cast<BaseIndex>(index);
    setInput(QString());
    focusInput();
}

void ShsqWindow::chooseTargetBase(int index)
{
    state_.DstBase = static_cast<BaseIndex>(index);
    setInput(QString());
    focusInput();
}

void ShsqWindow::selectInputOnFocus() { input_->setSelection(0, static_cast<int>(input_->text().size())); }

// Every change of the input, the program's own included. Upper-casing and the
// second-point cut change the text again, which runs this handler nested
// before the outer run goes on; both runs then write the same output.
void ShsqWindow::onInputChanged()
{
    setInput(input_->text().toUpper());
    if (const std::optional<QString> cut = cutAtSecondPoint(input_->text())) {
        setInput(*cut);
    }
    input_->setCursorPosition(static_cast<int>(input_->text().size()));
    showConversionOf(input_->text());
}

// An option chosen with an arrow key gets the focus after its handler has run;
// taking it back once the key is done leaves the focus in the input box, as a
// click does. Only the active window's keys move the focus.
void ShsqWindow::focusInput()
{
    input_->setFocus();
    if (isActiveWindow()) {
        QMetaObject::invokeMethod(
            this, [this] { input_->setFocus(); }, Qt::QueuedConnection);
    }
}

void ShsqWindow::setInput(const QString& text)
{
    if (input_->text() != text) {
        input_->setText(text);
    }
}

// A failure is said where the result would stand (溢出… for a number too
// large), not in a message box: a box would take the keys typed after it.
void ShsqWindow::showConversionOf(const QString& text)
{
    const ConversionResult result = convertBetweenBases(text, state_.SrcBase, state_.DstBase);
    const QString shown = result.failed() ? failureDescription(result.error) : result.text;
    const QString before = output_->text();
    output_->setText(shown);
    // A long result shows its first digits; the rest scrolls into view.
    output_->setCursorPosition(0);
    // Nested change runs write the same output twice; say it once.
    if (shown != before) {
        ui::announceReplacedText(output_, before, shown);
    }
}

void ShsqWindow::showSketch(bool shown)
{
    sketch_->setVisible(shown);
    if (shown) {
        sketch_->raise();
    }
}

}  // namespace molan::radix
