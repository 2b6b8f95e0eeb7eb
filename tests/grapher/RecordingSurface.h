/*
 * A GraphSurface that records every line and circle drawn, together with the draw width in effect
 * at the time, the last tick labels shown and a count of clears. clearCanvas empties the recorded
 * lines and circles, so afterwards they hold only what was drawn since the clear. The width
 * persists across draws until setDrawWidth changes it.
 */
#pragma once
// A drawing surface that keeps everything a plot does to it.

#include "grapher/core/GraphSurface.h"

#include <cmath>
#include <optional>
#include <vector>

namespace molan::grapher::test {

struct RecordedLine {
    float x1;
    float y1;
    float x2;
    float y2;
    std::optional<Rgb> colour;
    int width;

    // Lets tests check that no infinity or NaN reached the surface.
    bool finite() const { return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2); }
};

struct RecordedCircle {
    float x;
    float y;
    float radius;
    Rgb colour;
    int width;
};

class RecordingSurface final : public GraphSurface {
public:
    void clearCanvas() override
    {
        ++clears;
        lines.clear();
        circles.clear();
    }
    void setDrawWidth(int pixels) override { width = pixels; }
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour, width});
    }
    void drawCircle(float x, float y, float radius, Rgb colour) override
    {
        circles.push_back({x, y, radius, colour, width});
    }
    void showTickLabels(const TickLabels& shown) override { labels = shown; }

    // Lines drawn in the colour, in drawing order.
    std::vector<RecordedLine> linesIn(Rgb colour) const
    {
        std::vector<RecordedLine> found;
        for (const RecordedLine& line : lines) {
            // A line with no colour never matches, because an empty optional compares unequal to
            // any Rgb.
            if (line.colour == colour) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::vector<RecordedLine> lines;
    std::vector<RecordedCircle> circles;
    std::optional<TickLabels> labels;
    int width = 1;
    int clears = 0;
};

}  // namespace molan::grapher::test
