/*
 * Drives zuotu, which reads the box texts for a curve family, fits or reuses the frame held in
 * GrapherState, and draws onto a GraphSurface; a RecordingSurface captures every call. The fixture
 * shares one state and one surface across the plot calls of a test, so a first call can fix the
 * frame's units and a later call can show that they are kept. Expected canvas numbers follow the
 * mapping that the linear test pins: x = 3300 + 400·x/x_unit and y = 2500 − 400·y/y_unit. A
 * parameterised suite checks that each refused plot leaves both the state and the surface
 * untouched.
 */
#include "RecordingSurface.h"

#include "grapher/core/Catalogue.h"
#include "grapher/core/CoordinateFrame.h"
#include "grapher/core/Plotter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace molan::grapher {
namespace {

// Expected colour for each family: kBlue for Linear and VerticalLine, kQuadraticBlue for
// Quadratic, kRed for Sine and Cosine, kGreen for ReciprocalSum, kYellow for the ellipse,
// hyperbola and parabola fills, and kBlack for the circle.
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kQuadraticBlue{0, 0, 225};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0};

BoxTexts boxes(const char16_t* xMin, const char16_t* xMax, const char16_t* a, const char16_t* b, const char16_t* c)
{
    return {QString::fromUtf16(xMin), QString::fromUtf16(xMax), QString::fromUtf16(a), QString::fromUtf16(b),
            QString::fromUtf16(c)};
}

// Each test starts from a default GrapherState and an empty RecordingSurface. Tests that need a
// second fresh start reset both members by assignment.
class Plotting : public ::testing::Test {
protected:
    PlotOutcome plot(CurveFamily family, const BoxTexts& texts) { return zuotu(family, texts, state, surface); }

    // Dereferences the last labels shown, so it may only be called after a plot that showed
    // labels. A refused plot, or a later plot onto an existing frame, leaves the labels empty.
    const TickLabels& labels() const { return *surface.labels; }

    GrapherState state;
    test::RecordingSurface surface;
};

TEST_F(Plotting, LinearOnAFreshFrameFitsAndDrawsOneSegment)
{
    EXPECT_EQ(plot(CurveFamily::Linear, boxes(u"-5", u"5", u"1", u"0", u" ")).error, PlotError::None);
    // The first plot on a default state fixes the frame and its units.
    EXPECT_TRUE(state.scale_set);
    EXPECT_EQ(state.x_unit, 1.0);
    EXPECT_EQ(state.y_unit, 1.0);
    ASSERT_EQ(surface.lines.size(), 1U);
    const test::RecordedLine& line = surface.lines.front();
    // With both units at 1, the ends (−5, −5) and (5, 5) map to (3300 − 2000, 2500 + 2000) =
    // (1300, 4500) and to (5300, 500).
    EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}), (std::array{1300.0F, 4500.0F, 5300.0F, 500.0F}));
    EXPECT_EQ(line.colour, kBlue);
    EXPECT_EQ(line.width, 2);
    EXPECT_EQ(labels().x[7], "7");
    EXPECT_EQ(labels().fy[6], "-6");
}

TEST_F(Plotting, LaterPlotsKeepTheFirstPlotsUnits)
{
    plot(CurveFamily::Linear, boxes(u"-5", u"5", u"1", u"0", u" "));
    // The labels are cleared so the next check can tell whether the second plot showed any.
    surface.labels.reset();
    plot(CurveFamily::Linear, boxes(u"-5", u"5", u"10", u"0", u" "));
    EXPECT_EQ(state.y_unit, 1.0);
    EXPECT_FALSE(surface.labels.has_value()) << "the labels stay as they are";
    ASSERT_EQ(surface.lines.size(), 2U);
    // The line y = 10x keeps y_unit 1, so its start at −50 lands at canvas y 2500 + 400·50 =
    // 22500, far below the canvas. The surface receives that value as is.
    EXPECT_EQ(surface.lines[1].y1, 2500.0F + 400.0F * 50.0F);
    EXPECT_EQ(state.y_end, 50.0);
}

