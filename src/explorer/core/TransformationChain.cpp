/*
 * Turns a parsed formula row into a list of graph transformations of a base curve. shapeOf walks
 * the formula tree from the leaves up and sorts each subtree into a number, a polynomial of degree
 * at most 2, or a form a·base(ωx + φ) + k. It gives nothing when a combination fits none of these.
 * Numbers keep a double and, while it stays small enough, an exact value as a surd plus a rational
 * multiple of π. transformationChainOf completes the square for quadratics and folds ω into the
 * front factor where that holds. It then lists the horizontal steps before the vertical ones, plus
 * a second order when both a shift and an ω other than 1 appear.
 */
#include "TransformationChain.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <variant>

namespace molan::explorer {
namespace {

using exact::Rational;
using exact::Surd;
using formula::Function;
using Kind = formula::FormulaNode::Kind;

// Exact values past this many bits stop being exact: no textbook prints them,
// and powers of powers would otherwise grow without end.
constexpr std::size_t kLargestBits = 2048;
// Integer exponents up to this size, positive or negative, are multiplied out exactly in power;
// larger ones go through std::pow.
constexpr int kHighestExactPower = 12;

using Number = ChainNumber;

// Bit lengths come from GMP's mpz_sizeinbase on the numerator and the denominator; for example
// 2^3000 has 3001 bits and is too large.
bool tooLarge(const Rational& r)
{
    return mpz_sizeinbase(r.get_num_mpz_t(), 2) > kLargestBits || mpz_sizeinbase(r.get_den_mpz_t(), 2) > kLargestBits;
}

Number inexact(double value) { return Number{value, false, {}, {}}; }

// The double value is worked out before the size check, so a number that becomes inexact still
// keeps its approximation of plain + piTimes·π.
Number exactNumber(Surd plain, Rational piTimes)
{
    const double value = plain.nearestDouble() + exact::nearestDouble(piTimes) * std::numbers::pi;
    const auto& terms = plain.terms();
    // Both parts of every surd term are checked, along with the π coefficient.
    const bool large = tooLarge(piTimes) || std::any_of(terms.begin(), terms.end(), [](const auto& term) {
                           return tooLarge(term.second) || tooLarge(Rational(term.first));
                       });
    if (large) {
        return inexact(value);
    }
    return Number{value, true, std::move(plain), std::move(piTimes)};
}

Number whole(long n) { return exactNumber(Surd(n), Rational(0)); }

// Digits a slider's or a typed value may have and still be read as exact.
constexpr int kMostExactDigits = 9;
// π/q for these q and no others is recognised in a value typed as π/3 and the like.
constexpr int kLargestPiDenominator = 12;
constexpr double kLargestPiNumerator = 1000;

// Tries q = 1 to 12 in turn and returns the first p/q whose p·π/q is within 4 epsilons of value,
// relative to its size. For π/3: q=1 rounds p to 0 and is skipped; q=2 gives p=1, and π/2 is far
// off; q=3 gives p=1, which matches, so 1/3 comes back. Zero is never recognised.
std::optional<Rational> piMultipleOf(double value)
{
    for (int q = 1; q <= kLargestPiDenominator; ++q) {
        const double p = std::round(value / std::numbers::pi * q);
        if (p != 0.0 && std::abs(p) <= kLargestPiNumerator &&
            std::abs(p * std::numbers::pi / q - value) <= 4 * std::numeric_limits<double>::epsilon() * std::abs(value)) {
            return Rational(static_cast<long>(p)) / q;
        }
    }
    return std::nullopt;
}

// A slider's value as the student set it: 0.1 is 1/10, π/3 (typed) is π/3;
// a value with more digits than a person types is a decimal.
Number fromDouble(double value)
{
    std::array<char, 32> buffer{};
    // to_chars writes the shortest text that reads back as the same double. Only the digits before
    // any exponent are counted: 0.1 gives "0.1", which has 2 digits and becomes 1/10. π/3 gives 17
    // digits and falls through to piMultipleOf.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error == std::errc()) {
        const std::string_view text(buffer.data(), end);
        const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
        const auto digits = std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits <= kMostExactDigits) {
            if (const std::optional<Rational> r = exact::readExactDecimal(text)) {
                return exactNumber(Surd(*r), Rational(0));
            }
        }
    }
    if (const std::optional<Rational> multiple = piMultipleOf(value)) {
        return exactNumber(Surd(), *multiple);
    }
    return inexact(value);
}

