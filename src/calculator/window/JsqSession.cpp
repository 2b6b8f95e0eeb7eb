// Keys reach the session; what it wrote and raised is shown.

#include "JsqWindow.h"

#include "base/Dialogs.h"
#include "base/Navigation.h"
#include "ui/Announce.h"
#include "ui/Controls.h"

namespace molan::calculator {

void JsqWindow::pressKey(Key key)
{
    session_.press(key);
    showSession();
    switch (key) {
    case Key::Quit:
        return navigation_.endProgram();
    case Key::Converter:
        return navigation_.showWindow(WindowKind::Converter);
    case Key::Equations:
        return navigation_.showWindow(WindowKind::Equations);
    case Key::Grapher:
        return navigation_.showWindow(WindowKind::Grapher);
    default:
        return;
    }
}

// A key's message comes up over the display it found; a paste's, once the
// display shows the pasted text.
void JsqWindow::showSession(MessagesShown messages)
{
    const auto shownBefore = static_cast<int>(displayLabel_->text().size());
    const QStringList raised = session_.takeMessages();
    if (messages == MessagesShown::BeforeDisplay) {
        for (const QString& message : raised) {
            dialogs_.showMessage(message, MessageStyle::Plain);
        }
    }
    showDisplay();
    for (const QString& line : session_.takeResultLines()) {
        ui::announceInsertedText(displayLabel_, shownBefore, line);
    }
    if (messages == MessagesShown::AfterDisplay) {
        for (const QString& message : raised) {
            dialogs_.showMessage(message, MessageStyle::Plain);
        }
    }
}

void JsqWindow::showDisplay()
{
    if (session_.displayWrites() == shownWrites_) {
        return;
    }
    shownWrites_ = session_.displayWrites();
    clearExactValue();
    displayLabel_->showText(ui::withLineFeeds(session_.display()));
}

}  // namespace molan::calculator