TEST_F(Plotting, AFarEndOnAnExistingFrameKeepsTheLinesSlope)
{
    // Marks the frame as already fitted, so the plot must draw at the default units whatever the
    // far end is.
    state.scale_set = true;
    plot(CurveFamily::Linear, boxes(u"-5", u"1E+300", u"0.5", u"0", u" "));
    ASSERT_EQ(surface.lines.size(), 1U);
    const test::RecordedLine& line = surface.lines.front();
    EXPECT_EQ(line.x1, 1300.0F);
    EXPECT_EQ(line.y1, 3500.0F);
    // The line y = 0.5x starts at (−5, −2.5), which is canvas (1300, 3500). However the far end is
    // handled, the segment keeps a canvas slope of −0.5, with the sign flipped because canvas y
    // grows downward.
    EXPECT_NEAR((line.y2 - line.y1) / (line.x2 - line.x1), -0.5, 1e-6);
}

TEST_F(Plotting, QuadraticSamplesOneStepPastTheEnd)
{
    plot(CurveFamily::Quadratic, boxes(u"-5", u"5", u"1", u"0", u"0"));
    EXPECT_EQ(state.x_unit, 1.0);
    // The expected unit 5 is the largest height, 25, over six cells (about 4.17) rounded up to a
    // whole number.
    EXPECT_EQ(state.y_unit, 5.0);  // Y = 25
    const auto segments = surface.linesIn(kQuadraticBlue);
    // Since 10.01 / 1001 = 0.01, the segments step by 0.01 from −5, and the last one ends at 5.01,
    // one step past x_max.
    ASSERT_EQ(segments.size(), 1001U);
    EXPECT_EQ(segments.size(), surface.lines.size());
    EXPECT_FLOAT_EQ(segments.front().x1, 1300.0F);
    // A start height of 25 at unit 5 is 5 cells up: 2500 − 2000 = 500.
    EXPECT_FLOAT_EQ(segments.front().y1, 2500.0F - 400.0F * 25.0F / 5.0F);
    EXPECT_NEAR(segments.back().x2, 3300.0F + 400.0F * 5.01F, 0.01);
    EXPECT_EQ(labels().y[6], "30");
}

TEST_F(Plotting, QuadraticVertexSizesTheYAxisOutsideTheDomain)
{
    // y = x² − 10x + 0 over 0..1: ends 0 and −9, vertex −25 at x = 5.
    plot(CurveFamily::Quadratic, boxes(u"0", u"1", u"1", u"-10", u"0"));
    // The vertex −25 at x = 5 lies outside 0..1, yet it sets the same unit 5 as the 25 in the
    // previous test.
    EXPECT_EQ(state.y_unit, 5.0);
}

TEST_F(Plotting, SineStartsAtTheTypedMinimum)
{
    plot(CurveFamily::Sine, boxes(u"-6.28", u"6.28", u"1", u"1", u" "));
    // The start keeps the typed −6.28 rather than being rounded to a whole number.
    EXPECT_EQ(state.x_start, -6.28);
    EXPECT_EQ(state.x_unit, 1.0);
    EXPECT_EQ(state.y_unit, 1.0);
    const auto segments = surface.linesIn(kRed);
    ASSERT_FALSE(segments.empty());
    // Canvas x of −6.28 is 3300 − 2512 = 788.
    EXPECT_FLOAT_EQ(segments.front().x1, 3300.0F - 400.0F * 6.28F);
    EXPECT_NEAR(segments.front().y1, 2500.0 - 400.0 * std::sin(-6.28), 0.01);
    EXPECT_NEAR(segments.back().x2, 3300.0F + 400.0F * 6.29F, 0.5) << "the same step and end as before";
}

