#pragma once
// The picture the fourth-degree frame's 求根 button shows: a worked example of
// a fourth-degree equation with four complex roots, drawn in code.

#include <QImage>

namespace molan::equations {

inline constexpr int kQuarticPictureWidth = 602;
inline constexpr int kQuarticPictureHeight = 620;

QImage drawQuarticExample();

}  // namespace molan::equations
