/*
 * Finds exact surd values for the zeros, turning points and y-intercept of a row that is a
 * rational function of x. quotientOf reads the formula tree into numerator and denominator
 * polynomials with rational coefficients, lowest power first while building, refusing anything of
 * degree above 12. exactRationalFunctionOf hands the two out highest power first. exactRealRoots
 * finds the rational roots by the rational root theorem, divides them out, and solves a quadratic
 * that remains with surds. ExactPlaces computes the numerator's roots and the slope numerator's
 * roots once at construction; apply then matches each key point found in doubles to the nearest
 * exact candidate and replaces its coordinates and labels.
 */
#include "ExactKeyPoints.h"

#include "exact/ExactComplex.h"
#include "exact/ExactText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace molan::explorer {
namespace {

using exact::Integer;
using exact::Polynomial;
using exact::Rational;
using exact::Surd;
using Kind = formula::FormulaNode::Kind;

// Past these the search for exact places is not worth its time.
constexpr std::size_t kHighestDegree = 12;
// The largest whole exponent that is expanded.
constexpr int kHighestPower = 12;
// Built from a decimal string. Divisors are found by trial up to the square root, so at most a
// million trials per coefficient.
const Integer kLargestSearched("1000000000000");  // |leading| and |constant| coefficients, as whole numbers
// A cap on numerator-divisor × denominator-divisor pairs, each of which costs an exact evaluation.
constexpr std::size_t kMostCandidates = 20000;

// Lowest power first while computing.
using Coefficients = std::vector<Rational>;

// Drops zero highest-power coefficients, so size − 1 is the degree and an empty vector is the zero
// polynomial.
void trim(Coefficients& c)
{
    while (!c.empty() && sgn(c.back()) == 0) {
        c.pop_back();
    }
}

// A sign of −1 subtracts b from a.
Coefficients add(const Coefficients& a, const Coefficients& b, int sign = 1)
{
    Coefficients sum(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = (i < a.size() ? a[i] : Rational(0)) + sign * (i < b.size() ? b[i] : Rational(0));
    }
    trim(sum);
    return sum;
}

// An empty factor is the zero polynomial, so the product is zero.
Coefficients multiply(const Coefficients& a, const Coefficients& b)
{
    if (a.empty() || b.empty()) {
        return {};
    }
    Coefficients product(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            product[i + j] += a[i] * b[j];
        }
    }
    trim(product);
    return product;
}

struct Quotient {
    Coefficients numerator;
    Coefficients denominator;
};

// More than 13 coefficients means a degree above 12.
bool tooHigh(const Quotient& q)
{
    return q.numerator.size() > kHighestDegree + 1 || q.denominator.size() > kHighestDegree + 1;
}

std::optional<Quotient> quotientOf(const formula::FormulaNode& node);

// a/b ± c/d = (a·d ± c·b)/(b·d), with no common factors cancelled, so degrees grow. For example, x
// + 1/x becomes (x·x + 1·1)/(1·x) = (x²+1)/x.
std::optional<Quotient> combine(const formula::FormulaNode& node)
{
    const std::optional<Quotient> l = quotientOf(*node.left);
    const std::optional<Quotient> r = quotientOf(*node.right);
    if (!l || !r) {
        return std::nullopt;
    }
    switch (node.kind) {
    case Kind::Add:
    case Kind::Subtract: {
        const int sign = node.kind == Kind::Add ? 1 : -1;
        return Quotient{add(multiply(l->numerator, r->denominator), multiply(r->numerator, l->denominator), sign),
                        multiply(l->denominator, r->denominator)};
    }
    case Kind::Multiply:
        return Quotient{multiply(l->numerator, r->numerator), multiply(l->denominator, r->denominator)};
    default:  // Divide
        // Division by the zero polynomial gives nothing; otherwise (a/b)/(c/d) = a·d/(b·c).
        if (r->numerator.empty()) {
            return std::nullopt;
        }
        return Quotient{multiply(l->numerator, r->denominator), multiply(l->denominator, r->numerator)};
    }
}

// The exponent must be a literal whole number from 1 to 12. Numerator and denominator are raised
// separately, and the loop stops early once the result is too high, which quotientOf then rejects.
std::optional<Quotient> power(const formula::FormulaNode& node)
{
    const formula::FormulaNode& exponent = *node.right;
    if (exponent.kind != Kind::Number || std::floor(exponent.value) != exponent.value || exponent.value < 1 ||
        exponent.value > kHighestPower) {
        return std::nullopt;
    }
    const std::optional<Quotient> base = quotientOf(*node.left);
    if (!base) {
        return std::nullopt;
    }
    Quotient result{{Rational(1)}, {Rational(1)}};
    for (int i = 0; i < static_cast<int>(exponent.value) && !tooHigh(result); ++i) {
        result = {multiply(result.numerator, base->numerator), multiply(result.denominator, base->denominator)};
    }
    return result;
}

