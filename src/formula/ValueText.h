#pragma once
// Values of a typed function as a student reads them in a table or a list of
// key points: at most 10 significant digits, trailing zeros dropped, rounding
// noise below 1e-10 shown as 0, large and small values as powers of ten.
//
//   valueText(0.30000000000000004) -> "0.3"
//   valueText(-std::sqrt(2.0))     -> "−1.414213562"
//   valueText(1.5e12)              -> "1.5×10¹²"
//   valueText(1.2246e-16)          -> "0"          (sin π)
//   valueText(NaN)                 -> "无定义"
//   plainValueText(1.5e12)         -> "1.5E+12"    (for a spreadsheet)

#include <QString>

namespace molan::formula {

inline const QString kUndefinedText = QStringLiteral("无定义");

// For the screen: the minus sign −, and ×10ⁿ with superscript digits.
QString valueText(double value);

// For the clipboard: ASCII that spreadsheets read as numbers ("-1.5", "2E-05").
QString plainValueText(double value);

}  // namespace molan::formula
