/*
 * Turns a RadixError into the sentence the output box shows in place of a result.
 */
#include "FailureText.h"

namespace molan::radix {

QString failureDescription(RadixError error)
{
    switch (error) {
    case RadixError::Overflow:
        return QStringLiteral("溢出：这个数超出了可以转换的范围。");
    case RadixError::NotANumber:
        return QStringLiteral("类型不匹配：输入的内容不是有效的数。");
    case RadixError::InvalidOperation:
        return QStringLiteral("无效的运算：这个数无法转换。");
    // None, like any value not listed here, falls through to the empty string.
    case RadixError::None:
        break;
    }
    return QString();
}

}  // namespace molan::radix
