// The clipboard: the display's selection or last result is copied, and a
// pasted text is typed through the keyboard forms of the keys.

#include "calculator/core/ClipboardText.h"
#include "JsqWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace molan::calculator {

// The label's mouse selection, its right-click menu and the keys typed while it holds the focus
// are wired here; the event filter sends its key presses through eventFilter to pressKeyFor.
void JsqWindow::installClipboard()
{
    displayLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    displayLabel_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(displayLabel_, &QLabel::customContextMenuRequested, this, &JsqWindow::showDisplayMenu);
    displayLabel_->installEventFilter(this);
}

// Returns true when the event was a copy, paste or undo shortcut and was handled, so pressKeyFor
// stops there; false lets it try the other keys.
bool JsqWindow::handleClipboardKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy)) {
        copyFromDisplay();
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        pasteIntoKeypad();
        return true;
    }
    if (event.matches(QKeySequence::Undo)) {
        session_.undo();
        showSession();
        return true;
    }
    return false;
}

void JsqWindow::copyFromDisplay()
{
    // A selection wins; with none, the last result on the display is copied. When there is nothing
    // to copy, the clipboard is left as it was.
    const QString copied = displayLabel_->hasSelectedText() ? withPlainLineBreaks(displayLabel_->selectedText())
                                                            : lastResultShown(session_.display());
    if (!copied.isEmpty()) {
        QGuiApplication::clipboard()->setText(copied);
    }
}

void JsqWindow::pasteIntoKeypad()
{
    session_.paste(QGuiApplication::clipboard()->text());
    // Messages raised by the paste come up only after the display shows the pasted text.
    showSession(MessagesShown::AfterDisplay);
}

void JsqWindow::showDisplayMenu(const QPoint& position)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("displayMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("复制"), this, &JsqWindow::copyFromDisplay);
    menu->addAction(QStringLiteral("粘贴"), this, &JsqWindow::pasteIntoKeypad);
    menu->addAction(QStringLiteral("精确值"), this, &JsqWindow::showExactValue);
    menu->popup(displayLabel_->mapToGlobal(position));
}

}  // namespace molan::calculator