std::optional<Quotient> quotientOf(const formula::FormulaNode& node)
{
    std::optional<Quotient> result;
    switch (node.kind) {
    case Kind::Number: {
        const std::optional<Rational> value = exact::readExactDecimal(node.digits.toStdString());
        if (value) {
            // Zero is stored as an empty numerator, matching trim's zero polynomial.
            result = Quotient{sgn(*value) == 0 ? Coefficients{} : Coefficients{*value}, {Rational(1)}};
        }
        break;
    }
    case Kind::Variable:
        if (node.variable == u'x') {
            // x becomes 0 + 1·x. Any other variable leaves the result empty, so the formula is not
            // read.
            result = Quotient{{Rational(0), Rational(1)}, {Rational(1)}};
        }
        break;
    case Kind::Negate:
        result = quotientOf(*node.left);
        if (result) {
            result->numerator = add({}, result->numerator, -1);
        }
        break;
    case Kind::Add: case Kind::Subtract: case Kind::Multiply: case Kind::Divide:
        result = combine(node);
        break;
    case Kind::Power:
        result = power(node);
        break;
    default:
        break;
    }
    // The check runs on every node, so intermediate results are bounded as well as the final one.
    if (result && tooHigh(*result)) {
        return std::nullopt;
    }
    return result;
}

Polynomial highestFirst(Coefficients c)
{
    std::reverse(c.begin(), c.end());
    return c;
}

// The reversed vector has its zero coefficients at the end, which trim then removes.
Coefficients lowestFirst(Polynomial p)
{
    std::reverse(p.begin(), p.end());
    trim(p);
    return p;
}

// The positive divisors of a whole number up to kLargestSearched; nothing past it.
std::optional<std::vector<Integer>> divisorsOf(const Integer& n)
{
    // Divisors come in pairs d and n/d, up to d² ≤ n, and are not sorted; for example, 12 gives 1,
    // 12, 2, 6, 3, 4.
    if (n > kLargestSearched) {
        return std::nullopt;
    }
    std::vector<Integer> divisors;
    for (Integer d(1); d * d <= n; ++d) {
        if (n % d == 0) {
            divisors.push_back(d);
            if (d * d != n) {
                divisors.push_back(n / d);
            }
        }
    }
    return divisors;
}

// Every rational root, each once, by the rational root theorem.
std::optional<std::vector<Rational>> rationalRoots(Coefficients c)
{
    std::vector<Rational> roots;
    // A zero constant term means 0 is a root, recorded once; the factors of x are then stripped,
    // so the constant term is nonzero for the search.
    if (c.size() > 1 && sgn(c.front()) == 0) {
        roots.push_back(Rational(0));
        while (sgn(c.front()) == 0) {
            c.erase(c.begin());
        }
    }
    if (c.size() < 2) {
        return roots;
    }
    // Multiplying by the lcm of the denominators gives whole coefficients with the same roots. For
    // example, x²/2 − 1/8 becomes 4x² − 1, the candidates are ±1, ±1/2 and ±1/4, and the roots are
    // ±1/2.
    Integer common(1);
    for (const Rational& k : c) {
        common = lcm(common, k.get_den());
    }
    const Integer constant = abs(Integer(c.front() * common));
    const Integer leading = abs(Integer(c.back() * common));
    const std::optional<std::vector<Integer>> ps = divisorsOf(constant);
    const std::optional<std::vector<Integer>> qs = divisorsOf(leading);
    // A coefficient that is too large, or too many candidates, gives nothing, and exactRealRoots
    // then reports no roots at all.
    if (!ps || !qs || ps->size() * qs->size() > kMostCandidates) {
        return std::nullopt;
    }
    const Polynomial p = highestFirst(c);
    for (const Integer& numerator : *ps) {
        for (const Integer& denominator : *qs) {
            for (const int sign : {1, -1}) {
                Rational candidate(numerator * sign, denominator);
                // Reduced form, so that candidates such as 2/4 and 1/2 compare equal in the
                // duplicate check.
                candidate.canonicalize();
                if (std::find(roots.begin(), roots.end(), candidate) == roots.end() &&
                    sgn(exact::valueAt(p, candidate)) == 0) {
                    roots.push_back(candidate);
                }
            }
        }
    }
    return roots;
}

// How far an estimate from a search in doubles may lie from the root it
// stands for: a multiple root is found only to about the cube root of the
// doubles' precision (the triple zero of (x − 1)³ at 1.0000026).
constexpr double kEstimateReach = 1e-4;

