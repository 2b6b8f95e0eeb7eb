#include "radix/window/FailureText.h"

#include <gtest/gtest.h>

namespace molan::radix {
namespace {

// The window tests meet the first two by typing and pasting; no typed or
// pasted text reaches the third, so its sentence is checked here.
TEST(ConverterFailure, EachFailureHasItsOwnSentence)
{
    EXPECT_EQ(failureDescription(RadixError::Overflow), QStringLiteral("溢出：这个数超出了可以转换的范围。"));
    EXPECT_EQ(failureDescription(RadixError::NotANumber), QStringLiteral("类型不匹配：输入的内容不是有效的数。"));
    EXPECT_EQ(failureDescription(RadixError::InvalidOperation), QStringLiteral("无效的运算：这个数无法转换。"));
    EXPECT_TRUE(failureDescription(RadixError::None).isEmpty());
}

}  // namespace
}  // namespace molan::radix
