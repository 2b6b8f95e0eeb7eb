#pragma once
// Reading the tokens of a typed y = f(x) by the usual precedence:
//   + −  <  · / and juxtaposition (2x), left to right  <  signs  <  ^ (right to left)
// with superscripts (x², sin²x) binding tightest of all. A function's argument
// without brackets runs to the next + − · / or to the next function:
//
//   "1/2x"      -> (1/2)·x          "e^2x"   -> e²·x
//   "sin 2x+1"  -> sin(2x) + 1      "sin²x"  -> (sin x)²
//   "x²^3"      -> (x²)³            "2^3^2"  -> 2^(3²)
//   "|2|x|-1|"  -> |2·|x| − 1|      a | after an operand opens a nested
//                                   value when an operand follows it
//
// A division whose divisor is followed by a juxtaposed factor, a power whose
// exponent is followed by a letter or by a division (x^1/3 is x¹/3), and
// sin⁻¹x (read as 1/sin x) and 1e5 (read as 1·e·5) are read as above and
// reported as ambiguous, so the window can name the other reading.

#include "FormulaTree.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace molan::formula {

struct AmbiguityHint {
    // Division: 1/2x. Power: e^2x, x^1/3. Inverse: sin⁻¹x, which calculators write for arcsin.
    // Exponent: 1e5, which calculators write for 1×10⁵.
    enum class Kind { Division, Power, Inverse, Exponent } kind = Kind::Division;
    int firstBegin = 0;   // the numerator, the power's base, the function's name, or the number before e
    int firstEnd = 0;
    int groupBegin = 0;   // the divisor or exponent with what follows it, the argument, or the digits after e
    int groupEnd = 0;
    Function function = Function::Sin;  // Inverse: the function raised to −1
};

struct ParsedFormula {
    NodePtr root;
    std::optional<AmbiguityHint> hint;
};

using ParseResult = std::variant<ParsedFormula, FormulaProblem>;

ParseResult parseFormula(const QString& typed);

// The same reading of tokens already made: one side of a row's relation, say.
// typedLength is where a missing operand at the end is reported.
ParseResult parseTokens(const std::vector<FormulaToken>& tokens, int typedLength);

}  // namespace molan::formula
