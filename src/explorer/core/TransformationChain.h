#pragma once
// How the graph of a function row comes from a basic curve by shifts,
// stretches and reflections, the way a textbook takes y = sin x to
// y = A·sin(ωx + φ) + k:
//
//   2sin(2x+π/3)   sin x: shift by −π/3, x-stretch 1/2, y-stretch 2
//                  or x-stretch 1/2, shift by −π/6, y-stretch 2
//   x^2-2x+3       x²: shift by 1, shift up 2 (vertex (1, 2))
//   -ln(x-1)       ln x: shift by 1, mirrored in the x-axis
//   (x+1)/(x-1)    1/x: shift by 1, y-stretch 2, shift up 1
//   x^3+x, sin²x   nothing: no shifted or stretched basic curve
//
// A negative ω is a reflection in the y-axis, never folded into φ: the same
// rule then serves every basic curve. For x², x³, 1/x and |x| a horizontal
// stretch is a vertical one, so ω goes into the factor in front
// ((2x − 2)² is 4(x − 1)²), as a textbook writes these curves.

#include "exact/Rational.h"
#include "exact/Surd.h"
#include "formula/FormulaTree.h"

#include <functional>
#include <optional>
#include <vector>

namespace molan::explorer {

// plain + piTimes·π when exact; otherwise only value (e, sin 1, a slider's 0.1 read as 1/10 is exact).
struct ChainNumber {
    double value = 0.0;
    bool exact = false;
    exact::Surd plain;
    exact::Rational piTimes;
};

int signOf(const ChainNumber& n);
ChainNumber magnitudeOf(const ChainNumber& n);

enum class BaseCurve {
    Sine, Cosine, Square, Cube, Reciprocal, SquareRoot, Absolute, NaturalExp, Exponential, NaturalLog
};

// What each step does to the function f of the curve before it:
//   ShiftX d:   f(x − d)     StretchX s: f(x / s)    MirrorY: f(−x)
//   StretchY s: s·f(x)       MirrorX:    −f(x)       ShiftY d: f(x) + d
enum class StepKind { ShiftX, StretchX, MirrorY, StretchY, MirrorX, ShiftY };

struct TransformStep {
    StepKind kind = StepKind::ShiftX;
    ChainNumber amount;  // not used by the mirrors
};

// a(x − h)² + k
struct VertexForm {
    ChainNumber a;
    ChainNumber h;
    ChainNumber k;
};

struct TransformationChain {
    BaseCurve base = BaseCurve::Sine;
    ChainNumber baseNumber;  // Exponential: the a of aˣ
    std::vector<TransformStep> steps;
    std::vector<TransformStep> otherOrder;  // stretch before shift; empty when the order does not matter
    std::optional<VertexForm> vertex;       // Square
};

// The value of a letter other than x (a parameter of the row), or nothing.
using ParameterValues = std::function<std::optional<double>(char16_t letter)>;

// Nothing for a row that is no such curve, and for the basic curve itself.
std::optional<TransformationChain> transformationChainOf(const formula::FormulaNode& root,
                                                         const ParameterValues& parameters = {});

}  // namespace molan::explorer