// An exact number is zero only when both its surd and its π part are zero; an inexact one only
// when its double is exactly 0.0.
bool isZero(const Number& n) { return n.exact ? n.plain.isZero() && sgn(n.piTimes) == 0 : n.value == 0.0; }
bool isPlain(const Number& n) { return n.exact && sgn(n.piTimes) == 0; }

// An exact number with both a surd part and a π part falls back to the sign of its double.
int sign(const Number& n)
{
    if (isPlain(n)) {
        return n.plain.sign();
    }
    if (n.exact && n.plain.isZero()) {
        return sgn(n.piTimes);
    }
    return n.value > 0 ? 1 : (n.value < 0 ? -1 : 0);
}

// A number with a π part never counts as one, and an inexact number only when it is exactly 1.0.
bool isOne(const Number& n) { return isPlain(n) ? n.plain == Surd(1) : !n.exact && n.value == 1.0; }

Number negated(const Number& n) { return n.exact ? exactNumber(-n.plain, -n.piTimes) : inexact(-n.value); }
Number magnitude(const Number& n) { return sign(n) < 0 ? negated(n) : n; }

// One inexact operand makes the sum inexact.
Number sum(const Number& a, const Number& b)
{
    if (a.exact && b.exact) {
        return exactNumber(a.plain + b.plain, a.piTimes + b.piTimes);
    }
    return inexact(a.value + b.value);
}

Number difference(const Number& a, const Number& b) { return sum(a, negated(b)); }

// A surd times a π multiple cannot be held, so a π part in b is kept only when a is rational. For
// example 2·(π/3) has plain part 0 and π part 2/3. If only b is plain, the operands are swapped.
Number product(const Number& a, const Number& b)
{
    if (isPlain(a) && b.exact && (sgn(b.piTimes) == 0 || a.plain.isRational())) {
        return exactNumber(a.plain * b.plain, a.plain.rationalPart() * b.piTimes);
    }
    if (isPlain(b) && a.exact) {
        return product(b, a);
    }
    return inexact(a.value * b.value);
}

// b must not be 0.
Number quotient(const Number& a, const Number& b)
{
    // dividedBy may give nothing, and then the result is inexact.
    if (isPlain(b) && a.exact && (sgn(a.piTimes) == 0 || b.plain.isRational())) {
        if (const std::optional<Surd> plain = a.plain.dividedBy(b.plain)) {
            const Rational piTimes = sgn(a.piTimes) == 0 ? Rational(0) : Rational(a.piTimes / b.plain.rationalPart());
            return exactNumber(*plain, piTimes);
        }
    }
    // A pure π multiple over a pure π multiple is rational, for example (π/2)/(π/4) = 2.
    if (b.exact && b.plain.isZero() && sgn(b.piTimes) != 0 && a.exact && a.plain.isZero()) {
        return exactNumber(Surd(Rational(a.piTimes / b.piTimes)), Rational(0));
    }
    return inexact(a.value / b.value);
}

std::optional<Number> power(const Number& base, const Number& exponent)
{
    if (isPlain(base) && isPlain(exponent) && exponent.plain.isRational()) {
        const Rational n = exponent.plain.rationalPart();
        // Excludes 0^0 and 0 to a negative power. 2^−3 multiplies out 2·2·2 = 8 and then returns
        // 1/8.
        if (n.get_den() == 1 && abs(n) <= kHighestExactPower && !(base.plain.isZero() && sgn(n) <= 0)) {
            Number result = whole(1);
            for (int i = 0; i < abs(n.get_num().get_si()); ++i) {
                result = product(result, base);
            }
            return sgn(n) < 0 ? quotient(whole(1), result) : result;
        }
        // A square root stays exact only for a nonnegative rational base when squareRootOf finds
        // one.
        if (n == Rational(1, 2) && base.plain.isRational() && base.plain.sign() >= 0) {
            if (const std::optional<Surd> root = Surd::squareRootOf(base.plain.rationalPart())) {
                return exactNumber(*root, Rational(0));
            }
        }
    }
    return inexact(std::pow(base.value, exponent.value));
}

