#pragma once
// Interval arithmetic for drawing equations in x and y: an expression
// evaluated on a box of the plane gives an interval holding every value it
// takes there, and says whether it is defined there at all.
//
// Bounds are rounded outward whatever the processor's rounding mode: each
// bound is computed to nearest, then moved one double outward (a few for
// the library's sin, exp, log…, whose results may be off by an ulp or two).
// A bound that overflows becomes an infinity, never a NaN.
//
// The steps follow the point steps of a typed formula: a value is undefined
// where any step is (÷0, √ and ln of negatives, 0^0, tan at its poles, a
// result beyond the doubles), and the interval holds only the defined ones.
//
//   sqrt([−4, 9])         -> [0, 3], defined Partly
//   ln([−2, −1])          -> defined Nowhere
//   1 / [−1, 2]           -> [−∞, +∞], defined Partly
//   sin([0, 4])           -> [−0.757…, 1]
//   floor([0.5, 1.5])     -> [0, 1], not continuous

#include <boost/numeric/interval.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace molan::explorer {

// Boost's rounding interface, each bound computed to nearest and stepped
// outward. A sum or difference that rounds to 0 is exactly 0, and so is a
// product or a quotient of 0: those need no step.
struct OutwardRounding {
    // The double below nearest (finite or +∞); NaN and −∞ give −∞.
    static double down(double nearest)
    {
        if (!(nearest > -std::numeric_limits<double>::infinity())) {
            return -std::numeric_limits<double>::infinity();
        }
        if (nearest == 0.0) {
            return -std::numeric_limits<double>::denorm_min();
        }
        const auto bits = std::bit_cast<std::uint64_t>(nearest);
        return std::bit_cast<double>(nearest > 0.0 ? bits - 1 : bits + 1);
    }
    static double up(double nearest) { return -down(-nearest); }

    template <class U>
    double conv_down(const U& v) { return static_cast<double>(v); }
    template <class U>
    double conv_up(const U& v) { return static_cast<double>(v); }
    double add_down(double a, double b) { return exactZeroOr(a + b, down); }
    double add_up(double a, double b) { return exactZeroOr(a + b, up); }
    double sub_down(double a, double b) { return exactZeroOr(a - b, down); }
    double sub_up(double a, double b) { return exactZeroOr(a - b, up); }
    double mul_down(double a, double b) { return a == 0.0 || b == 0.0 ? 0.0 : down(a * b); }
    double mul_up(double a, double b) { return a == 0.0 || b == 0.0 ? 0.0 : up(a * b); }
    double div_down(double a, double b)
    {
        return b == 0.0 ? -std::numeric_limits<double>::infinity() : a == 0.0 ? 0.0 : down(a / b);
    }
    double div_up(double a, double b)
    {
        return b == 0.0 ? std::numeric_limits<double>::infinity() : a == 0.0 ? 0.0 : up(a / b);
    }
    double sqrt_down(double a) { return a <= 0.0 ? 0.0 : std::max(0.0, down(std::sqrt(a))); }
    double sqrt_up(double a) { return a <= 0.0 ? 0.0 : up(std::sqrt(a)); }
    double median(double a, double b) { return a / 2.0 + b / 2.0; }
    double int_down(double a) { return std::floor(a); }
    double int_up(double a) { return std::ceil(a); }

private:
    static double exactZeroOr(double r, double (*step)(double)) { return r == 0.0 ? 0.0 : step(r); }
};

using Interval = boost::numeric::interval<
    double,
    boost::numeric::interval_lib::policies<OutwardRounding, boost::numeric::interval_lib::checking_base<double>>>;

// The value type and its steps live apart, found by argument-dependent
// lookup, so that an unqualified sqrt(double) elsewhere never turns into one.
namespace intervals {

enum class Defined : std::uint8_t { Nowhere, Partly, Everywhere };

// An expression over a box: range holds its value at every point of the box
// where it is defined (meaningless when defined is Nowhere). continuous is
// false where a step may jump inside the box (floor, ceil); with Everywhere,
// a sign change between two points of the box proves a zero between them.
struct BoxValue {
    Interval range{0.0, 0.0};
    Defined defined = Defined::Everywhere;
    bool continuous = true;

    BoxValue() = default;
    // A constant; one that is not finite is undefined.
    BoxValue(double value)  // NOLINT: constants read as values
        : range(std::isfinite(value) ? value : 0.0),
          defined(std::isfinite(value) ? Defined::Everywhere : Defined::Nowhere)
    {
    }
    BoxValue(Interval r, Defined d = Defined::Everywhere, bool c = true) : range(r), defined(d), continuous(c) {}

    bool mayBeZero() const;              // defined somewhere and 0 in range
    bool provesContinuous() const { return defined == Defined::Everywhere && continuous; }
};

BoxValue operator+(const BoxValue& a, const BoxValue& b);
BoxValue operator-(const BoxValue& a, const BoxValue& b);
BoxValue operator*(const BoxValue& a, const BoxValue& b);
BoxValue operator/(const BoxValue& a, const BoxValue& b);
BoxValue operator-(const BoxValue& a);

BoxValue square(const BoxValue& a);
// a^n for a whole n: 0^0 and 0 to a negative power undefined.
BoxValue powerWhole(const BoxValue& a, int n);
// base^(p/q), q odd > 1 and p whole: real for negative bases, as x^(2/3).
BoxValue rootPower(const BoxValue& base, int p, int q);
// base^exponent in general: negative bases only to whole exponents.
BoxValue power(const BoxValue& base, const BoxValue& exponent);

BoxValue sqrt(const BoxValue& a);
BoxValue cbrt(const BoxValue& a);
BoxValue exp(const BoxValue& a);
BoxValue ln(const BoxValue& a);
BoxValue logBase(const BoxValue& a, const BoxValue& base);
BoxValue sin(const BoxValue& a);
BoxValue cos(const BoxValue& a);
BoxValue tan(const BoxValue& a);
BoxValue asin(const BoxValue& a);
BoxValue acos(const BoxValue& a);
BoxValue atan(const BoxValue& a);
BoxValue abs(const BoxValue& a);
BoxValue floor(const BoxValue& a);
BoxValue ceil(const BoxValue& a);

}  // namespace intervals

using intervals::BoxValue;
using intervals::Defined;

}  // namespace molan::explorer
