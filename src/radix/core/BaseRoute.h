#pragma once
// Which procedures turn the input into the output for a pair of bases. Two
// non-decimal bases are checked through decimal text, SToD then DToS, so a
// text that is no number or out of range fails there; the digits are then
// regrouped bit by bit, since the decimal text keeps only 15 digits.
//
//   convertBetweenBases("1.1", Binary, Octal)   -> "1.4"
//   convertBetweenBases("17", Octal, Decimal)   -> "15"
//   convertBetweenBases("", Binary, Decimal)    -> "0"
//   convertBetweenBases("0.000110011001100110011", Binary, Hexadecimal) -> ".199998"
//   convertBetweenBases("12", Binary, Octal)    -> "4" (pasted: "2" is no binary digit, so through decimal)

#include "BaseIndex.h"
#include "RadixConversion.h"

#include <QStringView>

#include <cstdint>

namespace molan::radix {

// 2, 8, 10 or 16.
std::int16_t baseOfIndex(BaseIndex index);

// At most one failure: when SToD fails, DToS is not asked to convert anything.
ConversionResult convertBetweenBases(QStringView text, BaseIndex source, BaseIndex target);

}  // namespace molan::radix