// Log divides by the log of logBase; a function outside the switch gives NaN.
double applied(Function f, double x, double logBase)
{
    switch (f) {
    case Function::Sin: return std::sin(x);
    case Function::Cos: return std::cos(x);
    case Function::Tan: return std::tan(x);
    case Function::Asin: return std::asin(x);
    case Function::Acos: return std::acos(x);
    case Function::Atan: return std::atan(x);
    case Function::Sqrt: return std::sqrt(x);
    case Function::Cbrt: return std::cbrt(x);
    case Function::Abs: return std::fabs(x);
    case Function::Exp: return std::exp(x);
    case Function::Ln: return std::log(x);
    case Function::Log: return std::log(x) / std::log(logBase);
    case Function::Floor: return std::floor(x);
    case Function::Ceil: return std::ceil(x);
    }
    return std::nan("");
}

// c0 + c1·x + c2·x², c1 or c2 not 0.
struct Polynomial {
    // Indexed by the power of x.
    std::array<Number, 3> c;
    int degree = 1;
};

// a·base(ωx + φ) + k
struct Form {
    // baseNumber matters only for BaseCurve::Exponential, where it holds the number being raised;
    // finite checks it only in that case.
    BaseCurve base = BaseCurve::Sine;
    Number baseNumber;
    Number a, omega, phi, k;
};

using Shape = std::variant<Number, Polynomial, Form>;

// A polynomial whose leading coefficients vanished is of lower degree, or a number.
Shape trimmed(Polynomial p)
{
    // Zero is recognised exactly, so (x + 1) + (−x) drops from degree 1 to the number 1.
    while (p.degree > 0 && isZero(p.c[static_cast<std::size_t>(p.degree)])) {
        --p.degree;
    }
    if (p.degree == 0) {
        return p.c[0];
    }
    return p;
}

Polynomial linear(const Number& c1, const Number& c0) { return Polynomial{{c0, c1, whole(0)}, 1}; }

// Only degree-1 polynomials may be the argument of a base curve or be multiplied together.
const Polynomial* asLinear(const Shape& s)
{
    const auto* p = std::get_if<Polynomial>(&s);
    return p && p->degree == 1 ? p : nullptr;
}

Shape scaled(const Shape& s, const Number& factor)
{
    // A zero factor turns any shape into the number 0, so 0·sin x is a constant.
    if (isZero(factor)) {
        return whole(0);
    }
    if (const auto* n = std::get_if<Number>(&s)) {
        return product(*n, factor);
    }
    if (const auto* p = std::get_if<Polynomial>(&s)) {
        Polynomial result = *p;
        for (Number& c : result.c) {
            c = product(c, factor);
        }
        return result;
    }
    // A form's factor and k scale, while ω and φ inside stay unchanged.
    Form f = std::get<Form>(s);
    f.a = product(f.a, factor);
    f.k = product(f.k, factor);
    return f;
}

std::optional<Shape> added(const Shape& l, const Shape& r)
{
    const auto* ln = std::get_if<Number>(&l);
    const auto* rn = std::get_if<Number>(&r);
    if (ln && rn) {
        return sum(*ln, *rn);
    }
    // A number joins a polynomial's constant term or a form's k.
    if (rn || ln) {
        const Shape& other = rn ? l : r;
        const Number& n = rn ? *rn : *ln;
        if (const auto* p = std::get_if<Polynomial>(&other)) {
            Polynomial result = *p;
            result.c[0] = sum(result.c[0], n);
            return result;
        }
        Form f = std::get<Form>(other);
        f.k = sum(f.k, n);
        return f;
    }
    const auto* lp = std::get_if<Polynomial>(&l);
    const auto* rp = std::get_if<Polynomial>(&r);
    if (lp && rp) {
        // Starts at the larger degree; trimmed lowers it if the leading terms cancel.
        Polynomial result{{}, std::max(lp->degree, rp->degree)};
        for (std::size_t i = 0; i < 3; ++i) {
            result.c[i] = sum(lp->c[i], rp->c[i]);
        }
        return trimmed(result);
    }
    // Sums involving a form with anything but a number cannot be written as one shape.
    return std::nullopt;
}

std::optional<Shape> multiplied(const Shape& l, const Shape& r)
{
    if (const auto* n = std::get_if<Number>(&r)) {
        return scaled(l, *n);
    }
    if (const auto* n = std::get_if<Number>(&l)) {
        return scaled(r, *n);
    }
    const Polynomial* lp = asLinear(l);
    const Polynomial* rp = asLinear(r);
    // Only linear times linear is kept, so no result goes past degree 2 and no form is multiplied.
    if (!lp || !rp) {
        return std::nullopt;
    }
    // (x + 1)(x − 1) gives c0 = −1, c1 = 1·1 + 1·(−1) = 0, c2 = 1, that is x² − 1.
    Polynomial result{{product(lp->c[0], rp->c[0]), sum(product(lp->c[0], rp->c[1]), product(lp->c[1], rp->c[0])),
                       product(lp->c[1], rp->c[1])},
                      2};
    return trimmed(result);
}

