#include "PointerCoordinates.h"

#include "CoordinateFrame.h"

#include "base/NumberText.h"

#include <cmath>

namespace molan::grapher {
namespace {

// The value to the largest power of ten not above what one pixel is worth.
QString resolved(double value, double perPixel)
{
    const double step = std::pow(10.0, std::floor(std::log10(perPixel)));
    if (!std::isfinite(value) || !(step > 0.0) || !std::isfinite(step)) {
        return formatNumber(0.0);
    }
    return formatNumber(std::round(value / step) * step + 0.0);  // + 0.0: no "-0"
}

}  // namespace

QString pointerCoordinatesText(double twipsX, double twipsY, double xUnit, double yUnit)
{
    const double x = (twipsX - kOriginX) / kCellTwips * xUnit;
    const double y = (kOriginY - twipsY) / kCellTwips * yUnit;
    return QStringLiteral("(%1, %2)")
        .arg(resolved(x, xUnit * kCanvasTwipsPerPixel / kCellTwips),
             resolved(y, yUnit * kCanvasTwipsPerPixel / kCellTwips));
}

}  // namespace molan::grapher
