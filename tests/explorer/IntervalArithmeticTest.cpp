// Interval steps: a table of boxes worked by hand (range, where defined,
// continuity), then random boxes and points checked against the library's
// point functions and against exact error terms of + − × ÷, so that every
// bound is rounded outward.

#include "explorer/core/IntervalArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>

namespace molan::explorer {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();

using Step = std::function<BoxValue(const BoxValue&)>;

// One hand-worked case: a one-argument step applied to [lo, hi]. The defined part must match
// exactly. low and high give the true range over the defined part. For FloorJumps on [0.5, 1.5],
// the box holds the jump at 1, so continuous is false.
struct StepCase {
    const char* name;
    Step step;
    double lo;
    double hi;
    Defined defined;
    double low;   // the true range, worked by hand
    double high;
    bool continuous;
};

// Wraps [lo, hi] as a BoxValue. The table rows and the random tests both build their boxes through
// it.
BoxValue box(double lo, double hi) { return BoxValue(Interval(lo, hi)); }

class HandWorkedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(HandWorkedSteps, HoldTheTrueRangeAndLittleMore)
{
    const StepCase& c = GetParam();
    const BoxValue r = c.step(box(c.lo, c.hi));
    // ASSERT rather than EXPECT, because Nowhere rows hold placeholder ranges and continuity that
    // must never be compared.
    ASSERT_EQ(r.defined, c.defined);
    if (c.defined == Defined::Nowhere) {
        return;
    }
    EXPECT_EQ(r.continuous, c.continuous);
    // The slack is relative, with 1 added so bounds near zero still get 1e-12 of absolute room.
    // For low = 2, lower may go down to 2 − 3e-12.
    const double slack = 1e-12;
    EXPECT_LE(r.range.lower(), c.low);
    EXPECT_GE(r.range.upper(), c.high);
    // An infinite hand-worked end has no meaningful slack, so it must come out exactly as that
    // infinity. LnUpToE's lower bound must be −∞.
    if (std::isfinite(c.low)) {
        EXPECT_GE(r.range.lower(), c.low - slack * (1 + std::abs(c.low)));
    } else {
        EXPECT_EQ(r.range.lower(), c.low);
    }
    if (std::isfinite(c.high)) {
        EXPECT_LE(r.range.upper(), c.high + slack * (1 + std::abs(c.high)));
    } else {
        EXPECT_EQ(r.range.upper(), c.high);
    }
}

// Partly rows give the range over the defined part only. sqrt on [−4, 9] is defined on [0, 9],
// giving [0, 3]. x^(−2/3) on [−8, 8] has no value at 0 and is smallest at |x| = 8, giving 0.25.
// exp on [0, 1000] overflows double, so its upper end is +∞ and it counts as Partly.
INSTANTIATE_TEST_SUITE_P(
    Steps, HandWorkedSteps,
    ::testing::Values(
        StepCase{"SqrtOfPartlyNegative", [](auto a) { return sqrt(a); }, -4, 9, Defined::Partly, 0, 3, true},
        StepCase{"SqrtOfNegative", [](auto a) { return sqrt(a); }, -4, -1, Defined::Nowhere, 0, 0, true},
        StepCase{"LnUpToE", [](auto a) { return ln(a); }, 0, std::numbers::e, Defined::Partly, -kInf, 1, true},
        StepCase{"LnOfNegative", [](auto a) { return ln(a); }, -2, -1, Defined::Nowhere, 0, 0, true},
        StepCase{"LnFromOne", [](auto a) { return ln(a); }, 1, std::exp(2.0), Defined::Everywhere, 0, 2, true},
        StepCase{"LogTenOfHundreds", [](auto a) { return logBase(a, 10.0); }, 100, 1000, Defined::Everywhere, 2, 3,
                 true},
        StepCase{"ReciprocalAcrossZero", [](auto a) { return 1.0 / a; }, -1, 2, Defined::Partly, -kInf, kInf, true},
        StepCase{"ReciprocalOfZero", [](auto a) { return 1.0 / a; }, 0, 0, Defined::Nowhere, 0, 0, true},
        StepCase{"ReciprocalFromZero", [](auto a) { return 1.0 / a; }, 0, 4, Defined::Partly, 0.25, kInf, true},
        StepCase{"Reciprocal", [](auto a) { return 1.0 / a; }, 2, 4, Defined::Everywhere, 0.25, 0.5, true},
        StepCase{"SinOverAMaximum", [](auto a) { return sin(a); }, 0, 4, Defined::Everywhere, std::sin(4.0), 1, true},
        StepCase{"SinOverAPeriod", [](auto a) { return sin(a); }, 10, 17, Defined::Everywhere, -1, 1, true},
        StepCase{"SinRising", [](auto a) { return sin(a); }, -1, 1, Defined::Everywhere, -std::sin(1.0),
                 std::sin(1.0), true},
        StepCase{"CosOverAMinimum", [](auto a) { return cos(a); }, 3, 3.5, Defined::Everywhere, -1,
                 std::cos(3.5), true},
        StepCase{"CosNearMinusTwoPi", [](auto a) { return cos(a); }, -6.5, -6, Defined::Everywhere, std::cos(-6.0),
                 1, true},
        StepCase{"TanOverAPole", [](auto a) { return tan(a); }, 1, 2, Defined::Partly, -kInf, kInf, true},
        StepCase{"TanBetweenPoles", [](auto a) { return tan(a); }, -1, 1, Defined::Everywhere, -std::tan(1.0),
                 std::tan(1.0), true},
        StepCase{"AsinPartly", [](auto a) { return asin(a); }, 0.5, 2, Defined::Partly, kPi / 6, kPi / 2, true},
        StepCase{"AcosOutside", [](auto a) { return acos(a); }, -2, -1.5, Defined::Nowhere, 0, 0, true},
        StepCase{"AcosFalling", [](auto a) { return acos(a); }, -0.5, 0.5, Defined::Everywhere, kPi / 3,
                 2 * kPi / 3, true},
        StepCase{"Atan", [](auto a) { return atan(a); }, -1, 1, Defined::Everywhere, -kPi / 4, kPi / 4, true},
        StepCase{"Exp", [](auto a) { return exp(a); }, 0, 1, Defined::Everywhere, 1, std::numbers::e, true},
        StepCase{"ExpOverflows", [](auto a) { return exp(a); }, 0, 1000, Defined::Partly, 1, kInf, true},
        StepCase{"FloorJumps", [](auto a) { return floor(a); }, 0.5, 1.5, Defined::Everywhere, 0, 1, false},
        StepCase{"FloorFlat", [](auto a) { return floor(a); }, 0.2, 0.8, Defined::Everywhere, 0, 0, true},
        StepCase{"CeilJumps", [](auto a) { return ceil(a); }, -0.5, 0.5, Defined::Everywhere, 0, 1, false},
        StepCase{"Abs", [](auto a) { return abs(a); }, -3, 2, Defined::Everywhere, 0, 3, true},
        StepCase{"Cbrt", [](auto a) { return cbrt(a); }, -27, 8, Defined::Everywhere, -3, 2, true},
        StepCase{"SquareAcrossZero", [](auto a) { return square(a); }, -1, 2, Defined::Everywhere, 0, 4, true},
        StepCase{"ProductAcrossZero", [](auto a) { return a * a; }, -1, 2, Defined::Everywhere, -2, 4, true},
        StepCase{"CubeRootOfNegative", [](auto a) { return rootPower(a, 1, 3); }, -8, 27, Defined::Everywhere, -2, 3,
                 true},
        StepCase{"TwoThirdsPower", [](auto a) { return rootPower(a, 2, 3); }, -8, 8, Defined::Everywhere, 0, 4, true},
        StepCase{"MinusTwoThirdsPower", [](auto a) { return rootPower(a, -2, 3); }, -8, 8, Defined::Partly, 0.25,
                 kInf, true},
        StepCase{"SquareByPower", [](auto a) { return power(a, 2.0); }, -2, 3, Defined::Everywhere, 0, 9, true},
        StepCase{"ReciprocalByPower", [](auto a) { return power(a, -1.0); }, -2, 3, Defined::Partly, -kInf, kInf,
                 true},
        StepCase{"ZeroToTheZero", [](auto a) { return power(a, 0.0); }, 0, 0, Defined::Nowhere, 0, 0, true},
        StepCase{"PowerOneAcrossZero", [](auto a) { return power(a, 0.0); }, -1, 1, Defined::Partly, 1, 1, true},
        StepCase{"HalfPowerOfNegative", [](auto a) { return power(a, 0.5); }, -8, -1, Defined::Nowhere, 0, 0, true},
        StepCase{"HalfPower", [](auto a) { return power(a, 0.5); }, 0, 4, Defined::Everywhere, 0, 2, true},
        StepCase{"VaryingExponent", [](auto a) { return power(2.0, a); }, 1, 3, Defined::Everywhere, 2, 8, true}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return row.param.name; });

// Whether s + e (e the exact error of s) lies in r.
bool holds(const Interval& r, double s, double e)
{
    // s + e is the exact result. When a bound equals s exactly, the exact value lies inside only
    // if the error points inward. If lower == s and e = −1e-17, the true value is below the bound
    // and this yields false.
    const bool aboveLower = r.lower() < s || (r.lower() == s && e >= 0.0);
    const bool belowUpper = r.upper() > s || (r.upper() == s && e <= 0.0);
    return aboveLower && belowUpper;
}

double pointIn(std::mt19937_64& random, double lo, double hi)
{
    // The clamp keeps the point inside [lo, hi], since lo + (hi − lo)·t is rounded and may land
    // past hi.
    const double t = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    return std::clamp(lo + (hi - lo) * t, lo, hi);
}

// One box in three is a single point, whose bounds are the rounded results themselves.
std::pair<double, double> randomBox(std::mt19937_64& random)
{
    // The box position is a value in (−3, 3) times 10^k, for k from −8 to 8. The width is up to
    // 3·scale times a further factor of 10^0 down to 10^−6. So boxes run from nearly points to as
    // wide as their distance from 0.
    const double scale = std::pow(10.0, std::uniform_int_distribution<int>(-8, 8)(random));
    std::uniform_real_distribution<double> d(-3.0, 3.0);
    const double a = d(random) * scale;
    // uniform_int_distribution over {0, 1, 2} hits 0 one time in three.
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        return {a, a};
    }
    return {a, a + std::abs(d(random)) * scale * std::pow(10.0, std::uniform_int_distribution<int>(-6, 0)(random))};
}

