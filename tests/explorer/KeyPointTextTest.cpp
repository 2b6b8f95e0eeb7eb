// The key-point list: the item texts, nearest the centre first, at most 50.

#include "explorer/core/KeyPointText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molan::explorer {
namespace {

// Each row checks one kind of point. The row index prints as a subscript one higher (row 7 gives
// y₈), and minus signs print as −. 1e-17 prints as 0 and 1.5e12 prints in ×10 form. An
// intersection names both rows from its two indices, and an asymptote prints only its x.
TEST(KeyPointText, ItemsAsTheListWritesThem)
{
    EXPECT_EQ(keyPointText({KeyPointKind::Zero, 0, -1, -std::sqrt(2.0), 0.0}), "y₁ 零点 (−1.414213562, 0)");
    EXPECT_EQ(keyPointText({KeyPointKind::Minimum, 0, -1, 1e-17, -2.0}), "y₁ 极小值 (0, −2)");
    EXPECT_EQ(keyPointText({KeyPointKind::Maximum, 7, -1, 1.5e12, 3.0}), "y₈ 极大值 (1.5×10¹², 3)");
    EXPECT_EQ(keyPointText({KeyPointKind::YIntercept, 0, -1, 0.0, -2.0}), "y₁ 与y轴交点 (0, −2)");
    EXPECT_EQ(keyPointText({KeyPointKind::Intersection, 0, 1, 2.0, 2.0}), "y₁ y₂ 交点 (2, 2)");
    EXPECT_EQ(keyPointText({KeyPointKind::Asymptote, 1, -1, 1.0, 0.0}), "y₂ 渐近线 x = 1");
}

TEST(KeyPointText, NearestTheCentreFirst)
{
    // Spans x 0 to 10 and y −1 to 1, so the centre is (5, 0), the width is 10 and the height is 2;
    // the distances in the comments below are fractions of these.
    const ViewRect view{0.0, 10.0, -1.0, 1.0};
    const std::vector<KeyPoint> ordered = nearestCentreFirst(
        {{KeyPointKind::Zero, 0, -1, 0.5, 0.0}, {KeyPointKind::Asymptote, 1, -1, 6.0, 0.0},
         {KeyPointKind::Maximum, 0, -1, 5.0, 0.6}},
        view);
    ASSERT_EQ(ordered.size(), 3U);
    EXPECT_EQ(ordered[0].kind, KeyPointKind::Asymptote);  // 0.1 widths away
    EXPECT_EQ(ordered[1].kind, KeyPointKind::Maximum);    // 0.3 heights away
    EXPECT_EQ(ordered[2].kind, KeyPointKind::Zero);       // 0.45 widths away
}

TEST(KeyPointText, AtMostFiftyAndSaysHowManyWereLeftOut)
{
    // 53 identical points: the first 50 are listed, then one line counts the 53 − 50 = 3 left out.
    std::vector<KeyPoint> points(53, KeyPoint{KeyPointKind::Zero, 2, -1, 1.0, 0.0});
    const QStringList lines = keyPointLines(points);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[49], "y₃ 零点 (1, 0)");
    EXPECT_EQ(lines[50], "另有 3 个关键点未列出（放大可看到）");
    // Exactly 50 points gives no counting line.
    EXPECT_EQ(keyPointLines(std::vector<KeyPoint>(50, points[0])).size(), 50);
    // Points bracketed but not refined count as left out.
    EXPECT_EQ(keyPointLines(std::vector<KeyPoint>(2, points[0]), 7).last(), "另有 7 个关键点未列出（放大可看到）");
}

}  // namespace
}  // namespace molan::explorer
