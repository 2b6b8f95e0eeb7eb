/*
 * Message texts for failed evaluation steps; mulDivPass reports kZeroDivisorMessage when it meets
 * a division by 0.
 */
#pragma once

#include <QString>

namespace molan::calculator {

inline const QString kOverflowMessage = QStringLiteral("溢出！");
inline const QString kZeroDivisorMessage = QStringLiteral("除数不能是0");
inline const QString kCombinationsMessage = QStringLiteral("组合数输入错误或溢出！");
inline const QString kPermutationsMessage = QStringLiteral("排列数输入错误或溢出！");

}  // namespace molan::calculator
