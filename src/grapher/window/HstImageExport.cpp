// The canvas's context menu: save the drawing as a PNG file or copy it.

#include "HstWindow.h"

#include "base/Dialogs.h"
#include "ui/Canvas.h"
#include "ui/ImageSaving.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace molan::grapher {
namespace {

const QString kSuggestedName = QStringLiteral("函数图像.png");
const QString kPngFilter = QStringLiteral("PNG 图像 (*.png)");

}  // namespace

// The actions are parented to the canvas. ActionsContextMenu makes a right-click on it list them
// in the order they were added.
void HstWindow::buildCanvasMenu()
{
    auto* save = new QAction(QStringLiteral("保存图像…"), Picture1);
    save->setObjectName(QStringLiteral("saveImage"));
    connect(save, &QAction::triggered, this, &HstWindow::saveImage_Click);
    auto* copy = new QAction(QStringLiteral("复制图像"), Picture1);
    copy->setObjectName(QStringLiteral("copyImage"));
    connect(copy, &QAction::triggered, this, &HstWindow::copyImage_Click);
    Picture1->addAction(save);
    Picture1->addAction(copy);
    Picture1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void HstWindow::saveImage_Click()
{
    const QString chosen = dialogs_.askSavePath(ui::kSaveImageTitle, kSuggestedName, kPngFilter);
    // An empty path from the save dialog ends the handler without saving or reporting anything.
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = ui::withImageSuffix(chosen, {QStringLiteral("png")});
    // The canvas's image is written as PNG. A false return from save is reported with the path
    // that was tried.
    if (!Picture1->image().save(path, "PNG")) {
        ui::reportImageNotSaved(dialogs_, path);
    }
}

// Copies the canvas's current image to the clipboard.
void HstWindow::copyImage_Click() { QGuiApplication::clipboard()->setImage(Picture1->image()); }

}  // namespace molan::grapher
