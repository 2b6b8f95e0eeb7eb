#pragma once
// A typed y = f(x) as read: one node per operation, each knowing the span of
// typed characters it came from, so that the reading and its hints can quote
// the student's own text.

#include "FormulaTokens.h"

#include <QString>

#include <memory>

namespace molan::formula {

struct FormulaNode {
    enum class Kind { Number, Variable, Constant, Negate, Add, Subtract, Multiply, Divide, Power, Apply, Abs };

    Kind kind = Kind::Number;
    int begin = 0;  // first typed character
    int end = 0;    // one past the last typed character
    double value = 0.0;      // Number; Apply of Log: the base
    QString digits;          // Number: as typed; Apply of Log: the base as typed
    Constant constant = Constant::Pi;
    Function function = Function::Sin;
    char16_t variable = u'x';  // Variable: x, y, t, θ or r
    bool implicit = false;     // Multiply written without a sign (2x)
    bool superscript = false;  // Power written with superscript digits (x²)
    bool bracketed = false;    // written inside brackets
    std::unique_ptr<FormulaNode> left;   // the operand of Negate, Apply and Abs
    std::unique_ptr<FormulaNode> right;
};

using NodePtr = std::unique_ptr<FormulaNode>;

}  // namespace molan::formula
