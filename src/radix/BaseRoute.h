#pragma once
// Which procedures turn the input into the output for a pair of bases. Two
// non-decimal bases go through decimal text: SToD first, then DToS.
//
//   convertBetweenBases("1.1", Binary, Octal)   -> "1.4"
//   convertBetweenBases("17", Octal, Decimal)   -> "15"
//   convertBetweenBases("", Binary, Decimal)    -> "0"

#include "RadixConversion.h"

#include <QStringView>

#include <cstdint>

namespace molan::radix {

// Indexes of the option buttons: 0 binary, 1 octal, 2 decimal, 3 hexadecimal.
enum BaseIndex : std::uint8_t { Binary = 0, Octal = 1, Decimal = 2, Hexadecimal = 3 };

std::int16_t baseOfIndex(std::uint8_t index);

// At most one failure: when SToD fails, DToS gets the empty text, which
// converts to the empty text without failing.
ConversionResult convertBetweenBases(QStringView text, std::uint8_t source, std::uint8_t target);

}  // namespace molan::radix
