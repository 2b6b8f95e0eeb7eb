#pragma once
// Paints the explorer's plot: light grid, axes with tick labels that follow
// the zoom, the curves, dashed asymptotes, key-point dots and the legend.
// The same painting serves the screen, PNG and SVG export and the clipboard.

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/Tangents.h"

#include <QColor>
#include <QPointF>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;

namespace molan::explorer {

struct PlotLook {
    std::vector<QColor> rowColours;  // by row
    bool piTicks = false;
    int highlighted = -1;  // index into the scene's key points
    std::vector<TangentLine> tangents;  // dashed, in their row's colour
};

void paintPlot(QPainter& painter, const ExplorerView& view, const ExplorerScene& scene, const PlotLook& look);

// Where a key point's dot sits on the plot; an asymptote's on the x axis
// (or the nearest edge). Nothing for a point outside the view.
std::optional<QPointF> dotPosition(const ExplorerView& view, const KeyPoint& point);

// The key point whose dot is within reach of pixel, nearest first; -1 for none.
int keyPointNear(const ExplorerView& view, const std::vector<KeyPoint>& points, QPointF pixel, double reach = 7.0);

}  // namespace molan::explorer
