#pragma once
// What the grapher tells the user about a typed y = f(x): the sentence for
// each problem, naming the character where it is (counted from 1, as a
// student counts), and the title of its box.
//
//   {UnclosedBracket, 3} in "sin(x"  -> "第4个字符处的左括号缺少右括号"
//   {MissingOperand, 2} in "2+"      -> "函数式末尾缺少数或x"
//   {UnknownName, 0, 3} in "sec x"   -> "第1个字符处的“sec”不是可用的函数或常数"

#include "FormulaProblem.h"

#include <QString>

namespace molan::formula {

inline const QString kFormulaBoxTitle = QStringLiteral("墨岚提示");

QString formulaProblemText(const FormulaProblem& problem, const QString& typed);

}  // namespace molan::formula
