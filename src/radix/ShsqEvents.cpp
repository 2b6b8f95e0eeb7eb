#include "ShsqWindow.h"

#include "InputRules.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>

namespace molan::radix {
namespace {

// The input box takes no clipboard shortcut, whichever keys the platform uses.
bool isClipboardShortcut(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste);
}

// Ctrl with a letter types a control character, even where the platform
// reports no text for it (Ctrl+A, Ctrl+Z …).
bool typesControlLetter(const QKeyEvent& key)
{
    return key.modifiers().testFlag(Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
}

// The window becoming active again, or a menu closing, hands the focus back to
// the box that had it; that is no move into the box, and selecting its text
// would make the next key replace it.
bool movesFocusIn(const QFocusEvent& focus)
{
    return focus.reason() != Qt::ActiveWindowFocusReason && focus.reason() != Qt::PopupFocusReason;
}

}  // namespace

void ShsqWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    // Opened or shown again by the program: ready for a number at once.
    if (!event->spontaneous()) {
        Text1->setFocus();
    }
}

bool ShsqWindow::Text1_KeyPress(const QKeyEvent& key) const
{
    if (key.key() == Qt::Key_Backspace) {
        return false;
    }
    if (isClipboardShortcut(key) || typesControlLetter(key)) {
        return true;
    }
    // Delete and the caret keys type no character; they edit as usual. Tab
    // moves the focus on and must not be kept in the box.
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        return false;
    }
    const QString typed = key.text();
    return std::any_of(typed.begin(), typed.end(),
                       [this](QChar c) { return !typedCharacterPasses(state_.SrcBase, c); });
}

bool ShsqWindow::filterFrameDrop(int frameIndex, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        Frame1_DragDrop(frameIndex);
        return true;
    default:
        return false;
    }
}

bool ShsqWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress) {
            return Text1_KeyPress(*static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusIn && movesFocusIn(*static_cast<QFocusEvent*>(event))) {
            Text1_GotFocus();
        }
        return false;
    }
    for (int index = 0; index < static_cast<int>(Frame1.size()); ++index) {
        if (watched == Frame1[index]) {
            return filterFrameDrop(index, event);
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace molan::radix
