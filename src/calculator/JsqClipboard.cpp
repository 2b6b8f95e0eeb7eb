// The clipboard: the display's selection or last result is copied, and a
// pasted text is typed through the keyboard forms of the keys.

#include "ClipboardText.h"
#include "JsqWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace molan::calculator {

void JsqWindow::installClipboard()
{
    // Selection with the mouse, its own menu, and an event filter that routes key presses made
    // while the display has the focus to the window's eventFilter.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Label1, &QLabel::customContextMenuRequested, this, &JsqWindow::showDisplayMenu);
    Label1->installEventFilter(this);
}

bool JsqWindow::handleClipboardKey(const QKeyEvent& event)
{
    // Uses the platform's copy and paste sequences. Returning true tells the caller the key is
    // consumed.
    if (event.matches(QKeySequence::Copy)) {
        copyFromDisplay();
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        pasteIntoKeypad();
        return true;
    }
    return false;
}

void JsqWindow::copyFromDisplay()
{
    // A mouse selection takes precedence; with none, the last result line is copied. An empty text
    // leaves the clipboard as it was.
    const QString copied =
        Label1->hasSelectedText() ? withPlainLineBreaks(Label1->selectedText()) : lastResultShown(display_);
    if (!copied.isEmpty()) {
        QGuiApplication::clipboard()->setText(copied);
    }
}

void JsqWindow::pasteIntoKeypad()
{
    // Pending letters are dropped at the start, at each separator and at the end, so a paste
    // neither joins letters typed before it nor leaves any pending.
    typing_.forgetPendingLetters();
    const auto separator = typing_.keyForNamed(NamedKey::Space);
    for (const QChar character : pastedText(QGuiApplication::clipboard()->text())) {
        // A line break or a blank separates expressions, as → does.
        if ((character == u'\n' || character == u' ') && separator) {
            typing_.forgetPendingLetters();
            pressKey(*separator);
            continue;
        }
        typeCharacters(QString(character));
    }
    typing_.forgetPendingLetters();
}

void JsqWindow::showDisplayMenu(const QPoint& position)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("displayMenu"));
    // The menu deletes itself once closed, because popup returns without waiting and nothing else
    // keeps the pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("复制"), this, &JsqWindow::copyFromDisplay);
    menu->addAction(QStringLiteral("粘贴"), this, &JsqWindow::pasteIntoKeypad);
    menu->popup(Label1->mapToGlobal(position));
}

}  // namespace molan::calculator
