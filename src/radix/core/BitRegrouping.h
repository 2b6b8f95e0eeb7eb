#pragma once
// Exact conversion between two power-of-two bases by regrouping the bits of
// the digits, without a decimal text in between.
//
//   regroupBits(u"0.000110011001100110011", 2, 16) -> ".199998"
//   regroupBits(u"1.1", 2, 8)                      -> "1.4"
//   regroupBits(u"FF", 16, 2)                      -> "11111111"
//   regroupBits(u"0", 2, 8)                        -> ""  (no zero integer digit, as DToS writes it)
//   regroupBits(u"12", 2, 8)                       -> nothing: "2" is no binary digit

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace molan::radix {

// Digits of base 2, 8 or 16 ("0"-"9", "A"-"F", at most one ".") rewritten in
// another of these bases: leading zeros of the integer part and trailing zeros
// of the fraction dropped, no point without fraction digits. Nothing when a
// character is not a digit of the source base or a base is not 2, 8 or 16.
std::optional<QString> regroupBits(QStringView digits, std::int16_t sourceBase, std::int16_t targetBase);

}  // namespace molan::radix
