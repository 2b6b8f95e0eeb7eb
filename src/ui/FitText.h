#pragma once
// Fonts that make a label's one line of text fit its fixed box. The fallback
// CJK fonts are wider than the fonts the layout was drawn for, so a long
// number or a large symbol could otherwise lose its edges.

class QLabel;

namespace molan::ui {

// Gives the label the largest point size, from `points` down in half-point
// steps to a legible minimum, at which its unwrapped text's ink lies inside
// the label. Call it again whenever the text changes.
void fitFontToLabel(QLabel* label, double points);

// The label property that keeps the `points` of the last fit, so that a
// window drawn smaller can fit the label again from its scaled size.
inline constexpr const char* kFittedPointsProperty = "molanFittedPoints";

}  // namespace molan::ui
