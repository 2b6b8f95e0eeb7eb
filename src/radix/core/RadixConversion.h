#pragma once
// DToS ("decimal to string") and SToD ("string to decimal"): the converter's
// two procedures. Decimal text goes to base 2, 8 or 16 with DToS; digit text
// comes back to decimal with SToD. Neither shows anything: a failure comes
// back as a code with the empty text, and the window reports it.
//
//   DToS("10.25", 2)  -> "1010.01"      SToD(2, "1.1")   -> "1.5"
//   DToS("255", 16)   -> "FF"           SToD(16, "A.8")  -> "10.5"
//   DToS("0.75", 2)   -> ".11"          SToD(2, "12")    -> "4"  (digits are not checked against the base)
//   DToS("0", 2)      -> ""             SToD(2, "")      -> "0"
//   DToS("2147483648", 16) -> overflow (the integer part passes through 32-bit arithmetic)

#include <QString>
#include <QStringView>

#include <cstdint>

namespace molan::radix {

enum class RadixError { None, Overflow, NotANumber, InvalidOperation };

struct ConversionResult {
    QString text;  // empty after a failure
    RadixError error = RadixError::None;

    bool failed() const { return error != RadixError::None; }
};

// Decimal number text to digit text in base s. Exact: the fraction digits run
// until the remainder is 0 (at most 1,074 binary digits); a base that is not a
// power of two may never get there and overflows past 1,074 digits. A text in
// exponent form converts the value it stands for.
ConversionResult DToS(QStringView DNo, std::int16_t s);

// Digit text in base s ("0"-"9", "A"-"F", one ".") to formatNumber text.
ConversionResult SToD(std::int16_t s, QStringView DNo);

}  // namespace molan::radix
