/*
 * Gives exact sines, cosines and tangents of whole-degree angles that are multiples of 15° or 18°,
 * and inverts them. sineOfDegrees reduces the angle into [0°, 360°), folds it onto a
 * first-quadrant reference angle and looks that up in a fixed table, negating past 180°. Cosine
 * and tangent are built on sine. Each inverse scans the listed multiples within its principal
 * range and returns the first angle whose computed value equals the given one exactly.
 */
#include "ExactTrig.h"

#include <array>
#include <map>

namespace molan::exact {
namespace {

// Used here only with 2, 3, 5 and 6.
Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

Surd quarter(const Surd& value) { return value * Surd(Rational(1, 4)); }

// sin θ for the table's angles from 0° to 90°.
const std::map<long, NestedSurd>& firstQuadrantSines()
{
    // Built once, on first use. The 36° and 72° entries are nested radicals; the other entries are
    // plain surds.
    static const std::map<long, NestedSurd> sines{
        {0, Surd()},
        {15, quarter(root(6) - root(2))},
        {18, quarter(root(5) - Surd(1))},
        {30, Surd(Rational(1, 2))},
        // sin²36° = (1 − cos 72°)/2 = (5 − √5)/8
        {36, *NestedSurd::squareRootOf(Surd(Rational(5, 8)) - Surd(Rational(1, 8)) * root(5))},
        {45, Surd(Rational(1, 2)) * root(2)},
        {54, quarter(root(5) + Surd(1))},
        {60, Surd(Rational(1, 2)) * root(3)},
        // sin²72° = (1 − cos 144°)/2 = (5 + √5)/8
        {72, *NestedSurd::squareRootOf(Surd(Rational(5, 8)) + Surd(Rational(1, 8)) * root(5))},
        {75, quarter(root(6) + root(2))},
        {90, Surd(1)},
    };
    return sines;
}

// Whole multiples of 15° and of 18°, from −180° to 180°, in order.
constexpr std::array<long, 41> kHalfTurnAngles{
    -180, -165, -162, -150, -144, -135, -126, -120, -108, -105, -90, -75, -72, -60,
    -54,  -45,  -36,  -30,  -18,  -15,  0,    15,   18,   30,   36,  45,  54,  60,
    72,   75,   90,   105,  108,  120,  126,  135,  144,  150,  162, 165, 180,
};

std::optional<NestedSurd> firstQuadrant(const Integer& degrees)
{
    // Callers pass a reference angle in [0, 90], so get_si holds it; an angle not in the table
    // gives nothing.
    const auto found = firstQuadrantSines().find(degrees.get_si());
    if (found == firstQuadrantSines().end()) {
        return std::nullopt;
    }
    return found->second;
}

// The angle back in [low, high] whose function value is `value`.
template <typename Function>
std::optional<Rational> inverse(const NestedSurd& value, long low, long high, Function function)
{
    // The list is in ascending order, so the first match inside [low, high] is returned; angles
    // outside the range are skipped.
    for (const long degrees : kHalfTurnAngles) {
        if (degrees < low || degrees > high) {
            continue;
        }
        const std::optional<NestedSurd> atAngle = function(Rational(degrees));
        if (atAngle && *atAngle == value) {
            return Rational(degrees);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<NestedSurd> sineOfDegrees(const Rational& degrees)
{
    if (degrees.get_den() != 1) {
        return std::nullopt;
    }
    const Integer& whole = degrees.get_num();
    // Angles such as 20° that are not multiples of 15 or 18 give nothing before any reduction, and
    // so do fractional degrees.
    if (!mpz_divisible_ui_p(whole.get_mpz_t(), 15) && !mpz_divisible_ui_p(whole.get_mpz_t(), 18)) {
        return std::nullopt;
    }
    Integer turn;
    // The floor remainder keeps turn non-negative: −30° becomes 330°.
    mpz_fdiv_r_ui(turn.get_mpz_t(), whole.get_mpz_t(), 360);  // 0 ≤ turn < 360
    std::optional<NestedSurd> sine;
    // Each quadrant folds onto its reference angle: 150°, 210° and 330° all use 30°.
    if (turn <= 90) {
        sine = firstQuadrant(turn);
    } else if (turn <= 180) {
        sine = firstQuadrant(Integer(180 - turn));
    } else if (turn <= 270) {
        sine = firstQuadrant(Integer(turn - 180));
    } else {
        sine = firstQuadrant(Integer(360 - turn));
    }
    // Sine is negative in the lower half-plane, so 330° gives −1/2.
    if (sine && turn > 180) {
        sine = -*sine;
    }
    return sine;
}

// cos θ = sin(90° − θ), so cosine accepts the same angles: 60° gives sin 30° = 1/2.
std::optional<NestedSurd> cosineOfDegrees(const Rational& degrees) { return sineOfDegrees(Rational(90 - degrees)); }

std::optional<NestedSurd> tangentOfDegrees(const Rational& degrees)
{
    const std::optional<NestedSurd> sine = sineOfDegrees(degrees);
    const std::optional<NestedSurd> cosine = cosineOfDegrees(degrees);
    // Where cosine is 0, at 90° and 270°, the tangent has no value and nothing is returned.
    if (!sine || !cosine || cosine->isZero()) {
        return std::nullopt;
    }
    return sine->dividedBy(*cosine);
}

// The scan covers [−90°, 90°], where sine takes each value once; for 1/2 it meets 30°.
std::optional<Rational> arcsineInDegrees(const NestedSurd& value) { return inverse(value, -90, 90, sineOfDegrees); }

// The scan covers [0°, 180°], where cosine takes each value once.
std::optional<Rational> arccosineInDegrees(const NestedSurd& value) { return inverse(value, 0, 180, cosineOfDegrees); }

// The range stops at ±89° because tangent has no value at ±90°. No listed multiple lies between
// 75° and 90°, so no answer is lost.
std::optional<Rational> arctangentInDegrees(const NestedSurd& value) { return inverse(value, -89, 89, tangentOfDegrees); }

}  // namespace molan::exact