TEST(IntervalArithmetic, BoundsOfArithmeticHoldTheExactResults)
{
    // A fixed seed keeps the 20000 boxes the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(26);
    for (int i = 0; i < 20000; ++i) {
        const auto [alo, ahi] = randomBox(random);
        const auto [blo, bhi] = randomBox(random);
        const double a = pointIn(random, alo, ahi);
        const double b = pointIn(random, blo, bhi);
        const BoxValue x = box(alo, ahi);
        const BoxValue y = box(blo, bhi);

        // TwoSum without branches: bb is the part of b that made it into s, and the two
        // differences recover what rounding dropped from a and b.
        const double s = a + b;  // two-sum: s + e is exactly a + b
        const double bb = s - a;
        ASSERT_TRUE(holds((x + y).range, s, (a - (s - bb)) + (b - bb))) << a << " + " << b;
        // The same TwoSum applied to a + (−b).
        const double d = a - b;
        const double dd = d - a;
        ASSERT_TRUE(holds((x - y).range, d, (a - (d - dd)) + (-b - dd))) << a << " - " << b;
        const double p = a * b;
        // fma rounds a·b − p only once, and the error of a rounded product is representable, so
        // this is that error exactly.
        ASSERT_TRUE(holds((x * y).range, p, std::fma(a, b, -p))) << a << " * " << b;
        // y may contain 0 while b does not; the quotient box is checked only at nonzero points.
        if (b != 0.0) {
            const double q = a / b;
            // remainder / b is itself rounded, but it keeps the sign of the true error. Only that
            // sign matters in holds when a bound equals q.
            const double remainder = std::fma(-q, b, a);  // a − q·b exactly: the error has the sign of remainder / b
            ASSERT_TRUE(holds((x / y).range, q, remainder / b)) << a << " / " << b;
        }
    }
}

