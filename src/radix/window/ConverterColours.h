#pragma once
// The converter window's colours, shared by its layout and its own sketch.

#include <QColor>

namespace molan::radix {

inline const QColor kWindowBlue(128, 128, 255);
inline const QColor kBoxGreen(0, 255, 0);
inline const QColor kFrameFace(240, 240, 240);

}  // namespace molan::radix
