/*
 * Encloses a read formula's values over a box by walking its tree once, bottom up, with boost
 * interval arithmetic. Evaluator::of dispatches on each node's kind and returns an IntervalValue:
 * an enclosure plus two flags, where somewhereUndefined is carried up through each operation and
 * nowhereDefined cuts the enclosing node short. Library results are widened by one ulp, and
 * wherever a range cannot be bounded the whole line is returned, flagged, so an enclosure may be
 * loose but is meant never to drop a value. valueOver builds a fresh Evaluator per call and only
 * reads the box.
 */
#include "FormulaIntervals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace molan::formula {
namespace {

using Kind = FormulaNode::Kind;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The enclosure used whenever nothing narrower is sure, for example a quotient whose divisor holds
// 0.
const Interval kWhole(-kInfinity, kInfinity);

// Both flags are set so a caller testing either one sees the node as undefined; value stays [0, 0]
// and must not be read.
IntervalValue nowhere()
{
    IntervalValue value;
    value.nowhereDefined = true;
    value.somewhereUndefined = true;
    return value;
}

IntervalValue defined(const Interval& value, bool somewhereUndefined)
{
    IntervalValue result;
    result.value = value;
    result.somewhereUndefined = somewhereUndefined;
    return result;
}

// The C library's functions are within an ulp or so: one more each way keeps the enclosure sure.
Interval widened(const Interval& value)
{
    // nextafter toward ±∞ moves each bound one representable double outward; an infinite bound
    // stays infinite.
    return Interval(std::nextafter(value.lower(), -kInfinity), std::nextafter(value.upper(), kInfinity));
}

// Where the steps call an infinite result undefined, an infinite bound only says "large".
IntervalValue finite(IntervalValue value)
{
    // For example, exp over [0, 1000] overflows its upper bound to ∞, so the box is flagged as
    // undefined somewhere.
    if (!value.nowhereDefined && (std::isinf(value.value.lower()) || std::isinf(value.value.upper()))) {
        value.somewhereUndefined = true;
    }
    // 0·∞ and the like: nothing is known, which never drops a true point.
    if (std::isnan(value.value.lower()) || std::isnan(value.value.upper())) {
        return defined(kWhole, true);
    }
    return value;
}

// True for an integer literal, negated any number of times, below 1e6 in size; whole receives the
// value with the signs applied, so −(−3) gives 3. The bound keeps the later cast to int in range,
// and only such literals reach the exact wholePower path.
bool isWholeLiteral(const FormulaNode& node, double& whole)
{
    if (node.kind == Kind::Negate && isWholeLiteral(*node.left, whole)) {
        whole = -whole;
        return true;
    }
    if (node.kind == Kind::Number && std::floor(node.value) == node.value && std::abs(node.value) < 1e6) {
        whole = node.value;
        return true;
    }
    return false;
}

// The part of a range inside [low, high]; nothing when they do not meet.
std::optional<Interval> within(const Interval& range, double low, double high)
{
    // Example: [−1, 4] within [0, ∞] gives [0, 4]; ranges that only touch give a single point.
    if (range.upper() < low || range.lower() > high) {
        return std::nullopt;
    }
    return Interval(std::max(range.lower(), low), std::min(range.upper(), high));
}

// Recursive walk over the tree; it keeps a reference to the box, which therefore must outlive it,
// as it does inside valueOver.
class Evaluator {
public:
    explicit Evaluator(const IntervalBox& box) : box_(box) {}

    IntervalValue of(const FormulaNode& node)
    {
        switch (node.kind) {
        case Kind::Number: return defined(Interval(node.value), false);
        case Kind::Variable: return defined(variable(node.variable), false);
        // π and e are not exact doubles, so the rounded constant is widened to be sure to hold the
        // true one.
        case Kind::Constant:
            return defined(node.constant == Constant::Pi ? widened(Interval(std::numbers::pi))
                                                         : widened(Interval(std::numbers::e)),
                           false);
        case Kind::Negate: return unary(node, [](const Interval& a) { return -a; });
        case Kind::Add: return binary(node, [](const Interval& a, const Interval& b) { return a + b; });
        case Kind::Subtract: return binary(node, [](const Interval& a, const Interval& b) { return a - b; });
        case Kind::Multiply: return binary(node, [](const Interval& a, const Interval& b) { return a * b; });
        case Kind::Divide: return quotient(node);
        case Kind::Power: return power(node);
        case Kind::Abs: return unary(node, [](const Interval& a) { return boost::numeric::abs(a); });
        case Kind::Apply: return application(node);
        }
        return nowhere();
    }

private:
    // y and t or θ take their own ranges; any other variable letter takes the x range.
    Interval variable(char16_t name) const
    {
        switch (name) {
        case u'y': return box_.y;
        case u't': case u'θ': return box_.parameter;
        default: return box_.x;
        }
    }

