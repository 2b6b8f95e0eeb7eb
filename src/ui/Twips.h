#pragma once
// Positions and sizes are kept in twips (1/1440 inch) as the layouts are
// written; the screen gets device-independent pixels at 15 twips each.

#include <QRect>
#include <QSize>

#include <cmath>

namespace molan::ui {

inline constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace molan::ui