TEST(IntervalArithmetic, OneTenthPlusTwoTenthsIsBracketedNotRounded)
{
    // 0.1 and 0.2 are point boxes, and their sum in double is rounded. The interval must therefore
    // widen to straddle the sum worked in long double, not just land on the rounded double.
    const Interval r = (BoxValue(0.1) + BoxValue(0.2)).range;
    const long double exact = static_cast<long double>(0.1) + static_cast<long double>(0.2);
    EXPECT_LT(static_cast<long double>(r.lower()), exact);
    EXPECT_GT(static_cast<long double>(r.upper()), exact);
}

// An interval step paired with the library function it encloses. The point function returns NaN,
// or overflows, where the step has no finite value.
struct PointStep {
    const char* name;
    Step step;
    double (*point)(double);
};

TEST(IntervalArithmetic, FunctionsHoldTheirValuesAndKnowWhereTheyAreDefined)
{
    // ln, x^1.5 and x^−3 map points outside their domain to NaN by hand. x^2/3 is the square of
    // cbrt, so it has a value for negative x too, as rootPower's 2/3 row expects.
    const std::vector<PointStep> steps{
        {"sqrt", [](auto a) { return sqrt(a); }, [](double v) { return std::sqrt(v); }},
        {"ln", [](auto a) { return ln(a); }, [](double v) { return v > 0 ? std::log(v) : NAN; }},
        {"exp", [](auto a) { return exp(a); }, [](double v) { return std::exp(v); }},
        {"sin", [](auto a) { return sin(a); }, [](double v) { return std::sin(v); }},
        {"cos", [](auto a) { return cos(a); }, [](double v) { return std::cos(v); }},
        {"tan", [](auto a) { return tan(a); }, [](double v) { return std::tan(v); }},
        {"asin", [](auto a) { return asin(a); }, [](double v) { return std::asin(v); }},
        {"acos", [](auto a) { return acos(a); }, [](double v) { return std::acos(v); }},
        {"atan", [](auto a) { return atan(a); }, [](double v) { return std::atan(v); }},
        {"cbrt", [](auto a) { return cbrt(a); }, [](double v) { return std::cbrt(v); }},
        {"floor", [](auto a) { return floor(a); }, [](double v) { return std::floor(v); }},
        {"x^2/3", [](auto a) { return rootPower(a, 2, 3); }, [](double v) { return std::cbrt(v) * std::cbrt(v); }},
        {"x^1.5", [](auto a) { return power(a, 1.5); }, [](double v) { return v >= 0 ? std::pow(v, 1.5) : NAN; }},
        {"x^-3", [](auto a) { return powerWhole(a, -3); }, [](double v) { return v != 0 ? 1 / (v * v * v) : NAN; }},
    };
    // A different seed from the arithmetic test, reused across all the steps in turn, so each step
    // sees different boxes.
    std::mt19937_64 random(2026);
    for (const PointStep& s : steps) {
        for (int i = 0; i < 3000; ++i) {
            const auto [lo, hi] = randomBox(random);
            const double v = pointIn(random, lo, hi);
            const BoxValue r = s.step(box(lo, hi));
            const double f = s.point(v);
            // A non-finite value at a point of the box means some point has no finite value, so
            // Everywhere would be wrong. exp(800) gives +∞ here, matching the ExpOverflows row.
            if (!std::isfinite(f)) {
                ASSERT_NE(r.defined, Defined::Everywhere) << s.name << " at " << v;
                continue;
            }
            // A finite value at a point of the box rules out Nowhere. The enclosure must also hold
            // that value between its bounds.
            ASSERT_NE(r.defined, Defined::Nowhere) << s.name << " at " << v;
            ASSERT_LE(r.range.lower(), f) << s.name << " at " << v << " in [" << lo << ", " << hi << "]";
            ASSERT_GE(r.range.upper(), f) << s.name << " at " << v << " in [" << lo << ", " << hi << "]";
        }
    }
}

}  // namespace
}  // namespace molan::explorer
