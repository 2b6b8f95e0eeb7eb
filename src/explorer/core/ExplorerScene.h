#pragma once
// What the explorer shows for its rows and its view: each row's 读作 line,
// its curve, and the key points of the shown function rows, nearest the
// view's centre first.
//
// A row is read once per text (formula/FormulaRow.h) into one of five kinds:
//   function y = f(x)       polylines broken at undefined stretches, poles and jumps
//   parametric x(t), y(t)   polylines sampled adaptively over t 从 … t 到
//   polar r(θ)              the same over θ 从 … θ 到
//   equation, inequality    pixels of the view, proven by interval arithmetic
// Every view change re-draws the shown rows; an equation whose picture is
// not finished within the first budget is refined by refine() afterwards.

#include "ExplorerView.h"
#include "KeyPoint.h"
#include "formula/CurveTrace.h"
#include "formula/FormulaRow.h"
#include "formula/Parameters.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace molan::explorer {

inline constexpr int kMaxRows = 8;

class ImplicitPlot;
struct CrossingRow;

// The default parameter range of a parametric or polar row, as typed.
inline const QString kRangeFrom = QStringLiteral("0");
inline const QString kRangeTo = QStringLiteral("2π");

struct SceneRow {
    QString typed;
    QString readingLine;  // "读作 …" with what the view shows of it, or why it cannot be read; empty for an empty box
    bool readable = false;
    bool shown = true;
    formula::RowKind kind = formula::RowKind::Function;
    bool strict = false;  // an inequality with < or >: its boundary is dashed
    QString rangeFrom = kRangeFrom;  // t or θ, parametric and polar rows
    QString rangeTo = kRangeTo;
    std::vector<formula::CurvePolyline> curve;    // function, parametric and polar rows
    std::shared_ptr<const ImplicitPlot> picture;  // equations and inequalities
    QString conicLine;  // an equation of the second degree: "椭圆：a = 2，…"; empty otherwise
    std::vector<char16_t> parameters;  // the letters it reads as parameters (none when it has too many)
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
    // The t or θ range of a parametric or polar row, as typed ("0", "2π").
    void setRange(int row, const QString& from, const QString& to);
    // The values of the parameters, for the rows read now and later. True
    // when a row that can be drawn uses a letter whose value changed: then
    // update() draws it again.
    bool setParameterValues(const formula::ParameterValues& values);
    // The letters any row uses, in the order of formula/Parameters.h.
    std::vector<char16_t> parameters() const;
    // Curves and key points for the view.
    void update(const ExplorerView& view);
    // More work on pictures not finished by update(); true while some remain unfinished.
    bool refine();
    bool refining() const;

    const std::vector<SceneRow>& rows() const { return rows_; }
    const std::vector<KeyPoint>& keyPoints() const { return keyPoints_; }
    // Beside keyPoints(), index for index: the exact places of polynomial rows' points.
    const std::vector<ExactPlace>& exactPlaces() const { return exactPlaces_; }
    // Key points bracketed but not refined, in a view too crowded with them.
    int keyPointsNotFound() const { return keyPointsNotFound_; }

private:
    struct Compiled;
    void read(std::size_t index);
    void drawRow(std::size_t index, const ExplorerView& view);
    void noteWhatTheViewShows(std::size_t index);
    std::vector<CrossingRow> crossingRows();
    void advancePictures(std::int64_t perRow, std::int64_t shared);

    std::vector<SceneRow> rows_;
    std::vector<std::unique_ptr<Compiled>> compiled_;
    void addConicPoints(const ViewRect& view);
    void placeConicPoints();

    void applyParameters(std::size_t index);

    formula::ParameterValues parameterValues_;
    std::vector<KeyPoint> keyPoints_;
    std::vector<ExactPlace> exactPlaces_;
    int keyPointsNotFound_ = 0;
};

}  // namespace molan::explorer