Form formOf(BaseCurve base, const Polynomial& argument, const Number& a = whole(1))
{
    // The linear argument gives ω = c1 and φ = c0; k starts at 0.
    return Form{base, {}, a, argument.c[1], argument.c[0], whole(0)};
}

std::optional<Shape> divided(const Shape& l, const Shape& r)
{
    if (const auto* n = std::get_if<Number>(&r)) {
        if (isZero(*n)) {
            return std::nullopt;
        }
        return scaled(l, quotient(whole(1), *n));
    }
    const Polynomial* q = asLinear(r);
    if (!q) {
        return std::nullopt;
    }
    if (const auto* n = std::get_if<Number>(&l)) {
        // A number over a linear polynomial becomes a reciprocal form with the number as its
        // factor.
        return isZero(*n) ? Shape(whole(0)) : Shape(formOf(BaseCurve::Reciprocal, *q, *n));
    }
    // (p1·x + p0)/(q1·x + q0) = p1/q1 + (p0 − p1·q0/q1)/(q1·x + q0)
    const Polynomial* p = asLinear(l);
    if (!p) {
        return std::nullopt;
    }
    // For (2x + 3)/(x + 1): level = 2 and a = 3 − 2·1 = 1, so the result is 1/(x + 1) + 2.
    const Number level = quotient(p->c[1], q->c[1]);
    const Number a = difference(p->c[0], product(level, q->c[0]));
    if (isZero(a)) {
        return level;
    }
    Form f = formOf(BaseCurve::Reciprocal, *q, a);
    f.k = level;
    return f;
}

bool equals(const Number& n, long numerator, long denominator)
{
    // Only plain exact values can match, so an inexact exponent never selects a special case.
    return isPlain(n) && n.plain == Surd(Rational(numerator, denominator));
}

std::optional<Shape> raised(const formula::FormulaNode& node, const Shape& base, const Shape& exponent)
{
    const auto* e = std::get_if<Number>(&exponent);
    if (const auto* b = std::get_if<Number>(&base)) {
        if (e) {
            return power(*b, *e);
        }
        const Polynomial* p = asLinear(exponent);
        if (!p) {
            return std::nullopt;
        }
        // The constant e is held as an inexact double, so the node itself is checked to tell e^x
        // apart from other bases.
        if (node.left->kind == Kind::Constant && node.left->constant == formula::Constant::E) {
            return formOf(BaseCurve::NaturalExp, *p);
        }
        // Exponential curves need a base above 0 other than 1.
        if (sign(*b) <= 0 || isOne(*b)) {
            return std::nullopt;
        }
        Form f = formOf(BaseCurve::Exponential, *p);
        f.baseNumber = *b;
        return f;
    }
    const Polynomial* p = asLinear(base);
    // A base that is not linear passes only with exponent 1, which returns it unchanged.
    if (!e || (!p && !equals(*e, 1, 1))) {
        return std::nullopt;
    }
    if (equals(*e, 1, 1)) {
        return base;
    }
    if (equals(*e, 2, 1)) {
        // Squares become polynomials, which formFrom later turns into a vertex form.
        return multiplied(base, base);
    }
    if (equals(*e, 3, 1)) {
        return formOf(BaseCurve::Cube, *p);
    }
    if (equals(*e, -1, 1)) {
        return formOf(BaseCurve::Reciprocal, *p);
    }
    if (equals(*e, 1, 2)) {
        return formOf(BaseCurve::SquareRoot, *p);
    }
    return std::nullopt;
}

