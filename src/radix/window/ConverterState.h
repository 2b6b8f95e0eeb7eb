#pragma once
// The converter's window-level variables SrcBase (the source base) and
// DstBase (the target base); they outlive the window's controls.

#include "radix/core/BaseIndex.h"

namespace molan::radix {

struct ConverterState {
    BaseIndex SrcBase = Decimal;
    BaseIndex DstBase = Binary;
};

}  // namespace molan::radix
