#pragma once
// A small expression tree in x and y, evaluated node by node on boxes and at
// points, as a compiled formula would be: the fields the benchmarks draw and
// the fuzz target builds at random. Point values follow the library (√ and
// ln of negatives NaN, ÷0 infinite), which the plot takes as undefined.

#include "explorer/core/ImplicitPlot.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace molan::explorer::expression {

enum class Op : std::uint8_t {
    X, Y, Constant, Add, Subtract, Multiply, Divide, Negate, Square, Sin, Cos, Sqrt, Ln, Exp
};

inline constexpr std::size_t kMaxNodes = 64;

class ExpressionField final : public IntervalField {
public:
    // Operands are earlier nodes; the last node is F. −1 when the tree is full.
    int add(Op op, int a = -1, int b = -1, double value = 0.0)
    {
        if (nodes_.size() >= kMaxNodes) {
            return -1;
        }
        nodes_.push_back({op, a, b, value});
        return static_cast<int>(nodes_.size()) - 1;
    }
    std::size_t size() const { return nodes_.size(); }

    BoxValue valueOn(const Interval& x, const Interval& y) const override
    {
        return evaluate(BoxValue(x), BoxValue(y), boxes_);
    }
    double valueAt(double x, double y) const override { return evaluate(x, y, points_); }

private:
    struct Node {
        Op op;
        int a;
        int b;
        double value;
    };

    template <class V>
    V evaluate(const V& x, const V& y, std::vector<V>& v) const
    {
        using std::cos;
        using std::exp;
        using std::sin;
        using std::sqrt;
        v.resize(nodes_.size());
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const Node& n = nodes_[i];
            const V& a = n.a >= 0 ? v[static_cast<std::size_t>(n.a)] : x;
            const V& b = n.b >= 0 ? v[static_cast<std::size_t>(n.b)] : y;
            switch (n.op) {
            case Op::X: v[i] = x; break;
            case Op::Y: v[i] = y; break;
            case Op::Constant: v[i] = V(n.value); break;
            case Op::Add: v[i] = a + b; break;
            case Op::Subtract: v[i] = a - b; break;
            case Op::Multiply: v[i] = a * b; break;
            case Op::Divide: v[i] = a / b; break;
            case Op::Negate: v[i] = -a; break;
            case Op::Square: v[i] = a * a; break;
            case Op::Sin: v[i] = sin(a); break;
            case Op::Cos: v[i] = cos(a); break;
            case Op::Sqrt: v[i] = sqrt(a); break;
            case Op::Ln: v[i] = logOf(a); break;
            case Op::Exp: v[i] = exp(a); break;
            }
        }
        return nodes_.empty() ? V(0.0) : v.back();
    }
    static double logOf(double a) { return std::log(a); }
    static BoxValue logOf(const BoxValue& a) { return ln(a); }

    std::vector<Node> nodes_;
    mutable std::vector<BoxValue> boxes_;  // scratch: the field is used by one thread
    mutable std::vector<double> points_;
};

// Writing a tree as a formula: square(x) + square(y) - 4.0.
struct Term {
    ExpressionField* field;
    int node;
};

inline Term constant(ExpressionField& f, double c) { return {&f, f.add(Op::Constant, -1, -1, c)}; }
inline Term binary(Op op, Term a, Term b) { return {a.field, a.field->add(op, a.node, b.node)}; }
inline Term unary(Op op, Term a) { return {a.field, a.field->add(op, a.node)}; }

inline Term operator+(Term a, Term b) { return binary(Op::Add, a, b); }
inline Term operator-(Term a, Term b) { return binary(Op::Subtract, a, b); }
inline Term operator*(Term a, Term b) { return binary(Op::Multiply, a, b); }
inline Term operator/(Term a, Term b) { return binary(Op::Divide, a, b); }
inline Term operator+(Term a, double c) { return a + constant(*a.field, c); }
inline Term operator-(Term a, double c) { return a - constant(*a.field, c); }
inline Term operator*(double c, Term a) { return constant(*a.field, c) * a; }
inline Term operator/(Term a, double c) { return a / constant(*a.field, c); }
inline Term operator-(double c, Term a) { return constant(*a.field, c) - a; }
inline Term square(Term a) { return unary(Op::Square, a); }
inline Term sin(Term a) { return unary(Op::Sin, a); }
inline Term sqrt(Term a) { return unary(Op::Sqrt, a); }
inline Term ln(Term a) { return unary(Op::Ln, a); }

}  // namespace molan::explorer::expression
