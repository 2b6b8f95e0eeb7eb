/*
 * Builds a top-level window whose fixed size is converted from twips by ui::twipsSize, fills it
 * with one background colour, and lets Qt delete it once a close is accepted; closeEvent accepts
 * every close, then runs the handler given to setCloseHandler, if one is set.
 */
#include "ToolWindow.h"

#include "Twips.h"

#include <QCloseEvent>
#include <QPalette>

namespace molan {

ToolWindow::ToolWindow(const QString& objectName, const QString& caption, int clientWidthTwips,
                       int clientHeightTwips, const QColor& background)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ui::twipsSize(clientWidthTwips, clientHeightTwips));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, background);
    setPalette(windowPalette);
    setAutoFillBackground(true);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closeHandler_) {
        // Moved out first: the handler may end the program and delete us.
        auto handler = std::move(closeHandler_);
        handler();
    }
}

}  // namespace molan