// The curve covers the domain typed, not one whose start is rounded to a whole number.
TEST_F(Plotting, LineFamiliesStartAtTheUnroundedMinimum)
{
    plot(CurveFamily::Quadratic, boxes(u"-1.5", u"1.5", u"1", u"0", u"0"));
    // x_start is the typed −1.5, and y_start is its square, 2.25.
    EXPECT_EQ(state.x_start, -1.5);
    EXPECT_EQ(state.y_start, 2.25);
    const auto parabola = surface.linesIn(kQuadraticBlue);
    ASSERT_FALSE(parabola.empty());
    EXPECT_FLOAT_EQ(parabola.front().x1, 3300.0F - 400.0F * 1.5F / static_cast<float>(state.x_unit));

    // Both are reset so the linear plot fits a new frame instead of drawing into the parabola's
    // frame.
    state = GrapherState{};
    surface = test::RecordingSurface{};
    plot(CurveFamily::Linear, boxes(u"0.4", u"2", u"1", u"0", u" "));
    EXPECT_EQ(state.x_start, 0.4);
    // y_start equals x_start because the line is y = x.
    EXPECT_EQ(state.y_start, 0.4);
}


TEST_F(Plotting, CosineUsesItsOwnWave)
{
    plot(CurveFamily::Cosine, boxes(u"0", u"1", u"2", u"1", u" "));
    EXPECT_EQ(state.y_unit, 1.0);  // Y = |a| = 2
    const auto segments = surface.linesIn(kRed);
    ASSERT_FALSE(segments.empty());
    // At x = 0 the curve starts 2 units up, which is 800 canvas units above the axis at y_unit 1.
    EXPECT_FLOAT_EQ(segments.front().y1, 2500.0F - 400.0F * 2.0F);
}

// Canvas x of the segment ends of the reciprocal sum's curve.
std::vector<float> segmentEnds(const std::vector<test::RecordedLine>& segments)
{
    // Flattens each segment into its two x values so a test can look for any end inside a band.
    std::vector<float> ends;
    for (const auto& segment : segments) {
        ends.push_back(segment.x1);
        ends.push_back(segment.x2);
    }
    return ends;
}

TEST_F(Plotting, ReciprocalSumLeavesAGapAroundThePole)
{
    plot(CurveFamily::ReciprocalSum, boxes(u"-5", u"5", u"1", u"1", u" "));
    EXPECT_EQ(state.y_unit, 2.0);  // Y = |1/0.1 + 0.1| = 10.1
    const auto segments = surface.linesIn(kGreen);
    ASSERT_FALSE(segments.empty());
    const std::vector<float> ends = segmentEnds(segments);
    const bool anyInGap =
        std::any_of(ends.begin(), ends.end(), [](float x) { return x > 3300.0F - 35.0F && x < 3300.0F + 40.0F; });
    EXPECT_FALSE(anyInGap);
    // Some end must lie in (3300, 3350), which is x between 0 and 0.125.
    EXPECT_TRUE(std::any_of(ends.begin(), ends.end(), [](float x) { return x > 3300.0F && x < 3350.0F; }))
        << "the right branch starts at 0.1";
}

TEST_F(Plotting, ReciprocalSumOnANegativeDomainKeepsItsEnd)
{
    plot(CurveFamily::ReciprocalSum, boxes(u"-5", u"-3", u"1", u"1", u" "));
    // The negative end is kept as typed.
    EXPECT_EQ(state.x_end, -3.0);
    const std::vector<float> ends = segmentEnds(surface.linesIn(kGreen));
    // An x of −3 maps to canvas 2100. The 4.5 slack allows about one sampling step of 4 canvas
    // units (0.01 at 400 per unit) past it.
    EXPECT_LE(*std::max_element(ends.begin(), ends.end()), 3300.0F - 1200.0F + 4.5F);
}

TEST_F(Plotting, ReciprocalSumUpToZeroStopsAtThePole)
{
    plot(CurveFamily::ReciprocalSum, boxes(u"-5", u"0", u"1", u"1", u" "));
    // An end of 0 is recorded as 0.1, yet no drawn end reaches the pole at canvas 3300.
    EXPECT_EQ(state.x_end, 0.1);
    const std::vector<float> ends = segmentEnds(surface.linesIn(kGreen));
    ASSERT_FALSE(ends.empty());
    EXPECT_LT(*std::max_element(ends.begin(), ends.end()), 3300.0F);
}

