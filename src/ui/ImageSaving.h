#pragma once
// What the grapher and the explorer share when a picture is saved: the
// dialog's title, the suffix added to a bare name, and the warning when the
// file could not be written.

#include "base/Dialogs.h"

#include <QString>
#include <QStringList>

namespace molan::ui {

inline const QString kSaveImageTitle = QStringLiteral("保存图像");

// The chosen path as it is when it ends in one of the suffixes (any case),
// otherwise with ".png" added.
QString withImageSuffix(const QString& path, const QStringList& suffixes);

void reportImageNotSaved(Dialogs& dialogs, const QString& path);

}  // namespace molan::ui
