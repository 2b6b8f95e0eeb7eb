#pragma once
// The digit characters of bases up to 16: "0"-"9" stand for 0 to 9 and "A"-"F"
// for 10 to 15.

#include <QChar>

#include <optional>

namespace molan::radix {

// The value a digit character stands for, not checked against any base;
// nothing for a character that is no digit.
std::optional<int> digitValue(QChar character);

// The character of a digit value from 0 to 15.
QChar digitCharacter(int value);

}  // namespace molan::radix