TEST_F(Plotting, ReciprocalSumStartsAtTheTypedMinimumAwayFromThePole)
{
    plot(CurveFamily::ReciprocalSum, boxes(u"0.5", u"4.5", u"1", u"1", u" "));
    EXPECT_EQ(state.x_start, 0.5);
    EXPECT_EQ(state.y_start, 2.5);  // 1/0.5 + 0.5
    const std::vector<float> ends = segmentEnds(surface.linesIn(kGreen));
    ASSERT_FALSE(ends.empty());
    // No end may lie left of the canvas x for 0.5, allowing 0.01 of float slack.
    EXPECT_GE(*std::min_element(ends.begin(), ends.end()), 3300.0F + 400.0F * 0.5F / static_cast<float>(state.x_unit) - 0.01F);

    // A minimum inside the gap is pushed out of it to 0.1, as 0 was.
    state = GrapherState{};
    plot(CurveFamily::ReciprocalSum, boxes(u"-0.05", u"2", u"1", u"1", u" "));
    EXPECT_EQ(state.x_start, 0.1);
}

TEST_F(Plotting, ReciprocalSumSkipsTheSegmentEndingOnThePole)
{
    // x_unit 25 makes the step 0.25, which adds up to exactly 0.
    plot(CurveFamily::ReciprocalSum, boxes(u"-170", u"170", u"1", u"1", u" "));
    // This is an ASSERT because the exact landing on 0 depends on the step being 0.25.
    ASSERT_EQ(state.x_unit, 25.0);
    const auto segments = surface.linesIn(kGreen);
    ASSERT_FALSE(segments.empty());
    EXPECT_TRUE(std::all_of(segments.begin(), segments.end(), [](const auto& line) { return line.finite(); }));
    const std::vector<float> ends = segmentEnds(segments);
    // Stepping from −170 by 0.25 reaches exactly 0 after 680 steps. The segment ending there, at
    // canvas 3300, must not be drawn.
    EXPECT_EQ(std::count(ends.begin(), ends.end(), 3300.0F), 0);
    // The previous segment ends at −0.25, which is canvas 3300 − 0.25·400/25 = 3296, and must
    // appear exactly once.
    EXPECT_EQ(std::count(ends.begin(), ends.end(), 3300.0F - 4.0F), 1) << "the segment before it is drawn";
}

TEST_F(Plotting, CircleSetsAnEqualFrameAndShowsItsExtent)
{
    const PlotOutcome outcome = plot(CurveFamily::Circle, boxes(u" ", u" ", u"0", u"0", u"5"));
    // The domain texts come back as the circle's x extent, centre 0 ± radius 5, and the positive
    // text has a leading space.
    EXPECT_EQ(outcome.xMinText, "-5");
    EXPECT_EQ(outcome.xMaxText, " 5");
    // A default state has no fitted frame, so the canvas is cleared once before drawing.
    EXPECT_EQ(surface.clears, 1);
    EXPECT_EQ(state.x_unit, 1.0);
    EXPECT_EQ(state.y_unit, 1.0);
    ASSERT_EQ(surface.circles.size(), 1U);
    const test::RecordedCircle& circle = surface.circles.front();
    // Radius 5 at unit 1 is 2000 canvas units, centred on the origin at (3300, 2500).
    EXPECT_EQ((std::array{circle.x, circle.y, circle.radius}), (std::array{3300.0F, 2500.0F, 2000.0F}));
    EXPECT_EQ(circle.colour, kBlack);
    EXPECT_EQ(circle.width, 2);
    // The clear removed any earlier lines, so all 29 recorded lines come from the redrawn frame.
    EXPECT_EQ(surface.lines.size(), 29U) << "the frame is drawn again";
    EXPECT_EQ(labels().y[6], "6");
}

TEST_F(Plotting, CircleUsesSixCellsBothWays)
{
    plot(CurveFamily::Circle, boxes(u" ", u" ", u"3", u"-2", u"4"));
    // S = max(|4+3|, |3−4|, |4−2|, |−2−4|) = 7
    EXPECT_EQ(state.x_unit, 2.0);
    EXPECT_EQ(state.y_unit, 2.0);
    // Radius 4 at unit 2 is 4·400/2 = 800.
    EXPECT_EQ(surface.circles.front().radius, 800.0F);
}

