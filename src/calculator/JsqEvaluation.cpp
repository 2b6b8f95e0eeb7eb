/*
 * The two evaluation moves of the calculator window. The 计算 key evaluates the whole buffer and
 * appends a result line. A closing bracket replaces the innermost bracket of the buffer with its
 * value. Both show each message in its own box before the buffer changes.
 */
#include "JsqWindow.h"

#include "BufferEvaluation.h"

#include "base/Dialogs.h"
#include "ui/Announce.h"

#include <QLabel>

namespace molan::calculator {

void JsqWindow::showMessages(const QStringList& messages)
{
    for (const QString& message : messages) {
        dialogs_.showMessage(message, MessageStyle::Plain);
    }
}

void JsqWindow::Command5_Click()
{
    // The help text begins with "墨": this press only clears it away.
    if (display_.startsWith(u'墨')) {
        setDisplay(QStringLiteral(" "));
        return;
    }
    // Tempstr, not the display, is what gets evaluated. Replacing it afterwards with the result
    // text lets the next expression continue from the result.
    const Rewrite result = evaluateBuffer(state_.Tempstr);
    showMessages(result.messages);
    // The length before the append tells announceInsertedText where the new result line starts in
    // the label.
    const auto shownBefore = static_cast<int>(Label1->text().size());
    setDisplay(display_ + QStringLiteral("\r\n=") + result.text);
    ui::announceInsertedText(Label1, shownBefore, QStringLiteral("\n=") + result.text);
    state_.Tempstr = result.text;
}

void JsqWindow::closeBracket(const QString& closingCharacter)
{
    const BracketReduction reduced = closeInnermostBracket(state_.Tempstr);
    // Tempstr1 keeps the bracket's contents. The display only gains the closing character, while
    // the buffer already holds the value.
    state_.Tempstr1 = reduced.inner;
    showMessages(reduced.messages);
    state_.Tempstr = reduced.buffer;
    setDisplay(display_ + closingCharacter);
}

}  // namespace molan::calculator
