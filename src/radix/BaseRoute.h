#pragma once
// Which procedures turn the input into the output for a pair of bases. Two
// non-decimal bases go through decimal text: SToD first, then DToS.
//
//   convertBetweenBases("1.1", Binary, Octal)   -> "1.4"
//   convertBetweenBases("17", Octal, Decimal)   -> "15"
//   convertBetweenBases("", Binary, Decimal)    -> "0"

#include "BaseIndex.h"
#include "RadixConversion.h"

#include <QStringView>

#include <cstdint>

namespace molan::radix {

// 2, 8, 10 or 16.
std::int16_t baseOfIndex(BaseIndex index);

// At most one failure: when SToD fails, DToS gets the empty text, which
// converts to the empty text without failing.
ConversionResult convertBetweenBases(QStringView text, BaseIndex source, BaseIndex target);

}  // namespace molan::radix