    template <typename Operation>
    IntervalValue unary(const FormulaNode& node, Operation operation)
    {
        // A child undefined everywhere is passed up unchanged; otherwise the child's flag is kept
        // on the result.
        const IntervalValue a = of(*node.left);
        if (a.nowhereDefined) {
            return a;
        }
        return finite(defined(operation(a.value), a.somewhereUndefined));
    }

    template <typename Operation>
    IntervalValue binary(const FormulaNode& node, Operation operation)
    {
        const IntervalValue a = of(*node.left);
        const IntervalValue b = of(*node.right);
        // Either side undefined everywhere makes the whole node so; the flags are or-ed.
        if (a.nowhereDefined || b.nowhereDefined) {
            return nowhere();
        }
        return finite(defined(operation(a.value, b.value), a.somewhereUndefined || b.somewhereUndefined));
    }

    IntervalValue quotient(const FormulaNode& node)
    {
        const IntervalValue a = of(*node.left);
        const IntervalValue b = of(*node.right);
        // A divisor of exactly [0, 0] divides by zero at every point. One that merely holds 0
        // gives the whole line, flagged: 1/x over [−1, 2] is (−∞, ∞) and undefined somewhere,
        // while over [1, 2] it is [0.5, 1], unflagged.
        if (a.nowhereDefined || b.nowhereDefined || (b.value.lower() == 0.0 && b.value.upper() == 0.0)) {
            return nowhere();
        }
        const bool touchesZero = boost::numeric::zero_in(b.value);
        const Interval value = touchesZero ? kWhole : Interval(a.value / b.value);
        return finite(defined(value, a.somewhereUndefined || b.somewhereUndefined || touchesZero));
    }

    IntervalValue power(const FormulaNode& node)
    {
        const IntervalValue base = of(*node.left);
        if (base.nowhereDefined) {
            return base;
        }
        double whole = 0.0;
        // A literal whole exponent is handled before the exponent node is evaluated at all, so x³
        // over negative x keeps its sign.
        if (isWholeLiteral(*node.right, whole)) {
            return wholePower(base, static_cast<int>(whole));
        }
        const IntervalValue exponent = of(*node.right);
        if (exponent.nowhereDefined) {
            return exponent;
        }
        // Any other power: only positive bases are sure to have a value; odd roots of
        // negatives (x^(1/3)) are taken as everything, which never drops a true point.
        const bool negativeBase = base.value.lower() <= 0.0;
        // The positive part starts at the smallest normal double so its logarithm stays finite.
        const std::optional<Interval> positive = within(base.value, std::numeric_limits<double>::min(), kInfinity);
        // A base entirely at or below zero, or one reaching zero or below, gives the whole line:
        // x^0.5 over [−1, 4] is (−∞, ∞), flagged.
        if (!positive) {
            return defined(kWhole, true);
        }
        if (negativeBase) {
            return defined(kWhole, true);
        }
        // b^e as exp(e·ln b), each library step widened: 2^x over [0, 1] gives about [1, 2], a
        // little wider.
        const Interval value = widened(boost::numeric::exp(exponent.value * widened(boost::numeric::log(*positive))));
        return finite(defined(value, base.somewhereUndefined || exponent.somewhereUndefined));
    }

    static IntervalValue wholePower(const IntervalValue& base, int exponent)
    {
        if (exponent == 0) {
            // 0^0 has no value.
            return defined(Interval(1.0), base.somewhereUndefined || boost::numeric::zero_in(base.value));
        }
        if (exponent > 0) {
            // boost's integer pow keeps signs: x³ over [−2, 1] gives [−8, 1].
            return finite(defined(boost::numeric::pow(base.value, exponent), base.somewhereUndefined));
        }
        // A negative exponent is computed as 1 over the positive power, so x^−2 uses x².
        const Interval positivePower = boost::numeric::pow(base.value, -exponent);
        if (positivePower.lower() == 0.0 && positivePower.upper() == 0.0) {
            // The base is exactly zero, so every point divides by zero.
            return nowhere();
        }
        if (boost::numeric::zero_in(positivePower)) {
            // A zero inside the power, as x^−2 over [−1, 1], gives the whole line, flagged.
            return defined(kWhole, true);
        }
        // For example x^−1 over [2, 4] gives [0.25, 0.5].
        return finite(defined(Interval(1.0) / positivePower, base.somewhereUndefined));
    }

