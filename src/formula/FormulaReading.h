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

#include <QString>

namespace molan::formula {

// The right-hand side alone: "|2·|x| − 1|".
QString readingOf(const FormulaNode& root);

// The other reading of an ambiguous text, quoting the student's own text:
// "若指 e 的 2x 次方，请写 e^(2x)".
QString hintText(const AmbiguityHint& hint, const QString& typed);

// The whole line: the reading with its hint, or why the text cannot be read yet.
QString readingLine(const QString& typed);

}  // namespace molan::formula
