/*
 * Rounds pointer coordinates to what one pixel resolves and formats them as a point.
 */
#include "PointerText.h"

#include "formula/ValueText.h"

#include <cmath>

namespace molan::explorer {

double pixelRounded(double value, double perPixel)
{
    if (!std::isfinite(value) || !(perPixel > 0.0) || !std::isfinite(perPixel)) {
        return value;
    }
    // Uses the largest power of ten at or below perPixel. For perPixel 0.02 that is 0.01, so
    // 1.23456 becomes 123 steps, or 1.23.
    const double power = std::pow(10.0, std::floor(std::log10(perPixel)));
    const double steps = std::round(value / power);
    const double rounded = steps * power;
    // The raw value is kept when the product is not finite or the steps reach 1e15.
    return std::isfinite(rounded) && std::abs(steps) < 1e15 ? rounded : value;
}

QString pointerText(double x, double y, double xPerPixel, double yPerPixel)
{
    return u'(' + formula::valueText(pixelRounded(x, xPerPixel)) + QStringLiteral(", ") +
           formula::valueText(pixelRounded(y, yPerPixel)) + u')';
}

}  // namespace molan::explorer
