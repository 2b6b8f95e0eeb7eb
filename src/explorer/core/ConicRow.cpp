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

constexpr int kHighestDegree = 2;

int degreeOf(const Terms& t)
{
    int degree = 0;
    for (const auto& [powers, coefficient] : t) {
        degree = std::max(degree, powers.first + powers.second);
    }
    return degree;
}

void addTerm(Terms& t, std::pair<int, int> powers, const Rational& coefficient)
{
    Rational& sum = t[powers];
    sum += coefficient;
    if (sgn(sum) == 0) {
        t.erase(powers);
    }
}

Terms combined(const Terms& a, const Terms& b, int sign)
{
    Terms sum = a;
    for (const auto& [powers, coefficient] : b) {
        addTerm(sum, powers, sign * coefficient);
    }
    return sum;
}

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
    case Kind::Power: {
        const formula::FormulaNode& exponent = *node.right;
        if (exponent.kind != Kind::Number || (exponent.value != 1.0 && exponent.value != 2.0)) {
            return std::nullopt;
        }
        const std::optional<Terms> base = termsOf(*node.left);
        if (!base) {
            return std::nullopt;
        }
        return exponent.value == 1.0 ? base : product(*base, *base);
    }
    default:
        return std::nullopt;
    }
}

Rational coefficient(const Terms& t, int xPower, int yPower)
{
    const auto found = t.find({xPower, yPower});
    return found == t.end() ? Rational(0) : found->second;
}

}  // namespace

std::optional<exact::ConicEquation> conicEquationOf(const formula::ReadRow& row)
{
    if (row.kind != formula::RowKind::Equation || !row.first.root || !row.second.root) {
        return std::nullopt;
    }
    const std::optional<Terms> left = termsOf(*row.first.root);
    const std::optional<Terms> right = termsOf(*row.second.root);
    if (!left || !right) {
        return std::nullopt;
    }
    const Terms t = combined(*left, *right, -1);
    if (degreeOf(t) != kHighestDegree) {
        return std::nullopt;
    }
    return exact::ConicEquation{coefficient(t, 2, 0), coefficient(t, 1, 1), coefficient(t, 0, 2),
                                coefficient(t, 1, 0), coefficient(t, 0, 1), coefficient(t, 0, 0)};
}

}  // namespace molan::explorer
