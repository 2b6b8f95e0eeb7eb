#pragma once
// Key points as the list shows them, nearest the middle of the view first.
//
//   rowName(0)                          -> "y₁"
//   keyPointText({Zero, 0, -1, −√2, 0}) -> "y₁ 零点 (−1.414213562, 0)"
//   keyPointText({Intersection, 0, 1, 2, 2}) -> "y₁ y₂ 交点 (2, 2)"
//   keyPointText({Asymptote, 1, -1, 1, 0})   -> "y₂ 渐近线 x = 1"

#include "ExplorerView.h"
#include "KeyPoint.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace molan::explorer {

inline constexpr int kMaxListedKeyPoints = 50;

QString rowName(int row);
// With an exact place, it comes first and the decimals after it:
// "y₁ 零点 (−√2, 0) ≈ (−1.414213562, 0)"; a point whose decimals say the same,
// "y₁ 极小值 (1, −2)", is written once.
QString keyPointText(const KeyPoint& point, const ExactPlace& exactPlace = {});

// Sorted by distance from the view's centre, measured in view widths and
// heights so that neither axis outweighs the other; an asymptote counts at
// the centre's height.
std::vector<KeyPoint> nearestCentreFirst(std::vector<KeyPoint> points, const ViewRect& view);

// The texts of the first kMaxListedKeyPoints of points (already in order),
// then, when some were left out, a line saying how many; notFound counts
// points bracketed but not refined, which are left out too.
// places: the exact places beside points, index for index (may be shorter).
QStringList keyPointLines(const std::vector<KeyPoint>& points, int notFound = 0,
                         const std::vector<ExactPlace>& places = {});
QString leftOutText(int count);

}  // namespace molan::explorer