    IntervalValue application(const FormulaNode& node)
    {
        // An argument undefined everywhere is passed up; every case below keeps the argument's own
        // flag.
        const IntervalValue argument = of(*node.left);
        if (argument.nowhereDefined) {
            return argument;
        }
        const Interval& a = argument.value;
        const bool undefinedBefore = argument.somewhereUndefined;
        switch (node.function) {
        // Widening may push past ±1, so sine and cosine are clamped back to their true range.
        case Function::Sin: return defined(bounded(widened(boost::numeric::sin(a)), -1.0, 1.0), undefinedBefore);
        case Function::Cos: return defined(bounded(widened(boost::numeric::cos(a)), -1.0, 1.0), undefinedBefore);
        case Function::Tan: return tangent(a, undefinedBefore);
        case Function::Atan: return defined(widened(boost::numeric::atan(a)), undefinedBefore);
        // asin, acos and √ are taken only on the part of the argument inside their domain; a part
        // outside sets the flag.
        case Function::Asin: return clipped(a, -1.0, 1.0, undefinedBefore, [](const Interval& v) {
                return widened(boost::numeric::asin(v));
            });
        case Function::Acos: return clipped(a, -1.0, 1.0, undefinedBefore, [](const Interval& v) {
                return widened(boost::numeric::acos(v));
            });
        case Function::Sqrt: return clipped(a, 0.0, kInfinity, undefinedBefore, [](const Interval& v) {
                return widened(boost::numeric::sqrt(v));
            });
        case Function::Cbrt:
            // cbrt is increasing and defined for negatives, so the bounds alone give the range.
            return defined(widened(Interval(std::cbrt(a.lower()), std::cbrt(a.upper()))), undefinedBefore);
        case Function::Abs: return defined(boost::numeric::abs(a), undefinedBefore);
        case Function::Exp: return finite(defined(widened(boost::numeric::exp(a)), undefinedBefore));
        case Function::Ln: return logarithm(a, undefinedBefore, 1.0);
        // For log the node's value is the base, dividing by its natural logarithm; ln passes 1 so
        // no division happens.
        case Function::Log: return logarithm(a, undefinedBefore, std::log(node.value));
        // floor and ceil are non-decreasing and their results are whole, so the bounds need no
        // widening.
        case Function::Floor: return defined(Interval(std::floor(a.lower()), std::floor(a.upper())), undefinedBefore);
        case Function::Ceil: return defined(Interval(std::ceil(a.lower()), std::ceil(a.upper())), undefinedBefore);
        }
        return nowhere();
    }

    // Clamps without checking overlap; the sine and cosine ranges it gets always meet [−1, 1].
    static Interval bounded(const Interval& value, double low, double high)
    {
        return Interval(std::max(value.lower(), low), std::min(value.upper(), high));
    }

    template <typename Function_>
    static IntervalValue clipped(const Interval& a, double low, double high, bool undefinedBefore, Function_ function)
    {
        const std::optional<Interval> inside = within(a, low, high);
        if (!inside) {
            return nowhere();
        }
        // For example √x over [−1, 4] takes [0, 4], gives [0, 2] and is flagged.
        const bool outside = a.lower() < low || a.upper() > high;
        return finite(defined(function(*inside), undefinedBefore || outside));
    }

    static IntervalValue tangent(const Interval& a, bool undefinedBefore)
    {
        // A pole inside (or a stretch wider than π) makes the value anything.
        const double halfTurns = std::floor(a.lower() / std::numbers::pi - 0.5);
        const double nextPole = (halfTurns + 1.5) * std::numbers::pi;
        if (!std::isfinite(a.lower()) || !std::isfinite(a.upper()) || a.upper() - a.lower() >= std::numbers::pi ||
            nextPole <= a.upper() + 1e-9 * std::max(1.0, std::abs(nextPole))) {
            return defined(kWhole, true);
        }
        return finite(defined(widened(Interval(std::tan(a.lower()), std::tan(a.upper()))), undefinedBefore));
    }

    static IntervalValue logarithm(const Interval& a, bool undefinedBefore, double logOfBase)
    {
        // A base whose logarithm is zero, NaN or infinite (base 1, 0 or negative) makes the
        // logarithm undefined everywhere.
        if (!(logOfBase > 0.0 || logOfBase < 0.0) || !std::isfinite(logOfBase)) {
            return nowhere();
        }
        // denorm_min as the lower edge keeps ln of the positive part finite.
        const std::optional<Interval> positive = within(a, std::numeric_limits<double>::denorm_min(), kInfinity);
        if (!positive) {
            return nowhere();
        }
        Interval value = widened(boost::numeric::log(*positive));
        if (logOfBase != 1.0) {
            value = widened(value / Interval(logOfBase));
        }
        // Any part of the argument at or below zero flags the result.
        return finite(defined(value, undefinedBefore || a.lower() <= 0.0));
    }

    const IntervalBox& box_;
};

}  // namespace

// One Evaluator per call; the tree and box are only read.
IntervalValue valueOver(const FormulaNode& root, const IntervalBox& box) { return Evaluator(box).of(root); }

}  // namespace molan::formula
