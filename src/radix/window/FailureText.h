#pragma once
// What the converter says in its output box when a conversion fails.

#include "radix/core/RadixConversion.h"

#include <QString>

namespace molan::radix {

// The sentence for a failure; empty for RadixError::None.
QString failureDescription(RadixError error);

}  // namespace molan::radix
