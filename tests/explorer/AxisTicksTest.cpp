// Tick steps of 1, 2 or 5 × 10ⁿ and multiples of π/2, with their labels.

#include "explorer/core/AxisTicks.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace molan::explorer {
namespace {

// Collects the tick labels in the order the ticks are given.
QStringList labels(const std::vector<AxisTick>& ticks)
{
    QStringList out;
    for (const AxisTick& t : ticks) {
        out << t.label;
    }
    return out;
}

// span is plane units across pixels, and gap is the pixel spacing the step must reach. For
// example, with span 20, 1000 pixels and gap 80, 80 px is 1.6 units, and the step is 2.
struct StepCase {
    const char* name;
    double span;
    int pixels;
    double gap;
    double step;
};

class TickStepTable : public testing::TestWithParam<StepCase> {};

TEST_P(TickStepTable, SmallestReadableStep)
{
    const StepCase& c = GetParam();
    EXPECT_DOUBLE_EQ(tickStep(c.span, c.pixels, c.gap), c.step);
}

// 10 units over 1000 px with gap 100 gives exactly 1 unit, so the step is 1. 14 over 700 with gap
// 150 gives 3 units, so 5. With gap 400 it gives 8 units, so 10. Zero pixels give a step of 0.
INSTANTIATE_TEST_SUITE_P(Steps, TickStepTable,
                         testing::Values(StepCase{"home", 20.0, 1000, 80.0, 2.0},
                                         StepCase{"exactly_one", 10.0, 1000, 100.0, 1.0},
                                         StepCase{"up_to_five", 14.0, 700, 150.0, 5.0},
                                         StepCase{"next_decade", 14.0, 700, 400.0, 10.0},
                                         StepCase{"tiny", 2e-11, 1000, 80.0, 2e-12},
                                         StepCase{"huge", 1e12, 1000, 80.0, 1e11},
                                         StepCase{"no_pixels", 10.0, 0, 80.0, 0.0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AxisTicks, LabelsShowTheDecimalAStudentWrites)
{
    // 1.5 units over 1000 px with gap 80 is 0.12 units, so the step is 0.2. The first tick at or
    // above −0.5 is −0.4. Minus signs are U+2212.
    EXPECT_EQ(labels(axisTicks(-0.5, 1.0, 1000, 80.0)),
              QStringList({"−0.4", "−0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"}));
}

TEST(AxisTicks, LargeStepsAsPowersOfTen)
{
    // 2·10¹² over 1000 px with gap 200 is 4·10¹¹, so the step is 5·10¹¹.
    EXPECT_EQ(labels(axisTicks(-1e12, 1e12, 1000, 200.0)),
              QStringList({"−1×10¹²", "−5×10¹¹", "0", "5×10¹¹", "1×10¹²"}));
}

TEST(PiTicks, HalfTurnsAtHome)
{
    // 80 px is 1.12 units and π/2 ≈ 1.571 exceeds it, so the step is half turns; ±2π ≈ ±6.28 lies
    // within ±7.
    EXPECT_EQ(labels(piTicks(-7.0, 7.0, 1000, 80.0)),
              QStringList({"−2π", "−3π/2", "−π", "−π/2", "0", "π/2", "π", "3π/2", "2π"}));
}

TEST(PiTicks, WholeTurnsWhenZoomedOut)
{
    // 100 px is 4 units, more than π ≈ 3.14, so the ticks go by 2π; 6π ≈ 18.85 lies within 20.
    EXPECT_EQ(labels(piTicks(-20.0, 20.0, 1000, 100.0)), QStringList({"−6π", "−4π", "−2π", "0", "2π", "4π", "6π"}));
}

TEST(PiTicks, DecimalWhenFewerThanTwoHalfTurnsShow)
{
    // The span of 0.9 is shorter than π/2 ≈ 1.57, so decimal ticks are used.
    EXPECT_EQ(labels(piTicks(0.1, 1.0, 1000, 200.0)), QStringList({"0.2", "0.4", "0.6", "0.8", "1"}));
}

}  // namespace
}  // namespace molan::explorer
