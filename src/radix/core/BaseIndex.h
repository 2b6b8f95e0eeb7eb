#pragma once
// Which base an option button stands for: the converter's window-level
// variables SrcBase and DstBase hold these indexes in 8 bits.

#include <cstdint>

namespace molan::radix {

// Indexes of the option buttons: 0 binary, 1 octal, 2 decimal, 3 hexadecimal.
enum BaseIndex : std::uint8_t { Binary = 0, Octal = 1, Decimal = 2, Hexadecimal = 3 };

}  // namespace molan::radix