// logBase: the base of Log.
std::optional<Shape> appliedTo(Function function, double logBase, const Shape& argument)
{
    // Square root and absolute value of a number stay exact when they can; other functions give a
    // double.
    if (const auto* n = std::get_if<Number>(&argument)) {
        if (function == Function::Sqrt) {
            return power(*n, exactNumber(Surd(Rational(1, 2)), Rational(0)));
        }
        if (function == Function::Abs) {
            return magnitude(*n);
        }
        return inexact(applied(function, n->value, logBase));
    }
    const Polynomial* p = asLinear(argument);
    if (!p) {
        return std::nullopt;
    }
    switch (function) {
    case Function::Sin: return formOf(BaseCurve::Sine, *p);
    case Function::Cos: return formOf(BaseCurve::Cosine, *p);
    case Function::Sqrt: return formOf(BaseCurve::SquareRoot, *p);
    case Function::Abs: return formOf(BaseCurve::Absolute, *p);
    case Function::Exp: return formOf(BaseCurve::NaturalExp, *p);
    case Function::Ln: return formOf(BaseCurve::NaturalLog, *p);
    // Tan, the inverse trigonometric functions, Log, Floor and Ceil of a linear argument have no
    // base curve here.
    default: return std::nullopt;
    }
}

bool finite(const Shape& s)
{
    // Only the doubles are checked, since exact parts are always finite.
    const auto ok = [](const Number& n) { return std::isfinite(n.value); };
    if (const auto* n = std::get_if<Number>(&s)) {
        return ok(*n);
    }
    if (const auto* p = std::get_if<Polynomial>(&s)) {
        return ok(p->c[0]) && ok(p->c[1]) && ok(p->c[2]);
    }
    const Form& f = std::get<Form>(s);
    return ok(f.a) && ok(f.omega) && ok(f.phi) && ok(f.k) && (f.base != BaseCurve::Exponential || ok(f.baseNumber));
}

std::optional<Shape> shapeOf(const formula::FormulaNode& node, const ParameterValues& parameters)
{
    std::optional<Shape> result;
    switch (node.kind) {
    case Kind::Number: {
        // Reads the digits as typed, so 0.1 is exactly 1/10 rather than the nearest double.
        const std::optional<Rational> r = exact::readExactDecimal(node.digits.toStdString());
        result = r ? exactNumber(Surd(*r), Rational(0)) : inexact(node.value);
        break;
    }
    case Kind::Constant:
        result = node.constant == formula::Constant::Pi ? exactNumber(Surd(), Rational(1)) : inexact(std::numbers::e);
        break;
    case Kind::Variable:
        if (node.variable == u'x') {
            result = linear(whole(1), whole(0));
        } else if (parameters) {
            // A parameter with no value leaves the result empty.
            if (const std::optional<double> value = parameters(node.variable)) {
                result = fromDouble(*value);
            }
        }
        break;
    case Kind::Negate:
    case Kind::Apply:
    case Kind::Abs:
        if (const std::optional<Shape> operand = shapeOf(*node.left, parameters)) {
            if (node.kind == Kind::Negate) {
                result = scaled(*operand, whole(-1));
            } else {
                // For Apply nodes, node.value is passed as the base of Log.
                result = appliedTo(node.kind == Kind::Abs ? Function::Abs : node.function, node.value, *operand);
            }
        }
        break;
    default: {
        const std::optional<Shape> l = shapeOf(*node.left, parameters);
        // The right side is only worked out when the left one succeeded.
        const std::optional<Shape> r = l ? shapeOf(*node.right, parameters) : std::nullopt;
        if (!r) {
            break;
        }
        switch (node.kind) {
        case Kind::Add: result = added(*l, *r); break;
        case Kind::Subtract: result = added(*l, scaled(*r, whole(-1))); break;
        case Kind::Multiply: result = multiplied(*l, *r); break;
        case Kind::Divide: result = divided(*l, *r); break;
        // Any other two-sided kind is treated as a power.
        default: result = raised(node, *l, *r); break;
        }
    }
    }
    if (result && !finite(*result)) {
        return std::nullopt;
    }
    return result;
}

// For x², x³, 1/x and |x|, ω moves into the factor in front: a·g(ω(x + φ/ω)) = a·g(ω)·g(x + φ/ω).
void foldOmega(Form& f)
{
    switch (f.base) {
    case BaseCurve::Square: f.a = product(f.a, product(f.omega, f.omega)); break;
    case BaseCurve::Cube: f.a = product(f.a, product(f.omega, product(f.omega, f.omega))); break;
    case BaseCurve::Reciprocal: f.a = quotient(f.a, f.omega); break;
    case BaseCurve::Absolute: f.a = product(f.a, magnitude(f.omega)); break;
    default: return;
    }
    f.phi = quotient(f.phi, f.omega);
    f.omega = whole(1);
}

