#pragma once
// What the converter tells the user when a conversion fails.

#include "RadixConversion.h"

#include <QString>

namespace molan::radix {

// Title of the warning box every conversion failure shows.
inline const QString kFailureTitle = QStringLiteral("提示");

QString failureDescription(RadixFailure failure);

}  // namespace molan::radix
