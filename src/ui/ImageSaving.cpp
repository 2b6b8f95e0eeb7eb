/*
 * Adds ".png" to a chosen path unless its suffix is one of the given ones, and shows the shared
 * warning when an image file was not written.
 */
#include "ImageSaving.h"

#include <QFileInfo>

namespace molan::ui {

QString withImageSuffix(const QString& path, const QStringList& suffixes)
{
    // With "jpg" listed, "photo.JPG" stays as it is, while "plot" becomes "plot.png".
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive) ? path : path + QStringLiteral(".png");
}

void reportImageNotSaved(Dialogs& dialogs, const QString& path)
{
    dialogs.showMessage(QStringLiteral("无法保存图像：") + path, MessageStyle::Warning, kSaveImageTitle);
}

}  // namespace molan::ui
