#pragma once
// The two evaluations the calculator's keys run on its buffer.

#include "Rewrite.h"

namespace molan::calculator {

// 计算: every expression of the buffer to its result, the results separated
// by the blanks that separated the expressions: "1 + 2 3 × 4" -> "3 12".
// Brackets left open are closed first: "2 × (3 + 4" -> "14".
// A product whose × was left out is refused, and its mark becomes the × key's
// own: "3×2" -> "3 × 2", which the next evaluation computes.
Rewrite evaluateBuffer(const QString& buffer);

struct BracketReduction {
    QString buffer;  // the buffer with the innermost bracket replaced by its value
    QString inner;   // the text that was inside the bracket
    CalculatorErrors errors;
};

// A closing key: the text after the last "(" is evaluated, and every
// occurrence of "(" + that text (blanks trimmed) is replaced by the result:
// "2 × (3 + 4" -> "2 × 7". Without a "(" the buffer stays as it is.
BracketReduction closeInnermostBracket(const QString& buffer);

}  // namespace molan::calculator
