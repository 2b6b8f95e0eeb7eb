/*
 * Turns a failure kind into the Chinese message the warning box shows.
 */
#include "FailureText.h"

namespace molan::radix {

QString failureDescription(RadixFailure failure)
{
    switch (failure) {
    case RadixFailure::Overflow:
        return QStringLiteral("溢出：这个数超出了可以转换的范围。");
    case RadixFailure::NotANumber:
        return QStringLiteral("类型不匹配：输入的内容不是有效的数。");
    case RadixFailure::InvalidOperation:
        return QStringLiteral("无效的运算：这个数无法转换。");
    case RadixFailure::None:
        break;
    }
    // None, or any value outside the switch, gives empty text.
    return QString();
}

}  // namespace molan::radix
