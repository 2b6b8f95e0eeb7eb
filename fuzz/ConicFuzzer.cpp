// The conic analysis on arbitrary exact coefficients, from tiny to past the
// double range: it never shows inf or nan, its key points are finite, and
// every exact vertex lies on the curve.

#include "FuzzSupport.h"

#include "exact/ConicAnalysis.h"

#include <cmath>
#include <cstdlib>

using namespace molan;

namespace {

// n/d · 10^k with |n| < 128, 1 ≤ d ≤ 256 and |k| ≤ 350, mostly k = 0.
exact::Rational coefficient(fuzz::ByteReader& bytes)
{
    const auto numerator = static_cast<std::int8_t>(bytes.byte());
    exact::Rational value(exact::Integer(numerator), exact::Integer(bytes.byte() + 1));
    value.canonicalize();
    const int exponent = static_cast<std::int8_t>(bytes.byte());
    if (std::abs(exponent) > 100) {
        exact::Integer power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>((std::abs(exponent) - 100) * 12));
        value = exponent > 0 ? exact::Rational(value * power) : exact::Rational(value / power);
    }
    return value;
}

exact::Surd valueAt(const exact::ConicEquation& q, const exact::Surd& x, const exact::Surd& y)
{
    using exact::Surd;
    return Surd(q.xx) * x * x + Surd(q.xy) * x * y + Surd(q.yy) * y * y + Surd(q.x) * x + Surd(q.y) * y +
           Surd(q.constant);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader bytes(data, size);
    exact::ConicEquation equation;
    for (exact::Rational* each :
         {&equation.xx, &equation.xy, &equation.yy, &equation.x, &equation.y, &equation.constant}) {
        *each = coefficient(bytes);
    }
    const std::optional<exact::ConicAnalysis> analysis = exact::analyseConic(equation);
    if (!analysis) {
        return 0;
    }
    fuzz::checkShown(analysis->text, "conic line");
    for (const exact::ConicPoint& point : analysis->keyPoints) {
        if (!std::isfinite(point.x.approximate) || !std::isfinite(point.y.approximate)) {
            std::abort();
        }
        fuzz::checkShown(exact::conicPointText(point), "key point");
        if (point.name == QStringLiteral("顶点") && point.x.exact && point.y.exact &&
            !valueAt(equation, *point.x.exact, *point.y.exact).isZero()) {
            std::abort();
        }
    }
    return 0;
}
