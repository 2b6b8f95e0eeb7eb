#pragma once
// A row of the function explorer, read whole: what kind of curve it is and
// the formulas it is made of. Each side is read exactly as a typed function
// is, with the variables of its kind.
//
//   "x^2-2x", "y = x^2"      -> Function (read as before, by compileFormula)
//   "x^2+y^2=4", "y^2=4x"    -> Equation: left x² + y², right 4
//   "y>x^2", "x^2+y^2<=4"    -> Inequality
//   "x=2cos(t), y=sin(t)"    -> Parametric: x(t), y(t)
//   "r=1+cos(θ)"             -> Polar: r(θ) ("theta" may be typed for θ)
//   "x+y"                    -> MissingRelation
//   "x=cos(t)+y, y=t"        -> WrongVariable at y

#include "FormulaParser.h"
#include "FormulaProblem.h"
#include "FormulaTokens.h"

#include <QString>

#include <variant>
#include <vector>

namespace molan::formula {

enum class RowKind { Function, Equation, Inequality, Parametric, Polar };

struct ReadRow {
    RowKind kind = RowKind::Function;
    Relation relation = Relation::Equal;  // Equation, Inequality
    ParsedFormula first;   // Equation, Inequality: the left side; Parametric: x(t); Polar: r(θ)
    ParsedFormula second;  // Equation, Inequality: the right side; Parametric: y(t)
    // The parameters the row uses, in the order of formula/Parameters.h. A
    // Function row with parameters carries its formula in first.
    std::vector<char16_t> parameters;
};

using RowResult = std::variant<ReadRow, FormulaProblem>;

// A Function row without parameters carries no formulas: it is read as the
// typed function always was, so its reading, hints and messages stay the same.
//   "a*x^2+b*x"  -> Function, parameters a, b, first a·x² + b·x
//   "x=a cos t, y=b sin t" -> Parametric, parameters a, b
RowResult readRow(const QString& typed);

// The relation as a textbook writes it: "=", "<", "≤", ">", "≥".
QString relationText(Relation relation);

}  // namespace molan::formula