TEST_F(Plotting, CircleKeepsAnEqualFrameAndClearsAnUnequalOne)
{
    plot(CurveFamily::Sine, boxes(u"-6.28", u"6.28", u"1", u"1", u" "));
    plot(CurveFamily::Circle, boxes(u" ", u" ", u"0", u"0", u"1"));
    // The sine left units of 1 and 1, an equal frame, so the circle is added without a clear.
    EXPECT_EQ(surface.clears, 0);
    EXPECT_FALSE(surface.linesIn(kRed).empty());

    state = GrapherState{};
    plot(CurveFamily::Quadratic, boxes(u"-5", u"5", u"1", u"0", u"0"));  // units 1 and 5
    plot(CurveFamily::Circle, boxes(u" ", u" ", u"0", u"0", u"1"));
    // Units of 1 and 5 are unequal, so the canvas is cleared, the parabola is gone, and both units
    // become 1.
    EXPECT_EQ(surface.clears, 1);
    EXPECT_TRUE(surface.linesIn(kQuadraticBlue).empty());
    EXPECT_EQ(state.x_unit, 1.0);
    EXPECT_EQ(state.y_unit, 1.0);
}

TEST_F(Plotting, CircleBeyondTheCanvasRangeOfAnEqualFrameIsRefused)
{
    state.scale_set = true;
    // With scale_set true and the default units, the circle's canvas extent overflows and the plot
    // is refused.
    EXPECT_EQ(plot(CurveFamily::Circle, boxes(u" ", u" ", u"1E+300", u"0", u"1E+300")).error, PlotError::Overflow);
    EXPECT_TRUE(surface.circles.empty());
    EXPECT_EQ(state.x_start, 0.0);
}

TEST_F(Plotting, PointIsACircleOfItsOwnRadius)
{
    const PlotOutcome outcome = plot(CurveFamily::Point, boxes(u"", u"", u"2", u"3", u"0.1"));
    // A point returns no domain text, unlike the circle.
    EXPECT_FALSE(outcome.xMinText.has_value());
    ASSERT_EQ(surface.circles.size(), 1U);
    // Radius 0.1 at unit 1 is 40 canvas units.
    EXPECT_FLOAT_EQ(surface.circles.front().radius, 40.0F);
    EXPECT_EQ(state.x_start, 2.0);
    EXPECT_EQ(state.y_start, 3.0);
}

TEST_F(Plotting, EllipseFillsWithUprightStrokesAndPoints)
{
    plot(CurveFamily::Ellipse, boxes(u"-5", u"5", u"5", u"4", u" "));
    EXPECT_EQ(state.x_unit, 1.0);
    EXPECT_EQ(state.y_unit, 1.0);  // both end ordinates are 0
    const auto lines = surface.linesIn(kYellow);
    // There are 1001 columns, each drawn as a vertical stroke followed by a zero-length foot at
    // the stroke's lower end.
    ASSERT_EQ(lines.size(), 2002U);
    float highest = 5200.0F;
    float lowest = 0.0F;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const auto& stroke = lines[i];
        const auto& foot = lines[i + 1];
        EXPECT_EQ(stroke.x1, stroke.x2);
        EXPECT_EQ((std::array{foot.x1, foot.y1}), (std::array{foot.x2, foot.y2}));
        EXPECT_EQ(foot.y1, stroke.y2);
        highest = std::min(highest, stroke.y1);
        lowest = std::max(lowest, stroke.y2);
    }
    // The top 900 = 2500 − 400·4 and the bottom 4100 = 2500 + 400·4, so the fill spans the typed 4
    // on either side of the axis.
    EXPECT_FLOAT_EQ(highest, 900.0F);
    EXPECT_FLOAT_EQ(lowest, 4100.0F);
}

TEST_F(Plotting, EllipseStartRoundedOutsideItSkipsOnlyThoseStrokes)
{
    // −2.6 rounds to −3, where the ellipse with a = 2.6 has no point.
    EXPECT_EQ(plot(CurveFamily::Ellipse, boxes(u"-2.6", u"2.6", u"2.6", u"1", u" ")).error, PlotError::None);
    EXPECT_EQ(state.y_start, 0.0);
    const auto lines = surface.linesIn(kYellow);
    ASSERT_FALSE(lines.empty());
    // Columns where the ellipse has no point must not produce infinite or NaN coordinates.
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const auto& line) { return line.finite(); }));
    // The first stroke is no further left than −2.6, which is canvas 2260.
    EXPECT_GE(lines.front().x1, 3300.0F - 400.0F * 2.6F - 0.01F);
}

