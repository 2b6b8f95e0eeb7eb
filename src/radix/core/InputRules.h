#pragma once
// What the input box lets through while typing, and how a second point is cut.

#include "BaseIndex.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace molan::radix {

// A typed character passes when it is a digit of the source base or the point;
// letters a-f pass in either case for hexadecimal (the box upper-cases them).
bool typedCharacterPasses(BaseIndex source, QChar character);

// «1.2.3» -> «1.2»: everything from the second point on is dropped. Nothing
// when the text has at most one point.
std::optional<QString> cutAtSecondPoint(QStringView text);

}  // namespace molan::radix
