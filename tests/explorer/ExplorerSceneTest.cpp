// The explorer's scene without a window: rows of every kind read, drawn and
// described for a view.

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/ImplicitPlot.h"
#include "explorer/core/KeyPointText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace molan::explorer {
namespace {

// A scene with no window and a 1000 × 700 view at its home position.
class Scene : public ::testing::Test {
protected:
    // Shows one row and returns a reference to it, which setRows replaces on the next call.
    const SceneRow& show(const QString& typed)
    {
        scene.setRows({typed});
        scene.update(view);
        // refine is called until it returns false; the loop body is deliberately empty.
        while (scene.refine()) {
        }
        return scene.rows()[0];
    }

    // Counts the row's picture pixels of one kind, so picture must be non-null.
    int pixelsOf(const SceneRow& row, PixelKind kind) const
    {
        int count = 0;
        for (int y = 0; y < row.picture->height(); ++y) {
            for (int x = 0; x < row.picture->width(); ++x) {
                count += row.picture->at(x, y) == kind ? 1 : 0;
            }
        }
        return count;
    }

    ExplorerScene scene;
    ExplorerView view{1000, 700};
};

TEST_F(Scene, ACircleIsReadDrawnAndAnalysed)
{
    const SceneRow& row = show(QStringLiteral("x^2+y^2=4"));
    EXPECT_EQ(row.kind, formula::RowKind::Equation);
    EXPECT_EQ(row.readingLine, QStringLiteral("读作 x² + y² = 4"));
    EXPECT_EQ(row.conicLine, QStringLiteral("圆：圆心 (0, 0)，半径 r = 2"));
    ASSERT_NE(row.picture, nullptr);
    // Home shows 50 pixels a unit: the ring of radius 100 pixels has about 2π·100 of them.
    EXPECT_GT(pixelsOf(row, PixelKind::Curve), 550);
    EXPECT_LT(pixelsOf(row, PixelKind::Curve), 1400);
    // Lines for row 0's key points, with exact places where they are known.
    QStringList listed = keyPointLines(scene.keyPoints(), 0, scene.exactPlaces());
    EXPECT_TRUE(listed.contains(QStringLiteral("y₁ 中心 (0, 0)"))) << listed.join(u'|').toStdString();
}

TEST_F(Scene, AnEllipsesFociAreListedExactly)
{
    show(QStringLiteral("x^2/4+y^2/3=1"));
    const QStringList listed = keyPointLines(scene.keyPoints(), 0, scene.exactPlaces());
    // a² = 4 and b² = 3 give c² = 1, so the foci are (±1, 0) and the vertices on y are (0, ±√3).
    EXPECT_TRUE(listed.contains(QStringLiteral("y₁ 焦点 (1, 0)"))) << listed.join(u'|').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("y₁ 顶点 (0, \u2212√3) ≈ (0, \u22121.732050808)")));
}

TEST_F(Scene, ARegionIsShadedAndItsBoundaryDashedWhenStrict)
{
    const SceneRow& row = show(QStringLiteral("y>x^2"));
    EXPECT_EQ(row.kind, formula::RowKind::Inequality);
    // strict is set for > (and not for ≥), so the boundary is dashed.
    EXPECT_TRUE(row.strict);
    EXPECT_GT(pixelsOf(row, PixelKind::Inside), 1000);
    // (0, 5) lies above the parabola, (3, 1) below it; Home is 50 pixels a unit about the middle.
    EXPECT_EQ(row.picture->at(500, 350 - 250), PixelKind::Inside);
    EXPECT_EQ(row.picture->at(500 + 150, 350 - 50), PixelKind::Empty);
}

TEST_F(Scene, ViewsWithNothingOrEverythingSaySo)
{
    // No point satisfies x² + y² = −1, while every point satisfies x² + y² ≥ −1.
    EXPECT_EQ(show(QStringLiteral("x^2+y^2=-1")).readingLine, QStringLiteral("读作 x² + y² = −1（在当前范围内没有图像）"));
    EXPECT_EQ(show(QStringLiteral("x^2+y^2>=-1")).readingLine, QStringLiteral("读作 x² + y² ≥ −1（恒成立）"));
    // Intervals cannot prove these; exact algebra does, and the whole view is shaded.
    for (const char16_t* everywhere : {u"x^2-2x*y+y^2>=0", u"(x+y)^2=x^2+2x*y+y^2"}) {
        const SceneRow& row = show(QString::fromUtf16(everywhere));
        EXPECT_TRUE(row.readingLine.endsWith(QStringLiteral("（恒成立）"))) << row.readingLine.toStdString();
        // 1000 × 700 = 700 000: every pixel of the view is shaded.
        EXPECT_EQ(pixelsOf(row, PixelKind::Inside), 1000 * 700);
    }
}

