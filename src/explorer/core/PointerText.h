#pragma once
// The point under the pointer, rounded to what one pixel resolves.
//
//   pointerText(1.23456, -0.5, 0.02, 0.02) -> "(1.23, −0.5)"
//   pointerText(1e-13, 2, 1e-12, 1e-12)    -> "(0, 2)"

#include <QString>

namespace molan::explorer {

// Rounded to the power of ten at or below one pixel's worth.
double pixelRounded(double value, double perPixel);

QString pointerText(double x, double y, double xPerPixel, double yPerPixel);

}  // namespace molan::explorer