TEST_F(Plotting, HyperbolaWithYAxisUsesSlantedStrokes)
{
    plot(CurveFamily::HyperbolaAxisY, boxes(u"-5", u"5", u"1", u"1", u" "));
    EXPECT_EQ(state.y_unit, 1.0);  // √26 / 6 < 1
    const auto lines = surface.linesIn(kYellow);
    ASSERT_FALSE(lines.empty());
    const auto& stroke = lines[0];
    const auto& foot = lines[1];
    EXPECT_FLOAT_EQ(stroke.x1, 1300.0F);
    // Each stroke slants across one step of 0.01 at 400 per unit, from canvas 1300 to 1304.
    EXPECT_FLOAT_EQ(stroke.x2, 1304.0F);
    EXPECT_EQ(foot.y1, foot.y2);
    EXPECT_EQ((std::array{foot.x1, foot.x2}), (std::array{stroke.x1, stroke.x2}));
    // The stroke's top uses the height at −4.99, one step on from −5: 2500 − 400·√(1 + 4.99²).
    EXPECT_NEAR(stroke.y1, 2500.0 - 400.0 * std::sqrt(1.0 + 4.99 * 4.99), 0.01) << "the height is taken one step on";
}

// Canvas x of every stroke of the fill.
std::vector<float> strokeColumns(const std::vector<test::RecordedLine>& lines)
{
    std::vector<float> columns;
    // Yellow lines come in stroke-then-foot pairs, so the even entries are the strokes.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        columns.push_back(lines[i].x1);
    }
    return columns;
}

TEST_F(Plotting, HyperbolaWithXAxisFillsBothBranchesAndNotTheGap)
{
    plot(CurveFamily::HyperbolaAxisX, boxes(u"-5", u"5", u"1", u"1", u" "));
    const std::vector<float> columns = strokeColumns(surface.linesIn(kYellow));
    ASSERT_FALSE(columns.empty());
    // No stroke may sit inside canvas (2900, 3700), which is strictly between x −1 and 1, the gap
    // for a = 1.
    EXPECT_TRUE(std::none_of(columns.begin(), columns.end(), [](float x) { return x > 2900.01F && x < 3699.99F; }));
    EXPECT_FLOAT_EQ(columns.front(), 1300.0F);
    // The right branch's first column is exactly x = 1, canvas 3700.
    EXPECT_TRUE(std::find(columns.begin(), columns.end(), 3700.0F) != columns.end()) << "the right branch starts at a";
    // The last column is within one step, 4 canvas units, of x = 5.
    EXPECT_NEAR(columns.back(), 5300.0F, 4.01);
}

TEST_F(Plotting, HyperbolaWithXAxisPushesAStartInTheGapToTheVertex)
{
    plot(CurveFamily::HyperbolaAxisX, boxes(u"0", u"5", u"1", u"1", u" "));
    // A start of 0 inside the gap is moved to the vertex at 1.
    EXPECT_EQ(state.x_start, 1.0);
    const std::vector<float> columns = strokeColumns(surface.linesIn(kYellow));
    ASSERT_FALSE(columns.empty());
    EXPECT_FLOAT_EQ(*std::min_element(columns.begin(), columns.end()), 3700.0F);
}

TEST_F(Plotting, HyperbolaWithXAxisStartMovedInsideTheGapDrawsTheRest)
{
    // a = 1.4 moves the start 0 to round(1.4) = 1, still between the branches.
    EXPECT_EQ(plot(CurveFamily::HyperbolaAxisX, boxes(u"0", u"5", u"1.4", u"1", u" ")).error, PlotError::None);
    EXPECT_EQ(state.x_start, 1.0);
    EXPECT_EQ(state.y_start, 0.0);
    const auto lines = surface.linesIn(kYellow);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const auto& line) { return line.finite(); }));
    // Strokes begin at the vertex 1.4, canvas 3300 + 560 = 3860, although x_start records the
    // rounded 1.
    EXPECT_FLOAT_EQ(lines.front().x1, 3300.0F + 400.0F * 1.4F);
}

