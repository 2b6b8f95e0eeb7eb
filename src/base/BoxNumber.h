#pragma once
// What a number box holds: a number or a fraction, as a student writes it.
// The equation boxes and the determinant entries take only these; a text that
// is neither is refused rather than read as its leading number.
//
//   readBoxNumber("1/2")    -> 0.5       readBoxNumber(" -2/3 ") -> -0.666…
//   readBoxNumber("1.5E3")  -> 1500      readBoxNumber("")       -> 0
//   readBoxNumber("1e3")    -> 1000      readBoxNumber("−1")      -> -1 (U+2212)
//   readBoxNumber("abc")    -> nothing   readBoxNumber("3x")     -> nothing
//   readBoxNumber("1/0")    -> nothing   readBoxNumber("√2")     -> nothing
//
//   readBoxNumberOrLeading("1/2") -> 0.5 readBoxNumberOrLeading("3x") -> 3

#include <QString>
#include <QStringView>

#include <optional>

namespace molan {

// The value of a number (sign, digits, one point, an exponent after "E" or
// "e") or of a fraction of two such numbers; blanks around them are ignored,
// and an empty or blank text is 0. Nothing when the text is neither, when the
// denominator is 0 or when the quotient leaves the double range.
std::optional<double> readBoxNumber(QStringView text);

// A box's text as the readers above take it apart: full-width characters as
// their ASCII twins, − (U+2212) and – (U+2013) as "-", "e" as "E".
QString boxNumberAscii(QStringView text);

// A box whose other texts keep their leading-number reading: a number or a
// fraction reads as readBoxNumber does, anything else as parseLeadingNumber.
double readBoxNumberOrLeading(QStringView text);

}  // namespace molan
