/*
 * Turns a read row into the signed field F that ImplicitPlot tests. boxValueOf walks the formula
 * tree with interval steps to bound F over a box, while point values come from the two compiled
 * sides. Both paths subtract the sides in the order fixed by swapped_. setParameters passes one
 * set of parameter values to both paths, so box bounds and point samples agree.
 */
#include "FormulaField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace molan::explorer {
namespace {

using Kind = formula::FormulaNode::Kind;
using formula::Function;

// π and e are no doubles: the intervals hold the true constants.
BoxValue constantValue(double nearest) { return Interval(OutwardRounding::down(nearest), OutwardRounding::up(nearest)); }

// Log takes its base from the node's own value; a function missing from the switch gives a value
// defined nowhere.
BoxValue application(const formula::FormulaNode& node, const BoxValue& a)
{
    switch (node.function) {
    case Function::Sin: return sin(a);
    case Function::Cos: return cos(a);
    case Function::Tan: return tan(a);
    case Function::Asin: return asin(a);
    case Function::Acos: return acos(a);
    case Function::Atan: return atan(a);
    case Function::Sqrt: return sqrt(a);
    case Function::Cbrt: return cbrt(a);
    case Function::Abs: return abs(a);
    case Function::Exp: return exp(a);
    case Function::Ln: return ln(a);
    case Function::Log: return logBase(a, BoxValue(node.value));
    case Function::Floor: return floor(a);
    case Function::Ceil: return ceil(a);
    }
    return BoxValue(Interval(0.0), Defined::Nowhere);
}

BoxValue powerOf(const formula::FormulaNode& node, const BoxValue& x, const BoxValue& y,
                 const formula::ParameterValues& p)
{
    const BoxValue base = boxValueOf(*node.left, x, y, p);
    const formula::FormulaNode& exponent = *node.right;
    // A literal whole exponent below 1e6 in size goes to powerWhole; the bound keeps the int cast
    // in range, and NaN or infinite exponents fail these tests.
    if (exponent.kind == Kind::Number && std::floor(exponent.value) == exponent.value &&
        std::abs(exponent.value) < 1e6) {
        return powerWhole(base, static_cast<int>(exponent.value));
    }
    // An exponent that formula::oddRootExponent reads as p/q goes to rootPower when both parts fit
    // the bound; anything else is evaluated as an interval for the general power.
    if (const std::optional<formula::RootExponent> root = formula::oddRootExponent(exponent)) {
        if (std::abs(root->p) < 1'000'000 && root->q < 1'000'000) {
            return rootPower(base, static_cast<int>(root->p), static_cast<int>(root->q));
        }
    }
    return power(base, boxValueOf(exponent, x, y, p));
}

}  // namespace

BoxValue boxValueOf(const formula::FormulaNode& node, const BoxValue& x, const BoxValue& y,
                    const formula::ParameterValues& p)
{
    const auto of = [&](const formula::NodePtr& part) { return boxValueOf(*part, x, y, p); };
    switch (node.kind) {
    case Kind::Number: return BoxValue(node.value);
    case Kind::Variable:
        // x and y take the box's sides; any other letter is looked up as a parameter.
        return node.variable == u'y' ? y : node.variable == u'x' ? x : BoxValue(p[node.variable]);
    case Kind::Constant: return constantValue(node.constant == formula::Constant::Pi ? std::numbers::pi : std::numbers::e);
    case Kind::Negate: return -of(node.left);
    case Kind::Add: return of(node.left) + of(node.right);
    case Kind::Subtract: return of(node.left) - of(node.right);
    case Kind::Multiply: return of(node.left) * of(node.right);
    case Kind::Divide: return of(node.left) / of(node.right);
    case Kind::Power: return powerOf(node, x, y, p);
    case Kind::Abs: return abs(of(node.left));
    case Kind::Apply: return application(node, of(node.left));
    }
    return BoxValue(Interval(0.0), Defined::Nowhere);
}

// Greater and GreaterEqual swap the sides. < and > become Less, = stays Equal, and every other
// relation becomes LessOrEqual. Example: x ≥ 1 gives F = 1 − x with LessOrEqual.
FormulaField::FormulaField(const formula::ReadRow& row, formula::CompiledFormula& left,
                           formula::CompiledFormula& right)
    : left_(*row.first.root), right_(*row.second.root), leftCompiled_(left), rightCompiled_(right),
      swapped_(row.relation == formula::Relation::Greater || row.relation == formula::Relation::GreaterEqual),
      relation_(row.relation == formula::Relation::Equal ? Relation::Equal
                : row.relation == formula::Relation::Less || row.relation == formula::Relation::Greater
                    ? Relation::Less
                    : Relation::LessOrEqual)
{
}

void FormulaField::setParameters(const formula::ParameterValues& values)
{
    parameters_ = values;
    leftCompiled_.setParameters(values);
    rightCompiled_.setParameters(values);
}

BoxValue FormulaField::valueOn(const Interval& x, const Interval& y) const
{
    const BoxValue l = boxValueOf(left_, BoxValue(x), BoxValue(y), parameters_);
    const BoxValue r = boxValueOf(right_, BoxValue(x), BoxValue(y), parameters_);
    return swapped_ ? r - l : l - r;
}

double FormulaField::valueAt(double x, double y) const
{
    const double l = leftCompiled_.valueAt(x, y);
    const double r = rightCompiled_.valueAt(x, y);
    return swapped_ ? r - l : l - r;
}

double FormulaField::sizeAt(double x, double y) const
{
    // Uses the sides rather than F, since F = l − r can be tiny while both sides are large.
    return std::max(std::abs(leftCompiled_.valueAt(x, y)), std::abs(rightCompiled_.valueAt(x, y)));
}

}  // namespace molan::explorer