// Linear polynomials and numbers have no base curve and give nothing.
std::optional<Form> formFrom(const Shape& shape)
{
    if (const auto* p = std::get_if<Polynomial>(&shape)) {
        if (p->degree != 2) {
            return std::nullopt;
        }
        // c2·x² + c1·x + c0 = c2·(x + c1/(2c2))² + c0 − c1²/(4c2)
        const Number& c2 = p->c[2];
        // For 2x² + 4x + 1: half = 4/4 = 1 and k = 1 − 2·1·1 = −1, giving 2(x + 1)² − 1.
        const Number half = quotient(p->c[1], product(whole(2), c2));
        Form f{BaseCurve::Square, {}, c2, whole(1), half, difference(p->c[0], product(c2, product(half, half)))};
        return f;
    }
    if (const auto* f = std::get_if<Form>(&shape)) {
        return *f;
    }
    return std::nullopt;
}

}  // namespace

// Thin outward wrappers over sign and magnitude for other code to use.
int signOf(const ChainNumber& n) { return sign(n); }
ChainNumber magnitudeOf(const ChainNumber& n) { return magnitude(n); }

std::optional<TransformationChain> transformationChainOf(const formula::FormulaNode& root,
                                                         const ParameterValues& parameters)
{
    const std::optional<Shape> shape = shapeOf(root, parameters);
    std::optional<Form> form = shape ? formFrom(*shape) : std::nullopt;
    // A zero factor or zero ω would make a constant, which has no chain.
    if (!form || isZero(form->a) || isZero(form->omega) || !finite(*form)) {
        return std::nullopt;
    }
    Form& f = *form;
    foldOmega(f);
    if (!finite(f)) {
        return std::nullopt;
    }
    TransformationChain chain;
    chain.base = f.base;
    chain.baseNumber = f.baseNumber;
    const bool hasShift = !isZero(f.phi);
    // The horizontal stretch is 1/|ω|; the mirror in the y-axis carries the sign.
    const Number stretch = quotient(whole(1), magnitude(f.omega));
    std::vector<TransformStep> stretchAndMirror;
    if (!isOne(stretch)) {
        stretchAndMirror.push_back({StepKind::StretchX, stretch});
    }
    if (sign(f.omega) < 0) {
        stretchAndMirror.push_back({StepKind::MirrorY, {}});
    }
    // Shift first: g(x + φ), then g(|ω|x + φ), then g(ωx + φ).
    if (hasShift) {
        // For sin(2x + π/3) this order shifts by −π/3 and then stretches by 1/2; the other order
        // stretches by 1/2 and then shifts by −π/6.
        chain.steps.push_back({StepKind::ShiftX, negated(f.phi)});
    }
    chain.steps.insert(chain.steps.end(), stretchAndMirror.begin(), stretchAndMirror.end());
    // Stretch first: g(ωx), then g(ω(x + φ/ω)).
    if (hasShift && !isOne(f.omega)) {
        chain.otherOrder = stretchAndMirror;
        chain.otherOrder.push_back({StepKind::ShiftX, negated(quotient(f.phi, f.omega))});
    }
    std::vector<TransformStep> vertical;
    if (!isOne(magnitude(f.a))) {
        vertical.push_back({StepKind::StretchY, magnitude(f.a)});
    }
    if (sign(f.a) < 0) {
        vertical.push_back({StepKind::MirrorX, {}});
    }
    if (!isZero(f.k)) {
        vertical.push_back({StepKind::ShiftY, f.k});
    }
    chain.steps.insert(chain.steps.end(), vertical.begin(), vertical.end());
    if (!chain.otherOrder.empty()) {
        chain.otherOrder.insert(chain.otherOrder.end(), vertical.begin(), vertical.end());
    }
    // 1/ω and φ/ω may overflow even when ω and φ do not.
    const auto finiteAmounts = [](const std::vector<TransformStep>& steps) {
        return std::all_of(steps.begin(), steps.end(),
                           [](const TransformStep& step) { return std::isfinite(step.amount.value); });
    };
    // A bare base curve with no steps gives nothing.
    if (chain.steps.empty() || !finiteAmounts(chain.steps) || !finiteAmounts(chain.otherOrder)) {
        return std::nullopt;
    }
    if (f.base == BaseCurve::Square) {
        // The vertex form is a(x − h)² + k with h = −φ, read after ω has been folded to 1.
        chain.vertex = VertexForm{f.a, negated(f.phi), f.k};
    }
    return chain;
}

}  // namespace molan::explorer
