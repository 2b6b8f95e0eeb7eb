#pragma once
// The rules for turning numbers into text and text into numbers. Every window
// and every computation uses these; nothing else formats or parses numbers.
//
//   formatNumber(1.0 / 3)      -> "0.333333333333333"
//   formatNumber(1e15)         -> "1E+15"
//   formatNumber(0.00001)      -> "1E-05"
//   parseLeadingNumber("30°15") -> 30
//   parseLeadingNumber("1E")   -> 1
//   roundToInteger(2.5, Int16) -> 2   (halves go to the even neighbour)

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace molan {

// The text written for a value that is not finite. Callers are expected never
// to pass one; if they do, the screen shows this instead of "inf" or "nan".
inline const QString kNonFiniteText = QStringLiteral("溢出");

// Boxes and labels reset to one blank rather than to the empty text: a blank
// reads as 0 but does not count as an empty field.
inline const QString kOneBlank = QStringLiteral(" ");

enum class IntWidth { Int16, Int32 };

// Longest leading number of the text (blanks before it skipped); 0 when there
// is none. Magnitudes beyond the double range read as the largest finite double.
double parseLeadingNumber(QStringView text);

// The whole text, apart from leading and trailing blanks, must be one number.
std::optional<double> parseNumberStrict(QStringView text);

// At most 15 significant digits; exponent form below 1E-4 and from 1E+15 on.
QString formatNumber(double value);

// Single precision, 7 significant digits; exponent form from 1E+7 on.
QString formatSingle(double value);

// formatNumber with a leading blank for values that are not negative.
QString formatNumberLed(double value);

QString formatInteger(std::int64_t value);

// Nearest integer, halves to even; empty when it does not fit the width.
std::optional<std::int32_t> roundToInteger(double value, IntWidth width);

// Largest whole number not greater than the value.
double floorToInteger(double value);

}  // namespace molan
