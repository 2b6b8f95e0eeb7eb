// The panel 参数 without a window: which letters it lists, the rules of its
// boxes, its slider and 播放, and the scene drawn again with new values.

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/ImplicitPlot.h"
#include "explorer/core/ParameterList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace molan::explorer {
namespace {

struct BoxCase {
    const char* name;
    ParameterBox box;
    const char16_t* typed;
    const char16_t* message;  // empty: taken
    double value, min, max, step;  // the setting afterwards
};

class Boxes : public ::testing::TestWithParam<BoxCase> {};

// Each case starts from a fresh list with only a used, so the setting before typing is the
// default: value 1, range −5 to 5, step 0.1. The refused rows show that a refused text leaves all
// four numbers as they were.
TEST_P(Boxes, FollowTheRules)
{
    ParameterList list;
    list.setUsed({u'a'});
    const BoxCase& c = GetParam();
    // type returns the message for the box, which is empty when the text is taken.
    EXPECT_EQ(list.type(u'a', c.box, QString::fromUtf16(c.typed)), QString::fromUtf16(c.message));
    const ParameterSetting& s = list.setting(u'a');
    EXPECT_DOUBLE_EQ(s.value, c.value);
    EXPECT_DOUBLE_EQ(s.min, c.min);
    EXPECT_DOUBLE_EQ(s.max, c.max);
    EXPECT_DOUBLE_EQ(s.step, c.step);
}

// A value outside the range widens that bound instead of being refused, and the typographic −
// parses. π/2 is read as an exact expression, while 2x is refused as not a number. A min above the
// value drags the value up with it. A min of 4.95 leaves 0.05, less than one step, so it is
// refused. A step equal to the whole range of 10 is taken, but 10.5 is not. The last argument
// names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Panel, Boxes,
    ::testing::Values(
        BoxCase{"valueInside", ParameterBox::Value, u"2.5", u"", 2.5, -5, 5, 0.1},
        BoxCase{"valueAboveWidens", ParameterBox::Value, u"7", u"", 7, -5, 7, 0.1},
        BoxCase{"valueBelowWidens", ParameterBox::Value, u"−6.5", u"", -6.5, -6.5, 5, 0.1},
        BoxCase{"valueExact", ParameterBox::Value, u"π/2", u"", std::numbers::pi / 2, -5, 5, 0.1},
        BoxCase{"valueNotANumber", ParameterBox::Value, u"abc", u"“a 的值”不是数", 1, -5, 5, 0.1},
        BoxCase{"valueWithX", ParameterBox::Value, u"2x", u"“a 的值”不是数", 1, -5, 5, 0.1},
        BoxCase{"minTaken", ParameterBox::Min, u"-2π", u"", 1, -2 * std::numbers::pi, 5, 0.1},
        BoxCase{"minAboveValueMovesIt", ParameterBox::Min, u"2", u"", 2, 2, 5, 0.1},
        BoxCase{"minAtMax", ParameterBox::Min, u"5", u"a 最小 必须小于 a 最大", 1, -5, 5, 0.1},
        BoxCase{"maxBelowMin", ParameterBox::Max, u"-6", u"a 最大 必须大于 a 最小", 1, -5, 5, 0.1},
        BoxCase{"minLeavesLessThanAStep", ParameterBox::Min, u"4.95", u"a 最小 使 a 最大 − a 最小 小于 a 步长", 1, -5,
                5, 0.1},
        BoxCase{"stepZero", ParameterBox::Step, u"0", u"a 步长 必须大于 0", 1, -5, 5, 0.1},
        BoxCase{"stepNegative", ParameterBox::Step, u"-0.5", u"a 步长 必须大于 0", 1, -5, 5, 0.1},
        BoxCase{"stepBeyondTheRange", ParameterBox::Step, u"10.5", u"a 步长 不能大于 a 最大 − a 最小", 1, -5, 5, 0.1},
        BoxCase{"stepWholeRange", ParameterBox::Step, u"10", u"", 1, -5, 5, 10},
        BoxCase{"stepEmpty", ParameterBox::Step, u"", u"“a 步长”不是数", 1, -5, 5, 0.1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParameterPanel, ListsUsedLettersAndKeepsTheSettingsOfOnesThatLeave)
{
    ParameterList list;
    list.setUsed({u'a', u'b'});
    ASSERT_TRUE(list.type(u'a', ParameterBox::Value, QStringLiteral("3")).isEmpty());
    // listed holds only the letters in use now, but the setting typed for a is kept while a is
    // absent.
    list.setUsed({u'b'});
    EXPECT_EQ(list.listed(), std::vector<char16_t>{u'b'});
    list.setUsed({u'a', u'b'});
    EXPECT_EQ(list.setting(u'a').value, 3.0);
    // values maps each used letter to its current value; b was never typed, so it keeps the
    // default 1.
    EXPECT_EQ(list.values()[u'a'], 3.0);
    EXPECT_EQ(list.values()[u'b'], 1.0);
}

TEST(ParameterPanel, SliderPositionsAreSteps)
{
    ParameterList list;
    list.setUsed({u'a'});
    // Positions count whole steps from min, so position = (value − min) / step.
    EXPECT_EQ(list.lastPosition(u'a'), 100);  // (5 − (−5)) / 0.1
    EXPECT_EQ(list.position(u'a'), 60);       // 1 = −5 + 60·0.1
    list.moveTo(u'a', 75);
    EXPECT_EQ(list.setting(u'a').value, 2.5);
    EXPECT_EQ(list.text(u'a', ParameterBox::Value), QStringLiteral("2.5"));
    // The value is rebuilt from min and the position, so 13 steps land on −3.7 itself.
    list.moveTo(u'a', 13);
    EXPECT_EQ(list.setting(u'a').value, -3.7);  // no 0.1 rounding noise
    // With step 0.3 the range of 10 holds 33.3 steps, so an extra last position reaches max
    // exactly.
    ASSERT_TRUE(list.type(u'a', ParameterBox::Step, QStringLiteral("0.3")).isEmpty());
    EXPECT_EQ(list.lastPosition(u'a'), 34);  // 33 whole steps to 4.9, then 5
    list.moveTo(u'a', 33);
    EXPECT_DOUBLE_EQ(list.setting(u'a').value, 4.9);
    list.moveTo(u'a', 34);
    EXPECT_EQ(list.setting(u'a').value, 5.0);
    // Positions below 0 clamp to min.
    list.moveTo(u'a', -3);
    EXPECT_EQ(list.setting(u'a').value, -5.0);
}

TEST(ParameterPanel, PlayGoesBackAndForthBetweenTheBounds)
{
    ParameterList list;
    list.setUsed({u'a'});
    // Play moves one step at a time and turns back at each bound. From 4.85 the next step gives
    // 4.95. The step after that would pass 5, so it stops on 5 and then goes down to 4.9 and 4.8.
    ASSERT_TRUE(list.type(u'a', ParameterBox::Value, QStringLiteral("4.85")).isEmpty());
    const double expected[] = {4.95, 5.0, 4.9, 4.8};
    for (double value : expected) {
        list.playStep(u'a');
        EXPECT_DOUBLE_EQ(list.setting(u'a').value, value);
    }
    // The downward direction carries on: −4.9 steps to −5 exactly, then turns up again.
    ASSERT_TRUE(list.type(u'a', ParameterBox::Value, QStringLiteral("-4.9")).isEmpty());
    list.playStep(u'a');
    EXPECT_EQ(list.setting(u'a').value, -5.0);
    list.playStep(u'a');
    EXPECT_DOUBLE_EQ(list.setting(u'a').value, -4.9);
}

TEST(ParameterPanel, RemembersItsTextsAndRefusesABrokenLine)
{
    ParameterList list;
    list.setUsed({u'a', formula::kOmega});
    ASSERT_TRUE(list.type(u'a', ParameterBox::Max, QStringLiteral("2π")).isEmpty());
    ASSERT_TRUE(list.type(u'a', ParameterBox::Value, QStringLiteral("π/3")).isEmpty());
    ASSERT_TRUE(list.type(formula::kOmega, ParameterBox::Min, QStringLiteral("-20")).isEmpty());
    ParameterList again;
    // Records are separated by |, and the b record is read as value;min;max;step. b has min 5
    // above max −5 and c has no numbers, so both are dropped while a and ω still restore.
    again.restore(list.saved() + QStringLiteral("|b=1;5;-5;0.1|c=oops|"));
    // Texts come back as typed, π/3 and not a decimal.
    EXPECT_EQ(again.text(u'a', ParameterBox::Value), QStringLiteral("π/3"));
    EXPECT_EQ(again.text(u'a', ParameterBox::Max), QStringLiteral("2π"));
    EXPECT_DOUBLE_EQ(again.setting(u'a').value, std::numbers::pi / 3);
    EXPECT_EQ(again.setting(formula::kOmega).min, -20.0);
    EXPECT_EQ(again.setting(u'b').min, -5.0);  // min 5 above max −5: the defaults stay
}

TEST(ParameterScene, NewValuesRedrawTheRowsThatUseThem)
{
    ExplorerScene scene;
    ExplorerView view(1000, 700);
    scene.setRows({QStringLiteral("a*x-2"), QStringLiteral("x^2+y^2<r^2"), QStringLiteral("x+1")});
    // Parameters are gathered over all rows in letter order, without x and y.
    EXPECT_EQ(scene.parameters(), (std::vector<char16_t>{u'a', u'r'}));
    formula::ParameterValues values;
    values.set(u'a', 4.0);
    // true because a is used by a row, so the scene must redraw.
    EXPECT_TRUE(scene.setParameterValues(values));
    scene.update(view);
    // refine returns false once nothing is left to improve, so the loop finishes the key points
    // before they are read.
    while (scene.refine()) {
    }
    const auto zero = std::find_if(scene.keyPoints().begin(), scene.keyPoints().end(), [](const KeyPoint& p) {
        return p.kind == KeyPointKind::Zero && p.row == 0;
    });
    ASSERT_NE(zero, scene.keyPoints().end());
    EXPECT_DOUBLE_EQ(zero->x, 0.5);  // 4x − 2 = 0
    const auto inside = [&scene] {
        // Counts the pixels that row 1's inequality marks as inside.
        const ImplicitPlot& p = *scene.rows()[1].picture;
        int count = 0;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                count += p.at(x, y) == PixelKind::Inside ? 1 : 0;
            }
        }
        return count;
    };
    const int unitDisc = inside();  // π·50² pixels at 50 pixels a unit
    // 5% tolerance covers pixels along the jagged edge.
    EXPECT_NEAR(unitDisc, 7854, 7854 * 0.05);
    values.set(u'r', 2.0);
    EXPECT_TRUE(scene.setParameterValues(values));
    scene.update(view);
    while (scene.refine()) {
    }
    // Doubling r makes the area four times as large.
    EXPECT_NEAR(inside(), 4 * 7854, 4 * 7854 * 0.05);
    values.set(u'q', 7.0);  // no row uses q
    EXPECT_FALSE(scene.setParameterValues(values));
}

TEST(ParameterScene, ARowWithMoreThanEightParametersIsNotDrawn)
{
    ExplorerScene scene;
    // The first row uses nine letters, one more than allowed.
    scene.setRows({QStringLiteral("a+b+c+d+f+g+h+k+m*x"), QStringLiteral("n*x")});
    EXPECT_FALSE(scene.rows()[0].readable);
    EXPECT_EQ(scene.rows()[0].readingLine, QStringLiteral("还不能画：参数有 9 个，最多 8 个"));
    // The unreadable row's letters are left out of the list; only n from the second row remains.
    EXPECT_EQ(scene.parameters(), std::vector<char16_t>{u'n'});
}

}  // namespace
}  // namespace molan::explorer
