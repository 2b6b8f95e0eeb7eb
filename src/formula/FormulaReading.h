#pragma once
// How a typed function was read, in textbook form with every grouping
// written out, for the line 读作 under the box:
//
//   "|2|x|-1|"  -> "读作 y = |2·|x| − 1|"
//   "1/2x"      -> "读作 y = (1/2)·x（若指 1 除以 2x，请写 1/(2x)）"
//   "e^2x"      -> "读作 y = e²·x（若指 e 的 2x 次方，请写 e^(2x)）"
//   "sin²x"     -> "读作 y = (sin x)²"
//   "log2(x)"   -> "读作 y = log₂x"
//   "sin(x"     -> "读作：无法读出，第4个字符处的左括号缺少右括号"
//   ""          -> ""

#include "FormulaParser.h"
#include "FormulaRow.h"

#include <QString>

namespace molan::formula {

// The right-hand side alone: "|2·|x| − 1|". compact writes a number before
// a letter without the dot: "4x", "2cos t".
QString readingOf(const FormulaNode& root, bool compact = false);

// The other reading of an ambiguous text, quoting the student's own text:
// "若指 e 的 2x 次方，请写 e^(2x)".
QString hintText(const AmbiguityHint& hint, const QString& typed);

// The whole line: the reading with its hint, or why the text cannot be read yet.
QString readingLine(const QString& typed);

// A row of the explorer that is not a function: "读作 x² + y² = 4",
// "读作 x = 2cos t，y = sin t，0 ≤ t ≤ 2π" (the range as its boxes say).
QString rowReadingLine(const ReadRow& row, const QString& typed, const QString& rangeFrom, const QString& rangeTo);

}  // namespace molan::formula
