/*
 * Reads formula trees as polynomials in x and y with exact rational coefficients, kept as a map
 * from power pairs to nonzero coefficients. termsOf walks the tree recursively: binary handles the
 * four arithmetic operators, product enforces the degree cap, and Power is expanded by repeated
 * products. Anything else yields nothing: other node kinds, other variables, numbers that cannot
 * be read exactly, or division by a non-constant. differenceOf brings both sides of a row into one
 * polynomial. conicEquationOf reads the six conic coefficients from a difference of degree 2.
 * holdsEverywhere decides by degree, and for degree 2 by exact::analyseConic together with a sign
 * probed at small integer points.
 */
#include "ConicRow.h"

#include <cmath>
#include <map>
#include <utility>

namespace molan::explorer {
namespace {

using exact::Rational;
using Kind = formula::FormulaNode::Kind;

// A polynomial in x and y: (power of x, power of y) → coefficient, no zeros kept.
using Terms = std::map<std::pair<int, int>, Rational>;

constexpr int kConicDegree = 2;
// Products are expanded up to this degree; past it a row is no polynomial here.
constexpr int kHighestDegree = 8;

// The zero polynomial (empty map) also gives 0, the same as a nonzero constant; callers tell them
// apart with empty().
int degreeOf(const Terms& t)
{
    int degree = 0;
    for (const auto& [powers, coefficient] : t) {
        degree = std::max(degree, powers.first + powers.second);
    }
    return degree;
}

// t[powers] inserts a zero entry when it is absent, and a sum that cancels is erased. Because no
// zero is ever stored, empty() means the zero polynomial and degreeOf ignores cancelled terms; for
// example, x·y − y·x leaves an empty map.
void addTerm(Terms& t, std::pair<int, int> powers, const Rational& coefficient)
{
    Rational& sum = t[powers];
    sum += coefficient;
    if (sgn(sum) == 0) {
        t.erase(powers);
    }
}

// A sign of −1 subtracts b; combined({}, t, −1) is how t is negated.
Terms combined(const Terms& a, const Terms& b, int sign)
{
    Terms sum = a;
    for (const auto& [powers, coefficient] : b) {
        addTerm(sum, powers, sign * coefficient);
    }
    return sum;
}

// The degree check comes before any multiplication, because the degrees of two nonzero polynomials
// add; for example, x⁵ times y⁴ would reach degree 9 > 8 and gives nothing.
std::optional<Terms> product(const Terms& a, const Terms& b)
{
    if (degreeOf(a) + degreeOf(b) > kHighestDegree) {
        return std::nullopt;
    }
    Terms result;
    for (const auto& [pa, ca] : a) {
        for (const auto& [pb, cb] : b) {
            addTerm(result, {pa.first + pb.first, pa.second + pb.second}, ca * cb);
        }
    }
    return result;
}

std::optional<Terms> termsOf(const formula::FormulaNode& node);

std::optional<Terms> binary(const formula::FormulaNode& node)
{
    const std::optional<Terms> l = termsOf(*node.left);
    const std::optional<Terms> r = termsOf(*node.right);
    if (!l || !r) {
        return std::nullopt;
    }
    switch (node.kind) {
    case Kind::Add: return combined(*l, *r, 1);
    case Kind::Subtract: return combined(*l, *r, -1);
    case Kind::Multiply: return product(*l, *r);
    // Division only by a nonzero constant: degree 0 with an entry. An empty map would mean
    // division by zero. The constant's sole entry is begin(), and dividing nonzero coefficients by
    // it cannot create a zero to erase.
    default: {  // Divide: by a number only
        if (degreeOf(*r) != 0 || r->empty()) {
            return std::nullopt;
        }
        Terms quotient = *l;
        for (auto& term : quotient) {
            term.second /= r->begin()->second;
        }
        return quotient;
    }
    }
}

std::optional<Terms> termsOf(const formula::FormulaNode& node)
{
    switch (node.kind) {
    case Kind::Number: {
        // The coefficient comes from the literal's digits, not from its double value, so 0.1 stays
        // exactly 1/10.
        const std::optional<Rational> value = exact::readExactDecimal(node.digits.toStdString());
        if (!value) {
            return std::nullopt;
        }
        Terms t;
        addTerm(t, {0, 0}, *value);
        return t;
    }
    case Kind::Variable:
        if (node.variable != u'x' && node.variable != u'y') {
            return std::nullopt;
        }
        return Terms{{node.variable == u'x' ? std::pair{1, 0} : std::pair{0, 1}, Rational(1)}};
    case Kind::Negate: {
        const std::optional<Terms> inner = termsOf(*node.left);
        return inner ? std::optional<Terms>(combined({}, *inner, -1)) : std::nullopt;
    }
    case Kind::Add: case Kind::Subtract: case Kind::Multiply: case Kind::Divide:
        return binary(node);
    // The exponent must be a literal whole number from 1 to 8. The base is multiplied in n − 1
    // more times, and the loop stops as soon as product returns nothing for passing degree 8. For
    // example, (x+y)^3 takes the base, then two products.
    case Kind::Power: {
        const formula::FormulaNode& exponent = *node.right;
        if (exponent.kind != Kind::Number || exponent.value != std::floor(exponent.value) || exponent.value < 1.0 ||
            exponent.value > kHighestDegree) {
            return std::nullopt;
        }
        std::optional<Terms> power = termsOf(*node.left);
        const std::optional<Terms> base = power;
        for (int i = 1; power && i < static_cast<int>(exponent.value); ++i) {
            power = product(*power, *base);
        }
        return power;
    }
    default:
        return std::nullopt;
    }
}

// Absent powers read as 0 because zeros are never stored.
Rational coefficient(const Terms& t, int xPower, int yPower)
{
    const auto found = t.find({xPower, yPower});
    return found == t.end() ? Rational(0) : found->second;
}

// One side minus the other, when both are polynomials in x and y with exact coefficients.
std::optional<Terms> differenceOf(const formula::ReadRow& row)
{
    if (!row.first.root || !row.second.root) {
        return std::nullopt;
    }
    const std::optional<Terms> left = termsOf(*row.first.root);
    const std::optional<Terms> right = termsOf(*row.second.root);
    if (!left || !right) {
        return std::nullopt;
    }
    return combined(*left, *right, -1);
}

// Order A (x²), B (xy), C (y²), D (x), E (y), F (constant). Any terms of higher degree are
// ignored, so callers check for degree 2 first.
exact::ConicEquation conicOf(const Terms& t)
{
    return {coefficient(t, 2, 0), coefficient(t, 1, 1), coefficient(t, 0, 2),
            coefficient(t, 1, 0), coefficient(t, 0, 1), coefficient(t, 0, 0)};
}

// Exact evaluation at an integer point, so the sign is never lost to rounding.
int signAt(const Terms& t, int x, int y)
{
    Rational sum(0);
    for (const auto& [powers, c] : t) {
        Rational term = c;
        for (int i = 0; i < powers.first; ++i) {
            term *= x;
        }
        for (int i = 0; i < powers.second; ++i) {
            term *= y;
        }
        sum += term;
    }
    return sgn(sum);
}

// The sign a polynomial of the second degree keeps off its zeros, when it keeps one:
// its zeros are no curve (none, one point, one double line), so it never crosses 0.
std::optional<int> keptSign(const Terms& t)
{
    // Only conics with no graph, one point or one double line have zeros the polynomial does not
    // cross; every other kind, or a failed analysis, gives nothing.
    const std::optional<exact::ConicAnalysis> conic = exact::analyseConic(conicOf(t));
    if (!conic || (conic->kind != exact::ConicKind::NoGraph && conic->kind != exact::ConicKind::OnePoint &&
                   conic->kind != exact::ConicKind::OneLine)) {
        return std::nullopt;
    }
    // Of three points not on one line, one is off the zeros.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
        if (const int sign = signAt(t, x, y); sign != 0) {
            return sign;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<exact::ConicEquation> conicEquationOf(const formula::ReadRow& row)
{
    if (row.kind != formula::RowKind::Equation) {
        return std::nullopt;
    }
    const std::optional<Terms> t = differenceOf(row);
    // The difference must be of degree exactly 2. For example, x²/4 + y²/3 = 1 gives x²/4 + y²/3 −
    // 1.
    if (!t || degreeOf(*t) != kConicDegree) {
        return std::nullopt;
    }
    return conicOf(*t);
}

std::optional<bool> holdsEverywhere(const formula::ReadRow& row)
{
    if (row.kind != formula::RowKind::Equation && row.kind != formula::RowKind::Inequality) {
        return std::nullopt;
    }
    std::optional<Terms> t = differenceOf(row);
    if (!t) {
        return std::nullopt;
    }
    if (row.kind == formula::RowKind::Equation) {
        // An equation holds everywhere only when the difference cancels completely; for example,
        // (x+y)^2 − (x^2+2x*y+y^2) leaves an empty map.
        return t->empty();
    }
    using formula::Relation;
    // Brought to t > 0 or t ≥ 0.
    if (row.relation == Relation::Less || row.relation == Relation::LessEqual) {
        *t = combined({}, *t, -1);
    }
    const bool strict = row.relation == Relation::Less || row.relation == Relation::Greater;
    const int degree = degreeOf(*t);
    // A constant c makes t > 0 hold exactly when c > 0, and t ≥ 0 exactly when c ≥ 0. An empty t
    // counts as 0, so it holds only for a non-strict relation.
    if (degree == 0) {
        const int sign = t->empty() ? 0 : sgn(t->begin()->second);
        return sign > 0 || (sign == 0 && !strict);
    }
    if (degree % 2 == 1) {
        return false;  // along some line it runs from −∞ to +∞
    }
    // Even degrees above 2 are not decided here.
    if (degree != kConicDegree) {
        return std::nullopt;
    }
    const std::optional<int> sign = keptSign(*t);
    if (!sign) {
        return false;  // a curve of zeros that it crosses
    }
    // keptSign gives a sign only when analyseConic succeeds on this same conic, so the result can
    // be dereferenced. A strict inequality fails at the zeros: for x²+y² > 0, the zeros are one
    // point (the origin), the sign probed at (1, 0) is positive, and the result is false.
    const bool zeros = exact::analyseConic(conicOf(*t))->kind != exact::ConicKind::NoGraph;
    return *sign > 0 && !(strict && zeros);
}

}  // namespace molan::explorer
