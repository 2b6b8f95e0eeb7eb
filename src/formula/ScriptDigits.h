#pragma once
// Digits raised or lowered, as a textbook writes exponents and bases:
//   superscriptDigits("-12") -> "⁻¹²"     subscriptDigits("2") -> "₂"
// Characters other than digits (and − for superscripts) are left out.

#include <QString>
#include <QStringView>

namespace molan::formula {

QString superscriptDigits(QStringView digits);
QString subscriptDigits(QStringView digits);

}  // namespace molan::formula
