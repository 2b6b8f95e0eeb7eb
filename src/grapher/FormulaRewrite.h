#pragma once
// A student's y = f(x) in muparser's grammar. Our code only rewrites the
// notation; muparser then parses and evaluates the result. Every character
// of the result remembers which typed character it came from, so that
// muparser's complaints can point into the typed text.
//
//   "3sin x"          -> "3*sin(x)"
//   "2(x+1)"          -> "2*(x+1)"
//   "x(x−1)"          -> "x*(x-1)"
//   "sin 2x + 1"      -> "sin(2*x)+1"       a bare argument runs to the next + - * /
//   "sin x cos x"     -> "sin(x)*cos(x)"    ... or to the next function
//   "√(4−x²)"         -> "sqrt(4-x^2)"
//   "|x|·ln x"        -> "abs(x)*ln(x)"
//   "2πx"             -> "2*_pi*x"
//   "e^x"             -> "_e^x"
//
// A | opens an absolute value unless it follows an operand while the nearest
// open group is itself a |. Brackets ( [ { must close with their own kind.

#include "FormulaProblem.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace molan::grapher {

struct RewrittenFormula {
    std::string expression;
    // For each character of the expression the typed character it came from,
    // then one more entry: the typed length (the end).
    std::vector<int> typedPosition;
    std::optional<FormulaProblem> problem;  // set: the expression is not usable
};

RewrittenFormula rewriteFormula(const QString& typed);

// The typed position behind a position of the expression; positions past the
// end of the expression give the end of the typed text.
int typedPositionOf(const RewrittenFormula& rewritten, int expressionPosition);

}  // namespace molan::grapher
