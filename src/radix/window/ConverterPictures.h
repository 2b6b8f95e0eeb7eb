#pragma once
// The converter window's two pictures, drawn in code: an ink-wash landscape of
// misty hills beside the boxes, and a labelled sketch of this converter.

#include <QPixmap>
#include <QSize>

namespace molan::radix {

QPixmap drawInkLandscape(QSize size);

QPixmap drawConverterSketch(QSize size);

}  // namespace molan::radix