// The second call shows that a = 100000 with b = 0 still reports AxesNotPositive, whereas the
// refusal rows expect Overflow for the same a with b = 1.
TEST_F(Plotting, HyperbolaWithXAxisRefusesNonPositiveAxesAndChangesNothing)
{
    // Non-default values, so any change made by a refused plot would show.
    state.x_unit = 3.0;
    state.x_start = 42.0;
    EXPECT_EQ(plot(CurveFamily::HyperbolaAxisX, boxes(u"-5", u"5", u"0", u"1", u" ")).error, PlotError::AxesNotPositive);
    EXPECT_TRUE(surface.lines.empty());
    EXPECT_FALSE(surface.labels.has_value());
    EXPECT_FALSE(state.scale_set);
    EXPECT_EQ(state.x_unit, 3.0);
    EXPECT_EQ(state.x_start, 42.0);
    // A vertex too far out to round does not hide the reason.
    EXPECT_EQ(plot(CurveFamily::HyperbolaAxisX, boxes(u"-5", u"5", u"100000", u"0", u" ")).error,
              PlotError::AxesNotPositive);
}

TEST_F(Plotting, ParabolasFillTheirHalfPlanes)
{
    plot(CurveFamily::ParabolaRight, boxes(u"0", u"5", u"1", u" ", u" "));
    EXPECT_DOUBLE_EQ(state.y_end, std::sqrt(10.0));
    EXPECT_EQ(state.y_unit, 1.0);
    std::vector<float> columns = strokeColumns(surface.linesIn(kYellow));
    ASSERT_FALSE(columns.empty());
    // The right-opening strokes run from x = 0 (canvas 3300) to within one step of x = 5.
    EXPECT_FLOAT_EQ(columns.front(), 3300.0F);
    EXPECT_NEAR(columns.back(), 5300.0F, 4.01);

    // Only the recorded lines are cleared, so the left parabola's strokes are read alone while the
    // state keeps the first frame.
    surface.lines.clear();
    plot(CurveFamily::ParabolaLeft, boxes(u"-4.7", u"0", u"1", u" ", u" "));
    columns = strokeColumns(surface.linesIn(kYellow));
    ASSERT_FALSE(columns.empty());
    EXPECT_FLOAT_EQ(columns.front(), 3300.0F - 400.0F * 4.7F) << "strokes start at the unrounded minimum";
    EXPECT_EQ(state.x_start, -5.0);
}

TEST_F(Plotting, ParabolaLeftWithNegativeAKeepsOnlyRealStrokes)
{
    EXPECT_EQ(plot(CurveFamily::ParabolaLeft, boxes(u"-5", u"0", u"-1", u" ", u" ")).error, PlotError::None);
    const auto lines = surface.linesIn(kYellow);
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const auto& line) { return line.finite(); }));
    EXPECT_LE(lines.size(), 2U) << "only x = 0 has a (zero) height";
}

TEST_F(Plotting, VerticalLineIsASteepBlueHyperbola)
{
    plot(CurveFamily::VerticalLine, boxes(u"1", u"1", u"5", u"5", u" "));
    // The height 1000002 over six cells is exactly 166667.
    EXPECT_EQ(state.y_unit, 166667.0);
    EXPECT_EQ(labels().y[1], "166667");
    EXPECT_EQ(labels().y[6], "1000002");
    EXPECT_EQ(labels().fy[6], "-1000002");
    const auto lines = surface.linesIn(kBlue);
    ASSERT_EQ(lines.size(), 2U);
    // The first segment crosses one step from x = 1 (canvas 3700 to 3704) and spans 6 cells either
    // way: 2500 ∓ 2400 gives 100 and 4900.
    EXPECT_FLOAT_EQ(lines[0].x1, 3700.0F);
    EXPECT_FLOAT_EQ(lines[0].x2, 3704.0F);
    EXPECT_NEAR(lines[0].y1, 100.0F, 0.1);
    EXPECT_NEAR(lines[0].y2, 4900.0F, 0.1);
}

