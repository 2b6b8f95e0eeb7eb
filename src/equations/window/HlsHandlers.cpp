// The log's clear key and font-size bar, the quartic picture and the cube-root caption.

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

void HlsWindow::startAfresh()
{
    log_.clear();
    logBox_->clear();
    state_.problemNo = 0;
    computeDeterminantButton_->setEnabled(false);
    quarticPicture_->hide();
    // The window opens ready for the first coefficient: typing replaces the 1
    // it holds instead of making it 12.
    auto* first = control<QLineEdit>(Control::QuadraticA);
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

void HlsWindow::appendToLog(const QString& text)
{
    log_ += text;
    // Only the new lines go into the box: a long log is not laid out again.
    const QString added = ui::withLineFeeds(text);
    const int shownBefore = logBox_->document()->characterCount() - 1;
    QTextCursor end(logBox_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(added);
    ui::announceInsertedText(logBox_, shownBefore, added);
    // Show the newest lines rather than the top of the log.
    logBox_->moveCursor(QTextCursor::End);
    logBox_->ensureCursorVisible();
}

void HlsWindow::clearLog()
{
    log_.clear();
    logBox_->clear();
}

void HlsWindow::setLogFontSize(int value)
{
    QFont font = logBox_->font();
    // In a window drawn smaller for a small screen the log's text is too.
    font.setPointSizeF(value * ui::windowScale(logBox_));
    logBox_->setFont(font);
}

void HlsWindow::showQuarticExample()
{
    quarticPicture_->show();
    quarticPicture_->raise();
    // Esc, Enter or Space close it again, so it takes the keys.
    quarticPicture_->setFocus(Qt::OtherFocusReason);
}

void HlsWindow::closeQuarticPicture()
{
    if (quarticPicture_->isHidden()) {
        return;
    }
    const bool hadFocus = quarticPicture_->hasFocus() || focusWidget() == quarticPicture_;
    quarticPicture_->hide();
    if (hadFocus) {
        quarticExampleButton_->setFocus(Qt::OtherFocusReason);
    }
}

bool HlsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == quarticPicture_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            closeQuarticPicture();
            return true;
        default:
            break;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void HlsWindow::takeCubeRoot()
{
    // Without a number, or with a negative one (no real fractional power), the
    // caption stays as it is.
    const std::optional<double> number = parseNumberStrict(cubeRootLabel_->text());
    if (!number || *number < 0.0) {
        return;
    }
    cubeRootLabel_->setText(formatNumber(std::pow(*number, 1.0 / 3.0)));
}

}  // namespace molan::equations
