#pragma once

#include <cstdint>

namespace molan::radix {

// The converter's window-level variables; they outlive its controls.
struct ConverterState {
    std::uint8_t SrcBase = 2;
    std::uint8_t DstBase = 0;
};

}  // namespace molan::radix
