/*
 * Chooses where an axis gets its ticks and how each is labelled. tickStep finds the smallest step
 * of 1, 2 or 5 × 10ⁿ that keeps labels at least minGapPixels apart. axisTicks places ticks at
 * whole multiples of that step and labels them with formula::valueText. piTicks measures the span
 * in half-turns of π, picks a step that is a whole number of half-turns, and labels the ticks with
 * piLabel. It falls back to axisTicks when that multiple passes kLargestPiMultiple or fewer than
 * two multiples are in view. usable guards every entry point, and ticksOf lists the multiples for
 * both kinds of tick.
 */
#include "AxisTicks.h"

#include "formula/ValueText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace molan::explorer {
namespace {

constexpr double kHalfPi = std::numbers::pi / 2.0;
// Caps ticksOf: when last − first exceeds this, no ticks are made at all, so at most 1001 come
// out.
constexpr int kMaxTicks = 1000;
// Beyond this many half-turns a π label says less than the number.
constexpr double kLargestPiMultiple = 1e6;

// tickStep calls this with low 0 and the span as high, so the same rules apply to a bare span.
bool usable(double low, double high, int pixels, double minGap)
{
    return std::isfinite(low) && std::isfinite(high) && high > low && pixels > 0 && minGap > 0.0;
}

// k from ceil(low / step) to floor(high / step), as doubles (k may be huge).
template <typename Label>
std::vector<AxisTick> ticksOf(double low, double high, double step, Label label)
{
    std::vector<AxisTick> ticks;
    // The negated comparison also rejects a NaN step, and it rejects the 0 that tickStep returns
    // for unusable input.
    if (!(step > 0.0) || !std::isfinite(step)) {
        return ticks;
    }
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    // Each tick is k × step, so ticks sit on exact multiples: for low −10, high 10 and step 2, k
    // runs from −5 to 5, giving 11 ticks.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMaxTicks) {
        return ticks;
    }
    for (double k = first; k <= last; k += 1.0) {
        ticks.push_back({k * step, label(k)});
    }
    return ticks;
}

// halfTurns counts π/2. An even count prints whole turns (2 → "π", 4 → "2π") and an odd count
// prints halves (1 → "π/2", 3 → "3π/2"); a negative count gets a leading minus.
QString piLabel(double halfTurns)
{
    if (halfTurns == 0.0) {
        return QStringLiteral("0");
    }
    const QString sign = halfTurns < 0 ? QStringLiteral("−") : QString();
    const double n = std::abs(halfTurns);
    if (std::fmod(n, 2.0) == 0.0) {
        const double turns = n / 2.0;
        return sign + (turns == 1.0 ? QString() : QString::number(turns, 'f', 0)) + QStringLiteral("π");
    }
    return sign + (n == 1.0 ? QString() : QString::number(n, 'f', 0)) + QStringLiteral("π/2");
}

}  // namespace

double tickStep(double span, int pixels, double minGapPixels)
{
    if (!usable(0.0, span, pixels, minGapPixels)) {
        return 0.0;
    }
    // The smallest spacing in axis units that keeps labels apart; for example 20 × 80 / 1000 =
    // 1.6.
    const double smallest = span * minGapPixels / pixels;
    if (!(smallest > 0.0) || !std::isfinite(smallest)) {
        return 0.0;
    }
    // Start at the power of ten at or below smallest (1 for 1.6); the mantissas give 1, 2, 5, and
    // 2 is the first at least 1.6. For smallest = 7, 1, 2 and 5 all fail, power becomes 10, and 10
    // is returned.
    double power = std::pow(10.0, std::floor(std::log10(smallest)));
    for (int round = 0; round < 3; ++round) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            if (mantissa * power >= smallest) {
                return mantissa * power;
            }
        }
        power *= 10.0;
    }
    return 10.0 * power;
}

std::vector<AxisTick> axisTicks(double low, double high, int pixels, double minGapPixels)
{
    if (!usable(low, high, pixels, minGapPixels)) {
        return {};
    }
    const double step = tickStep(high - low, pixels, minGapPixels);
    return ticksOf(low, high, step, [step](double k) { return formula::valueText(k * step); });
}

std::vector<AxisTick> piTicks(double low, double high, int pixels, double minGapPixels)
{
    if (!usable(low, high, pixels, minGapPixels)) {
        return {};
    }
    // π/2 or π apart, then 1, 2 or 5 × 10ⁿ whole turns of π.
    double halfTurnsApart = tickStep((high - low) / kHalfPi, pixels, minGapPixels);
    // Beyond one π the step is recomputed in whole turns and doubled, so steps go 2, 4, 10, 20 …
    // half-turns, that is π, 2π, 5π, 10π. For piTicks(−7, 7, 1000, 80): 14/(π/2) ≈ 8.91
    // half-turns, 8.91 × 80/1000 ≈ 0.71, so the step is 1 half-turn.
    if (halfTurnsApart > 2.0) {
        halfTurnsApart = 2.0 * tickStep((high - low) / (2.0 * kHalfPi), pixels, minGapPixels);
    }
    // tickStep may return 0.5 or 0.2 half-turns when zoomed in; π/2 is the finest π tick.
    halfTurnsApart = std::max(1.0, halfTurnsApart);
    if (halfTurnsApart > kLargestPiMultiple) {
        return axisTicks(low, high, pixels, minGapPixels);
    }
    const double step = halfTurnsApart * kHalfPi;
    std::vector<AxisTick> ticks =
        ticksOf(low, high, step, [halfTurnsApart](double k) { return piLabel(k * halfTurnsApart); });
    // Fewer than two π multiples in view would leave the axis unreadable, so decimal ticks are
    // used instead.
    return ticks.size() >= 2 ? ticks : axisTicks(low, high, pixels, minGapPixels);
}

}  // namespace molan::explorer
