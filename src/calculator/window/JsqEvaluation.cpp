#include "JsqWindow.h"

#include "calculator/core/BufferEvaluation.h"
#include "ErrorMessages.h"

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "ui/Announce.h"

#include <QLabel>

namespace molan::calculator {

void JsqWindow::showMessages(const CalculatorErrors& errors)
{
    if (holdingDisplay_) {
        heldMessages_.insert(heldMessages_.end(), errors.begin(), errors.end());
        return;
    }
    for (const CalculatorError error : errors) {
        dialogs_.showMessage(messageText(error), MessageStyle::Plain);
    }
}

void JsqWindow::Command5_Click()
{
    // The help text begins with "墨": this press only clears it away, and
    // shows what the keys pressed meanwhile left in the buffer, so that the
    // next result follows from what is on the screen.
    if (display_.startsWith(u'墨')) {
        setDisplay(state_.Tempstr.isEmpty() ? kOneBlank : state_.Tempstr);
        return;
    }
    const Rewrite result = evaluateBuffer(state_.Tempstr);
    showMessages(result.errors);
    const auto shownBefore = static_cast<int>(Label1->text().size());
    setDisplay(display_ + QStringLiteral("\r\n=") + result.text);
    ui::announceInsertedText(Label1, shownBefore, QStringLiteral("\n=") + result.text);
    exactResult_.resultShown(display_, result.errors.empty());
    state_.Tempstr = result.text;
    valueJustClosed_ = false;
    undo_.clear();
}

void JsqWindow::closeBracket(const QString& closingCharacter)
{
    const BracketReduction reduced = closeInnermostBracket(state_.Tempstr);
    state_.Tempstr1 = reduced.inner;
    showMessages(reduced.errors);
    state_.Tempstr = reduced.buffer;
    setDisplay(display_ + closingCharacter);
    valueJustClosed_ = true;
    undo_.clear();
}

void JsqWindow::Command25_Click() { closeBracket(QStringLiteral(")")); }
void JsqWindow::Command42_Click() { closeBracket(QStringLiteral("]")); }
void JsqWindow::Command41_Click() { closeBracket(QStringLiteral("}")); }

}  // namespace molan::calculator