TEST_F(Scene, ParametricAndPolarRowsFollowTheirRanges)
{
    const SceneRow& cardioid = show(QStringLiteral("r=1+cos(θ)"));
    EXPECT_EQ(cardioid.kind, formula::RowKind::Polar);
    EXPECT_FALSE(cardioid.curve.empty());
    scene.setRows({QStringLiteral("x=t-sin(t), y=1-cos(t)")});
    // Range ends are typed text, as in the window; "4π" is read from the string.
    scene.setRange(0, QStringLiteral("0"), QStringLiteral("4π"));
    scene.update(view);
    const SceneRow& cycloid = scene.rows()[0];
    EXPECT_EQ(cycloid.readingLine, QStringLiteral("读作 x = t − sin t，y = 1 − cos t，0 ≤ t ≤ 4π"));
    double furthest = 0.0;
    for (const auto& line : cycloid.curve) {
        for (const auto& point : line) {
            furthest = std::max(furthest, point.x);
        }
    }
    // x = t − sin t reaches 4π ≈ 12.566 at t = 4π; the tolerance is 0.05.
    EXPECT_NEAR(furthest, 4 * 3.141592653589793, 0.05);
    scene.setRange(0, QStringLiteral("2"), QStringLiteral("1"));
    scene.update(view);
    // A start of 2 above an end of 1 makes the row undrawable, and it is shown with no curve.
    EXPECT_EQ(scene.rows()[0].readingLine, QStringLiteral("还不能画：t 从 必须小于 t 到"));
    EXPECT_TRUE(scene.rows()[0].curve.empty());
}

TEST_F(Scene, FunctionRowsStayAsTheyWere)
{
    const SceneRow& row = show(QStringLiteral("x^2-2"));
    EXPECT_EQ(row.kind, formula::RowKind::Function);
    EXPECT_EQ(row.readingLine, QStringLiteral("读作 y = x² − 2"));
    // A function row has no pixel picture and is drawn only as a curve.
    EXPECT_EQ(row.picture, nullptr);
    EXPECT_FALSE(row.curve.empty());
}

// The two typed rows, and their meeting points sorted by x, then y.
struct MeetingCase {
    const char16_t* first;
    const char16_t* second;
    std::vector<std::pair<double, double>> points;  // worked by hand, by x then y
};

TEST_F(Scene, RowsOfDifferentKindsMeetWhereWorkedByHand)
{
    // h = √0.5 ≈ 0.7071: y = x meets the unit circle at (h, h) and (−h, −h).
    const double h = std::sqrt(0.5);
    const std::vector<MeetingCase> cases = {
        {u"y=x", u"x^2+y^2=2", {{-1, -1}, {1, 1}}},
        {u"x=cos(t), y=sin(t)", u"y=0", {{-1, 0}, {1, 0}}},  // the closed curve's two ends are one point
        {u"y=2", u"x^2+y^2=4", {{0, 2}}},                     // a touching line
        {u"r=1", u"x=1/2", {{0.5, -std::sqrt(0.75)}, {0.5, std::sqrt(0.75)}}},
        {u"x^2+y^2=2", u"x^2-y^2=0", {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}},
        {u"x=t, y=t", u"x=cos(t), y=sin(t)", {{h, h}}},  // 0 ≤ t ≤ 2π: not at (−h, −h)
        {u"y=x^2", u"y>x", {}},                          // a region has no meeting points
        {u"x^2+y^2=4", u"x^2+y^2=4", {}},                // one curve twice meets everywhere
    };
    for (const MeetingCase& c : cases) {
        scene.setRows({QString::fromUtf16(c.first), QString::fromUtf16(c.second)});
        // Only update runs, with no refine, before the intersections are read.
        scene.update(view);
        std::vector<std::pair<double, double>> found;
        for (const KeyPoint& p : scene.keyPoints()) {
            if (p.kind == KeyPointKind::Intersection) {
                // Every intersection must be reported from row 0 toward row 1.
                EXPECT_EQ(p.row, 0);
                EXPECT_EQ(p.otherRow, 1);
                found.emplace_back(p.x, p.y);
            }
        }
        // Sorted so that found points line up with the hand-written list.
        std::sort(found.begin(), found.end());
        const std::string label = QString::fromUtf16(c.first).toStdString() + " & " + QString::fromUtf16(c.second).toStdString();
        // A wrong count stops the test at once, so the index loop below never reads past either
        // list.
        ASSERT_EQ(found.size(), c.points.size()) << label;
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Each coordinate must match the hand-worked value within 10⁻⁹.
            EXPECT_NEAR(found[i].first, c.points[i].first, 1e-9) << label;
            EXPECT_NEAR(found[i].second, c.points[i].second, 1e-9) << label;
        }
    }
}

}  // namespace
}  // namespace molan::explorer
