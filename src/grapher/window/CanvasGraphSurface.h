#pragma once
// The plots' drawing surface over the window's controls: the canvas Picture1
// and the tick labels beside it.

#include "grapher/core/GraphSurface.h"

#include <array>

class QLabel;

namespace molan::ui {
class Canvas;
}

namespace molan::grapher {

struct TickLabelControls {
    std::array<QLabel*, 8> x{};   // x(1..7)
    std::array<QLabel*, 8> fx{};  // fx(1..7); fx(0) never changes
    std::array<QLabel*, 7> y{};   // y(1..6)
    std::array<QLabel*, 7> fy{};  // fy(1..6)
};

class CanvasGraphSurface final : public GraphSurface {
public:
    CanvasGraphSurface(ui::Canvas& canvas, const TickLabelControls& labels) : canvas_(canvas), labels_(labels) {}

    void clearCanvas() override;
    void setDrawWidth(int pixels) override;
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override;
    void drawCircle(float centreX, float centreY, float radius, Rgb colour) override;
    void showTickLabels(const TickLabels& labels) override;

private:
    ui::Canvas& canvas_;
    TickLabelControls labels_;
};

}  // namespace molan::grapher
