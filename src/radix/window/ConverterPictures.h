#pragma once
// The converter window's two pictures, drawn in code: an ink-wash landscape of
// misty hills for Picture1, and a labelled sketch of this converter for Picture2.

#include <QPixmap>
#include <QSize>

namespace molan::radix {

QPixmap drawInkLandscape(QSize size);

QPixmap drawConverterSketch(QSize size);

}  // namespace molan::radix
