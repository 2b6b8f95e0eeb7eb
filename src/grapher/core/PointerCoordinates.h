#pragma once
// The point of the frame under the pointer, as the canvas shows it beside the
// pointer: x and y rounded to the power of ten that one pixel resolves.
//
//   units 1 and 1, canvas twips (3300, 2500)  -> "(0, 0)"
//   units 1 and 1, one pixel right and up     -> "(0.04, 0.04)"   (a pixel is 0.0375)
//   units 15 and 1668, twips (6000, 900)      -> "(101.3, 6670)"   (pixels of 0.5625 and 62.55)

#include <QString>

namespace molan::grapher {

// twipsX, twipsY: a canvas position (from the drawing area's top-left
// corner, y down); xUnit, yUnit: the frame's units per cell.
QString pointerCoordinatesText(double twipsX, double twipsY, double xUnit, double yUnit);

}  // namespace molan::grapher
