#pragma once
// The first step of reading a typed y = f(x): the characters of the student's
// text become tokens, each knowing where it stood in the typed text. A
// leading "y =" or "f(x) =" is skipped; blanks and line breaks only separate.
//
//   "3sin x"    -> 3 | sin | x
//   "√(4−x²)"   -> √ | ( | 4 | - | x | ² | )
//   "log2x"     -> log (base 2) | x          digits glued to log are its base
//   "log_3 x", "log₃x"                      a base written with _ or subscripts
//   "sinh x"    -> UnknownName at 0, length 4
//
// Full-width characters of a Chinese input method read as their ASCII twins;
// − × · ÷ read as - * * /; 【】〔〕 as [ ]; …… as ^; capitals as small letters.

#include "FormulaProblem.h"

#include <QString>

#include <optional>
#include <vector>

namespace molan::formula {

enum class TokenKind {
    Number,    // digits with at most one decimal point
    Variable,  // x, and in a row of the explorer y, t, θ, r and the parameters (a, A, ω, …)
    Constant,  // π or e
    Function,  // a function name, √ or ∛
    Operator,  // + - * / ^
    Open,      // ( [ {
    Close,     // ) ] }
    Bar,       // | of an absolute value, opening or closing
    Power,     // superscript digits such as ² or ⁻¹
    Relation,  // = < > ≤ ≥, in a row of the explorer
    Comma,     // between the two parts of a parametric row
};

enum class Relation { Equal, Less, LessEqual, Greater, GreaterEqual };

// What a text may hold besides a function of x. A function box takes only x
// and skips a leading "y =" or "f(x) ="; a row of the explorer takes every
// variable of every row kind, relations and the comma, and skips only "f(x) =".
enum class Vocabulary { Function, Row };

enum class Constant { Pi, E };

enum class Function { Sin, Cos, Tan, Asin, Acos, Atan, Sqrt, Cbrt, Abs, Exp, Ln, Log, Floor, Ceil };

struct FormulaToken {
    TokenKind kind = TokenKind::Number;
    int position = 0;  // first character in the typed text
    int length = 1;    // characters in the typed text
    double value = 0.0;   // Number; Power: the exponent; Function Log: the base
    QString digits;       // Number and Power: the digits as typed (ASCII); Log: the base's digits
    char symbol = 0;      // Operator: + - * / ^; Open and Close: the ASCII bracket
    Constant constant = Constant::Pi;
    Function function = Function::Sin;
    char16_t variable = u'x';            // Variable: x, y, t, θ, r or a parameter's letter
    Relation relation = Relation::Equal;  // Relation
};

struct TokenizedFormula {
    std::vector<FormulaToken> tokens;
    int typedLength = 0;                    // characters of the typed text
    std::optional<FormulaProblem> problem;  // set: the tokens are incomplete
};

TokenizedFormula tokenizeFormula(const QString& typed, Vocabulary vocabulary = Vocabulary::Function);

}  // namespace molan::formula
