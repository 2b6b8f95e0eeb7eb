#pragma once
// Windows too tall or wide for the screen are drawn uniformly smaller: every
// control keeps its place relative to the others, and fonts shrink with the
// boxes, so text that fitted still fits.
//
//   fitFactor(450 × 773 pixels, 1366 × 768 screen) -> (768 - 40) / 773 ≈ 0.94
//   fitFactor(450 × 773 pixels, 1920 × 1080 screen) -> 1

#include <QSize>

class QWidget;

namespace molan::ui {

// Room a window manager takes around a client area: the title bar and borders.
inline constexpr QSize kWindowFrameAllowance{16, 40};
// Smaller than this, text would no longer be legible; the window is cut instead.
inline constexpr double kSmallestScale = 0.5;

// How much smaller a client area is drawn so that it and its frame fit the
// room the screen leaves for windows; 1 when it fits as it is.
double fitFactor(QSize client, QSize room);

// Draws the window and every control in it smaller by the factor: places,
// sizes, fonts, and pictures stretched to their new boxes. Call it once,
// after the controls are built and before the window is first shown.
void scaleWindow(QWidget* window, double factor);

// The factor the widget's window was drawn at; 1 when it was not scaled.
double windowScale(const QWidget* widget);

}  // namespace molan::ui
