/*
 * Checks that constantValue reads a typed constant as a double, taking π written as π or pi with a
 * coefficient or divisor, plain fractions, √ and surrounding spaces, and gives no value for
 * letters, a zero divisor, empty text or ln(−1).
 */
#include "formula/Formula.h"

#include <gtest/gtest.h>

#include <numbers>

namespace molan::formula {
namespace {

TEST(ConstantValue, ReadsNumbersAsATextbookWritesThem)
{
    EXPECT_DOUBLE_EQ(*constantValue(QStringLiteral("-2π")), -2 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(*constantValue(QStringLiteral("π/2")), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(*constantValue(QStringLiteral("4pi")), 4 * std::numbers::pi);
    EXPECT_EQ(*constantValue(QStringLiteral("3/4")), 0.75);
    EXPECT_EQ(*constantValue(QStringLiteral(" -10 ")), -10.0);
    EXPECT_DOUBLE_EQ(*constantValue(QStringLiteral("√2")), std::numbers::sqrt2);
    for (const char* refused : {"x", "2x", "1/0", "", "abc", "ln(-1)"}) {
        EXPECT_FALSE(constantValue(QString::fromLatin1(refused)).has_value()) << refused;
    }
}

}  // namespace
}  // namespace molan::formula