// The exact value nearest the estimate, if within reach of it.
const Surd* nearest(const std::vector<Surd>& candidates, double estimate)
{
    // The reach scales with max(1, |estimate|), and <= lets a later candidate at an equal distance
    // win. For example, an estimate of 1.4142 lies about 1.4e−5 from √2 and picks it.
    const Surd* best = nullptr;
    double bestDistance = kEstimateReach * std::max(1.0, std::abs(estimate));
    for (const Surd& candidate : candidates) {
        const double distance = std::abs(candidate.nearestDouble() - estimate);
        if (distance <= bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QString textOf(const Surd& value) { return exact::surdText(value, exact::Notation::Textbook); }

}  // namespace

// Horner's rule over a highest-first polynomial: each step multiplies the running value by x and
// adds the next coefficient.
Surd valueOfPolynomial(const Polynomial& p, const Surd& x)
{
    Surd value;
    for (const Rational& k : p) {
        value = value * x + Surd(k);
    }
    return value;
}

// The coefficient at index i belongs to power degree − i and is multiplied by it; the constant
// drops out. For example, {3, 2, 1} (3x²+2x+1) gives {6, 2}.
Polynomial derivative(const Polynomial& p)
{
    Polynomial d;
    const std::size_t degree = p.empty() ? 0 : p.size() - 1;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        d.push_back(p[i] * static_cast<long>(degree - i));
    }
    return d;
}

std::optional<ExactRationalFunction> exactRationalFunctionOf(const formula::FormulaNode& root)
{
    const std::optional<Quotient> q = quotientOf(root);
    // A zero denominator gives no function.
    if (!q || q->denominator.empty()) {
        return std::nullopt;
    }
    return ExactRationalFunction{highestFirst(q->numerator), highestFirst(q->denominator)};
}

std::vector<Surd> exactRealRoots(const Polynomial& polynomial)
{
    Coefficients c = lowestFirst(polynomial);
    const std::optional<std::vector<Rational>> rational = rationalRoots(c);
    if (!rational) {
        return {};
    }
    // rest starts as the whole polynomial and shrinks as each rational root is divided out.
    Polynomial rest = highestFirst(c);
    std::vector<Surd> roots;
    for (const Rational& r : *rational) {
        roots.push_back(Surd(r));
        // Divided out as often as it divides, so the factor left has no rational root.
        while (rest.size() > 1 && sgn(exact::valueAt(rest, r)) == 0) {
            rest = exact::withoutRoot(rest, r);
        }
    }
    // Only a quadratic left after the rational roots are removed is solved; its roots are added
    // when real. For example, x³ − 2x loses the root 0 and leaves x² − 2, which gives ±√2.
    // Irrational roots of any other remainder are not found.
    if (rest.size() == 3) {
        const exact::QuadraticRoots pair = exact::quadraticRoots(rest[0], rest[1], rest[2]);
        if (pair.x1.im.isZero()) {
            roots.push_back(pair.x1.re);
            roots.push_back(pair.x2.re);
        }
    }
    return roots;
}

ExactPlaces::ExactPlaces(ExactRationalFunction function) : function_(std::move(function))
{
    const Polynomial& n = function_.numerator;
    const Polynomial& d = function_.denominator;
    // The numerator's roots may include places where the denominator also vanishes; apply rejects
    // those through valueAt.
    zeros_ = exactRealRoots(n);
    // (n/d)′ = (n′d − nd′)/d²: its zeros are the numerator's.
    const Coefficients slope = add(multiply(lowestFirst(derivative(n)), lowestFirst(d)),
                                   multiply(lowestFirst(n), lowestFirst(derivative(d))), -1);
    // Built from the lowest-first slope, so it is reversed back to highest first for
    // exactRealRoots.
    turningPoints_ = exactRealRoots(highestFirst(slope));
}

std::optional<Surd> ExactPlaces::valueAt(const Surd& x) const
{
    const Surd below = valueOfPolynomial(function_.denominator, x);
    if (below.isZero()) {
        return std::nullopt;  // no value there, whatever the numerator says
    }
    return valueOfPolynomial(function_.numerator, x).dividedBy(below);
}

// places is resized to match points, one entry per point. Points of other rows, and kinds other
// than zero, maximum, minimum and y-intercept, keep their double values.
void ExactPlaces::apply(std::vector<KeyPoint>& points, std::vector<ExactPlace>& places, int row) const
{
    places.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        KeyPoint& point = points[i];
        if (point.row != row) {
            continue;
        }
        const std::vector<Surd>* candidates = nullptr;
        if (point.kind == KeyPointKind::Zero) {
            candidates = &zeros_;
        } else if (point.kind == KeyPointKind::Maximum || point.kind == KeyPointKind::Minimum) {
            candidates = &turningPoints_;
        }
        std::optional<Surd> x;
        if (point.kind == KeyPointKind::YIntercept) {
            x = Surd();
        } else if (candidates != nullptr) {
            if (const Surd* found = nearest(*candidates, point.x)) {
                x = *found;
            }
        }
        if (!x) {
            continue;
        }
        const std::optional<Surd> y = valueAt(*x);
        // A zero must evaluate exactly to 0 at the matched x.
        if (!y || (point.kind == KeyPointKind::Zero && !y->isZero())) {
            continue;
        }
        const QString xText = textOf(*x);
        const QString yText = textOf(*y);
        // An exact form too long to print leaves the point with its double values.
        if (exact::isTooLong(xText) || exact::isTooLong(yText)) {
            continue;
        }
        // The coordinates move to the exact values' nearest doubles, so the marker sits where its
        // label says.
        point.x = x->nearestDouble();
        point.y = y->nearestDouble();
        places[i] = {xText, yText};
    }
}

}  // namespace molan::explorer
