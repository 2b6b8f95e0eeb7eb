#include "ShsqWindow.h"

#include "radix/core/InputRules.h"
#include "base/FullWidth.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>

namespace molan::radix {
namespace {

// The editing shortcuts the box's context menu names (select all, paste,
// copy, cut, undo, redo) do what it says; pasted text is converted like typed
// text and a failure shows in the output.
bool isEditingShortcut(const QKeyEvent& key)
{
    for (const QKeySequence::StandardKey shortcut : {QKeySequence::SelectAll, QKeySequence::Paste, QKeySequence::Copy,
                                                     QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(shortcut)) {
            return true;
        }
    }
    return false;
}

// Any other Ctrl with a letter types a control character, even where the
// platform reports no text for it.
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

// Opened, shown again by 进制 or returned to: ready for a number at once. The
// focus comes as the window's own, so the text is not selected and the next
// key adds to it.
void ShsqWindow::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        input_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool ShsqWindow::refusesKey(const QKeyEvent& key) const
{
    if (key.key() == Qt::Key_Backspace) {
        return false;
    }
    if (isEditingShortcut(key)) {
        return false;
    }
    if (typesControlLetter(key)) {
        return true;
    }
    // Delete and the caret keys type no character; they edit as usual. Tab
    // moves the focus on and must not be kept in the box.
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        return false;
    }
    const QString typed = key.text();
    return std::any_of(typed.begin(), typed.end(),
                       [this](QChar c) { return !typedCharacterPasses(state_.SrcBase, asciiTwin(c)); });
}

// A Chinese input method types full-width digits and 。; the box holds their
// ASCII twins. True when the key has been typed that way.
bool ShsqWindow::typeAsciiTwins(const QKeyEvent& key)
{
    const QString twins = withAsciiTwins(key.text());
    if (twins == key.text()) {
        return false;
    }
    input_->insert(twins);
    return true;
}

// Something dropped on either option frame shows the sketch.
bool ShsqWindow::acceptDropOnFrame(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        showSketch(true);
        return true;
    default:
        return false;
    }
}

bool ShsqWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input_) {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            return refusesKey(key) || typeAsciiTwins(key);
        }
        if (event->type() == QEvent::FocusIn && movesFocusIn(*static_cast<QFocusEvent*>(event))) {
            selectInputOnFocus();
        }
        return false;
    }
    if (watched == sourceFrame_ || watched == targetFrame_) {
        return acceptDropOnFrame(event);
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace molan::radix
