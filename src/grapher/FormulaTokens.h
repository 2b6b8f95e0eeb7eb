#pragma once
// The first step of reading a typed y = f(x): the characters of the student's
// text become tokens, each already spelled the way muparser reads it and
// each knowing where it stood in the typed text. A leading "y =" or
// "f(x) =" is skipped; blanks only separate.
//
//   "3sin x"    -> 3 | sin | x
//   "√(4−x²)"   -> sqrt | ( | 4 | - | x | ^2 | )
//   "xexp（x）"  -> x | exp | ( | x | )
//   "πx"        -> _pi | x
//   "sec x"     -> UnknownName at 0, length 3
//
// Full-width characters of a Chinese input method read as their ASCII twins;
// − × · ÷ read as - * * /; capital letters as small ones.

#include "FormulaProblem.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace molan::grapher {

enum class TokenKind {
    Number,    // digits with at most one decimal point
    Variable,  // x
    Constant,  // π or e
    Function,  // sin cos tan asin acos atan sqrt abs exp ln log (√ is sqrt)
    Operator,  // + - * / ^
    Open,      // ( [ {
    Close,     // ) ] }
    Bar,       // | of an absolute value, opening or closing
    Power,     // superscript digits such as ² or ⁻¹
};

struct FormulaToken {
    TokenKind kind;
    int position;       // first character in the typed text
    std::string spelling;  // muparser's spelling; for brackets the typed ASCII bracket
};

struct TokenizedFormula {
    std::vector<FormulaToken> tokens;
    int typedLength = 0;                    // characters of the typed text
    std::optional<FormulaProblem> problem;  // set: the tokens are incomplete
};

TokenizedFormula tokenizeFormula(const QString& typed);

}  // namespace molan::grapher
