/*
 * Implements the Dialogs interface with modal Qt dialogs parented to the active window, each
 * blocking until the user answers it.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace molan::ui {

void QtDialogs::showMessage(const QString& text, MessageStyle style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Plain text, so a path or message containing angle brackets is shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (style) {
    case MessageStyle::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageStyle::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageStyle::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    box.exec();
}

QString QtDialogs::askText(const QString& prompt, const QString& title)
{
    // Cancel and an empty answer both come back as an empty string; askTextOrCancel tells them
    // apart.
    return askTextOrCancel(prompt, title).value_or(QString());
}

std::optional<QString> QtDialogs::askTextOrCancel(const QString& prompt, const QString& title)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, QString(), &accepted);
    if (!accepted) {
        return std::nullopt;
    }
    return text;
}

QString QtDialogs::askSavePath(const QString& title, const QString& suggestedName, const QString& filter)
{
    // The suggested name starts in the home directory, and cancelling gives an empty string.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QDir::home().filePath(suggestedName),
                                        filter);
}

}  // namespace molan::ui