struct RefusalCase {
    const char* name;
    CurveFamily family;
    BoxTexts boxes;
    PlotError error;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ChangeNothing)
{
    // Non-default fields are copied before the call, so any write by a refused plot becomes
    // visible.
    GrapherState state;
    state.x_unit = 7.0;
    state.y_start = 11.0;
    const GrapherState before = state;
    test::RecordingSurface surface;
    EXPECT_EQ(zuotu(GetParam().family, GetParam().boxes, state, surface).error, GetParam().error);
    EXPECT_TRUE(surface.lines.empty());
    EXPECT_TRUE(surface.circles.empty());
    EXPECT_EQ(surface.clears, 0);
    EXPECT_FALSE(surface.labels.has_value());
    EXPECT_EQ(state.scale_set, before.scale_set);
    EXPECT_EQ(state.x_unit, before.x_unit);
    EXPECT_EQ(state.y_start, before.y_start);
}

// Starts of 40000 and −32769 lie outside the signed 16-bit range and are expected as
// StartOutOfRange. The other rows expect Overflow, from huge coefficients or ends, or, for
// HyperbolaAxisX, a vertex at 100000.
INSTANTIATE_TEST_SUITE_P(
    Grapher, Refusals,
    ::testing::Values(
        RefusalCase{"startBeyondSixteenBits", CurveFamily::Linear, boxes(u"40000", u"50000", u"1", u"0", u" "),
                    PlotError::StartOutOfRange},
        RefusalCase{"startBelowSixteenBits", CurveFamily::Ellipse, boxes(u"-32769", u"5", u"40000", u"4", u" "),
                    PlotError::StartOutOfRange},
        RefusalCase{"linearOverflow", CurveFamily::Linear, boxes(u"-5", u"1E+308", u"1E+308", u"0", u" "),
                    PlotError::Overflow},
        RefusalCase{"quadraticVertexOverflow", CurveFamily::Quadratic, boxes(u"-5", u"5", u"1", u"1E+300", u"0"),
                    PlotError::Overflow},
        RefusalCase{"sineArgumentOverflow", CurveFamily::Sine, boxes(u"-5", u"5", u"1", u"1E+308", u" "),
                    PlotError::Overflow},
        RefusalCase{"circleExtentOverflow", CurveFamily::Circle, boxes(u" ", u" ", u"1E+308", u"0", u"1E+308"),
                    PlotError::Overflow},
        RefusalCase{"hyperbolaSquareOverflow", CurveFamily::HyperbolaAxisY, boxes(u"-5", u"1E+200", u"1", u"1", u" "),
                    PlotError::Overflow},
        RefusalCase{"verticalLineFarOut", CurveFamily::VerticalLine, boxes(u"1E+200", u"1E+200", u" ", u" ", u" "),
                    PlotError::Overflow},
        RefusalCase{"vertexBeyondSixteenBits", CurveFamily::HyperbolaAxisX, boxes(u"-5", u"5", u"100000", u"1", u" "),
                    PlotError::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Plotting, AVastDomainOnAnExistingFrameSamplesOnlyTheVisiblePart)
{
    // On an existing frame, a domain reaching 1E+300 must be sampled only around the canvas. That
    // means under 2000 segments, starting just left of canvas x 0 and ending past 6600.
    state.scale_set = true;
    plot(CurveFamily::Sine, boxes(u"-30000", u"1E+300", u"1", u"1", u" "));
    const auto segments = surface.linesIn(kRed);
    ASSERT_FALSE(segments.empty());
    EXPECT_LT(segments.size(), 2000U);
    EXPECT_LT(segments.front().x1, 0.0F);
    EXPECT_GT(segments.front().x1, -220.0F);
    EXPECT_GT(segments.back().x2, 6600.0F);
}

TEST_F(Plotting, FamilySixDrawsNothing)
{
    EXPECT_EQ(plot(CurveFamily::EqualScale, boxes(u"", u"", u"", u"", u"")).error, PlotError::None);
    EXPECT_TRUE(surface.lines.empty());
    EXPECT_FALSE(state.scale_set);
}

}  // namespace
}  // namespace molan::grapher
