// The log's clear key and font-size bar, the picture and Label6.

#include "HlsWindow.h"

#include "ui/Announce.h"
#include "ui/Controls.h"
#include "ui/WindowScale.h"

#include "base/NumberText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace molan::equations {

void HlsWindow::Form_Load()
{
    log_.clear();
    Text4->clear();
    state_.problemNo = 0;
    Command8->setEnabled(false);
    Picture1->hide();
    // The window opens ready for the first coefficient: typing replaces the 1
    // it holds instead of making it 12.
    if (auto* first = findChild<QLineEdit*>(QStringLiteral("Text1"))) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void HlsWindow::appendToLog(const QString& text)
{
    log_ += text;
    // Only the new lines go into the box: a long log is not laid out again.
    const QString added = ui::withLineFeeds(text);
    const int shownBefore = Text4->document()->characterCount() - 1;
    QTextCursor end(Text4->document());
    end.movePosition(QTextCursor::End);
    end.insertText(added);
    ui::announceInsertedText(Text4, shownBefore, added);
    // Show the newest lines rather than the top of the log.
    Text4->moveCursor(QTextCursor::End);
    Text4->ensureCursorVisible();
}

void HlsWindow::Command4_Click()
{
    log_.clear();
    Text4->clear();
}

void HlsWindow::HScroll1_Change(int value)
{
    QFont font = Text4->font();
    // In a window drawn smaller for a small screen the log's text is too.
    font.setPointSizeF(value * ui::windowScale(Text4));
    Text4->setFont(font);
}

void HlsWindow::Command5_Click()
{
    Picture1->show();
    Picture1->raise();
    // Esc, Enter or Space close it again, so it takes the keys.
    Picture1->setFocus(Qt::OtherFocusReason);
}

void HlsWindow::Picture1_Click() { closeQuarticPicture(); }

void HlsWindow::closeQuarticPicture()
{
    if (Picture1->isHidden()) {
        return;
    }
    const bool hadFocus = Picture1->hasFocus() || focusWidget() == Picture1;
    Picture1->hide();
    if (hadFocus) {
        Command5->setFocus(Qt::OtherFocusReason);
    }
}

bool HlsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Picture1_Click();
            return true;
        default:
            break;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void HlsWindow::Label6_Click()
{
    // Without a number, or with a negative one (no real fractional power), the
    // caption stays as it is.
    const std::optional<double> number = parseNumberStrict(Label6->text());
    if (!number || *number < 0.0) {
        return;
    }
    Label6->setText(formatNumber(std::pow(*number, 1.0 / 3.0)));
}

}  // namespace molan::equations
