#pragma once
// What the explorer shows for its rows and its view: each row's 读作 line,
// its curve as polylines broken at undefined stretches, poles and jumps, and
// the key points of the shown rows, nearest the view's centre first.
//
// A row is compiled once per text; every view change re-samples the shown
// rows (two samples a pixel column, bisected near steep stretches) and
// searches the key points on a grid of one sample a column.

#include "ExplorerView.h"
#include "KeyPoint.h"
#include "formula/CurveTrace.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace molan::explorer {

inline constexpr int kMaxRows = 8;

struct SceneRow {
    QString typed;
    QString readingLine;  // "读作 y = …", or why it cannot be read; empty for an empty box
    bool readable = false;
    bool shown = true;
    std::vector<formula::CurvePolyline> curve;
};

class ExplorerScene {
public:
    ExplorerScene();
    ~ExplorerScene();
    ExplorerScene(const ExplorerScene&) = delete;
    ExplorerScene& operator=(const ExplorerScene&) = delete;

    // Rows beyond kMaxRows are ignored. Texts unchanged since the last call keep their compilation.
    void setRows(const std::vector<QString>& typed);
    void setShown(int row, bool shown);
    // Curves and key points for the view.
    void update(const ExplorerView& view);

    const std::vector<SceneRow>& rows() const { return rows_; }
    const std::vector<KeyPoint>& keyPoints() const { return keyPoints_; }
    // Beside keyPoints(), index for index: the exact places of polynomial rows' points.
    const std::vector<ExactPlace>& exactPlaces() const { return exactPlaces_; }
    // Key points bracketed but not refined, in a view too crowded with them.
    int keyPointsNotFound() const { return keyPointsNotFound_; }

private:
    struct Compiled;
    std::vector<SceneRow> rows_;
    std::vector<std::unique_ptr<Compiled>> compiled_;
    std::vector<KeyPoint> keyPoints_;
    std::vector<ExactPlace> exactPlaces_;
    int keyPointsNotFound_ = 0;
};

}  // namespace molan::explorer
