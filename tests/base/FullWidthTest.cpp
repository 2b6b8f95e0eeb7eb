/*
 * Checks that withAsciiTwins swaps full-width brackets, digits, operators and the ideographic full
 * stop for ASCII, and leaves other characters as typed.
 */
#include "base/FullWidth.h"

#include <gtest/gtest.h>

namespace molan {
namespace {

TEST(FullWidth, InputMethodSignsReadAsTheirAsciiTwins)
{
    EXPECT_EQ(withAsciiTwins(QStringLiteral("（１２＋３）＊［４］／｛５｝－６＾７！０。５．")),
              QStringLiteral("(12+3)*[4]/{5}-6^7!0.5."));
}

TEST(FullWidth, OtherCharactersStayAsTyped)
{
    EXPECT_EQ(withAsciiTwins(QStringLiteral("sin 中，：a9")), QStringLiteral("sin 中，：a9"));
}

}  // namespace
}  // namespace molan
