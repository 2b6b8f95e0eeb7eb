// The clipboard: the display's selection or last result is copied, and a
// pasted text is typed through the keyboard forms of the keys.

#include "calculator/core/ClipboardText.h"
#include "JsqWindow.h"
#include "base/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include <utility>

namespace molan::calculator {
namespace {

QString tooLongMessage()
{
    return QStringLiteral("粘贴的文字超过 %1 个字符，没有粘贴。请分几次粘贴。").arg(kLongestPaste);
}

QString tooManyDigitsMessage()
{
    return QStringLiteral("粘贴的数写成数字后超过 %1 个字符，没有粘贴。请分几次粘贴。").arg(kLongestTyping);
}

// The character is named twice: as it looks, and by its code, for one that
// cannot be seen (a tab-like blank, a control character).
QString refusedMessage(QChar refused)
{
    return QStringLiteral("粘贴的文字中有计算器不能输入的字符“%1”（U+%2），没有粘贴。")
        .arg(QString(refused), QString::number(refused.unicode(), 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace

void JsqWindow::installClipboard()
{
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Label1, &QLabel::customContextMenuRequested, this, &JsqWindow::showDisplayMenu);
    Label1->installEventFilter(this);
}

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
        undo();
        return true;
    }
    return false;
}

void JsqWindow::copyFromDisplay()
{
    const QString copied =
        Label1->hasSelectedText() ? withPlainLineBreaks(Label1->selectedText()) : lastResultShown(display_);
    if (!copied.isEmpty()) {
        QGuiApplication::clipboard()->setText(copied);
    }
}

void JsqWindow::pasteIntoKeypad()
{
    const PasteReading reading = readPaste(QGuiApplication::clipboard()->text(), keyboardForms());
    if (reading.tooLong) {
        dialogs_.showMessage(tooLongMessage(), MessageStyle::Plain);
        return;
    }
    if (!reading.refused.isNull()) {
        dialogs_.showMessage(refusedMessage(reading.refused), MessageStyle::Plain);
        return;
    }
    if (reading.tooManyDigits) {
        dialogs_.showMessage(tooManyDigitsMessage(), MessageStyle::Plain);
        return;
    }
    settleExponent();
    typing_.forgetPendingLetters();
    const auto separator = typing_.keyForNamed(NamedKey::Space);
    holdingDisplay_ = true;
    for (const QChar character : reading.typed) {
        // A line break, blank or tab separates expressions, as → does.
        if ((character == u'\n' || character == u' ' || character == u'\t') && separator) {
            typing_.forgetPendingLetters();
            pressKey(*separator);
            continue;
        }
        typeCharacters(QString(character));
    }
    typing_.forgetPendingLetters();
    holdingDisplay_ = false;
    setDisplay(display_);
    showMessages(std::exchange(heldMessages_, {}));
}

void JsqWindow::showDisplayMenu(const QPoint& position)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("displayMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("复制"), this, &JsqWindow::copyFromDisplay);
    menu->addAction(QStringLiteral("粘贴"), this, &JsqWindow::pasteIntoKeypad);
    menu->addAction(QStringLiteral("精确值"), this, &JsqWindow::showExactValue);
    menu->popup(Label1->mapToGlobal(position));
}

}  // namespace molan::calculator
