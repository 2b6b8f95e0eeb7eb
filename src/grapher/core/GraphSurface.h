#pragma once
// What a plot draws on: the canvas operations and the tick labels beside it.
// The window implements it over its controls; tests record into it.

#include <QString>

#include <array>
#include <optional>

namespace molan::grapher {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Texts of the tick labels; index 0 of each row is unused (fx(0) and the y
// axis's "0" never change).
struct TickLabels {
    std::array<QString, 8> x;   // x(1..7), right of the origin
    std::array<QString, 8> fx;  // fx(1..7), left of the origin
    std::array<QString, 7> y;   // y(1..6), above the origin
    std::array<QString, 7> fy;  // fy(1..6), below the origin
    bool operator==(const TickLabels&) const = default;
};

// Positions are canvas twips from the drawing area's top-left corner, y down,
// in single precision; they may be far outside the canvas, or not finite.
class GraphSurface {
public:
    virtual ~GraphSurface() = default;
    virtual void clearCanvas() = 0;
    virtual void setDrawWidth(int pixels) = 0;
    // No colour draws in the default pen colour, black.
    virtual void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) = 0;
    virtual void drawCircle(float centreX, float centreY, float radius, Rgb colour) = 0;
    virtual void showTickLabels(const TickLabels& labels) = 0;
};

}  // namespace molan::grapher
