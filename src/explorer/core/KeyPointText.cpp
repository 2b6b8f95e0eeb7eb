/*
 * Turns key points into the text lines of the list. Each line names the point's row as "y" with a
 * subscript counted from one, adds the other row for an intersection, then the kind's label. After
 * that comes an asymptote's x, or the point as decimals, with an exact place put first when one is
 * given. nearestCentreFirst orders the points, and keyPointLines writes the first
 * kMaxListedKeyPoints of them plus one line counting the rest and the brackets that were not
 * refined.
 */
#include "KeyPointText.h"

#include "formula/ScriptDigits.h"
#include "formula/ValueText.h"

#include <algorithm>
#include <cmath>

namespace molan::explorer {
namespace {

using formula::valueText;

QString kindName(KeyPointKind kind)
{
    switch (kind) {
    case KeyPointKind::Zero: return QStringLiteral("零点");
    case KeyPointKind::Maximum: return QStringLiteral("极大值");
    case KeyPointKind::Minimum: return QStringLiteral("极小值");
    case KeyPointKind::YIntercept: return QStringLiteral("与y轴交点");
    case KeyPointKind::Intersection: return QStringLiteral("交点");
    case KeyPointKind::Asymptote: return QStringLiteral("渐近线");
    case KeyPointKind::Centre: return QStringLiteral("中心");
    case KeyPointKind::Focus: return QStringLiteral("焦点");
    case KeyPointKind::Vertex: return QStringLiteral("顶点");
    }
    // Reached only for a value outside the listed kinds, which gets an empty label.
    return {};
}

// Offsets are divided by the view's width and height. With x −10..10, y −5..5 and the point (5,
// 2.5): dx = 5/20 = 0.25, dy = 2.5/10 = 0.25, d ≈ 0.354. A non-finite result, such as from a
// zero-sized view, becomes HUGE_VAL and sorts last.
double distanceFromCentre(const KeyPoint& p, const ViewRect& v)
{
    const double dx = (p.x - (v.xMin + v.xMax) / 2.0) / (v.xMax - v.xMin);
    const double dy = p.kind == KeyPointKind::Asymptote ? 0.0 : (p.y - (v.yMin + v.yMax) / 2.0) / (v.yMax - v.yMin);
    const double d = std::hypot(dx, dy);
    return std::isfinite(d) ? d : HUGE_VAL;
}

}  // namespace

QString rowName(int row)
{
    // Rows are zero-based, so row 0 is written y₁.
    return QStringLiteral("y") + formula::subscriptDigits(QString::number(row + 1));
}

QString keyPointText(const KeyPoint& point, const ExactPlace& exactPlace)
{
    QString who = rowName(point.row);
    if (point.kind == KeyPointKind::Intersection) {
        who += u' ' + rowName(point.otherRow);
    }
    const QString what = who + u' ' + kindName(point.kind);
    if (point.kind == KeyPointKind::Asymptote) {
        return what + QStringLiteral(" x = ") + valueText(point.x);
    }
    const QString decimals = QStringLiteral("(") + valueText(point.x) + QStringLiteral(", ") + valueText(point.y) + u')';
    if (exactPlace.x.isEmpty()) {
        return what + u' ' + decimals;
    }
    // The exact place first; the decimals after it unless they say the same.
    const QString exact = u'(' + exactPlace.x + QStringLiteral(", ") + exactPlace.y + u')';
    return what + u' ' + exact + (exact == decimals ? QString() : QStringLiteral(" ≈ ") + decimals);
}

std::vector<KeyPoint> nearestCentreFirst(std::vector<KeyPoint> points, const ViewRect& view)
{
    // The sort is stable, so points at equal distances keep the order they arrived in.
    std::stable_sort(points.begin(), points.end(), [&view](const KeyPoint& a, const KeyPoint& b) {
        return distanceFromCentre(a, view) < distanceFromCentre(b, view);
    });
    return points;
}

QString leftOutText(int count) { return QStringLiteral("另有 %1 个关键点未列出（放大可看到）").arg(count); }

QStringList keyPointLines(const std::vector<KeyPoint>& points, int notFound, const std::vector<ExactPlace>& places)
{
    QStringList lines;
    const int listed = std::min(static_cast<int>(points.size()), kMaxListedKeyPoints);
    for (int i = 0; i < listed; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Past the end of places, an empty ExactPlace leaves that point in decimals only.
        lines << keyPointText(points[at], at < places.size() ? places[at] : ExactPlace{});
    }
    // Points past the limit plus notFound, with a negative notFound counted as 0. For example, 60
    // points and notFound 3 give 10 + 3 = 13.
    const int leftOut = static_cast<int>(points.size()) - listed + std::max(notFound, 0);
    if (leftOut > 0) {
        lines << leftOutText(leftOut);
    }
    return lines;
}

}  // namespace molan::explorer
