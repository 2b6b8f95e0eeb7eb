#pragma once
// Two printings of one exact value: the textbook form for the windows
// (minus sign U+2212, √, π) and an ASCII form for files and the clipboard.
//
//   (−1+√5)/2     (-1+sqrt(5))/2
//   2√3           2*sqrt(3)
//   √2/2          sqrt(2)/2
//   −1/2+(√3/2)i  -1/2+(sqrt(3)/2)*i
//   3π/4          3*pi/4

#include "ExactComplex.h"

#include <QString>
#include <QStringView>

namespace molan::exact {

enum class Notation { Textbook, Ascii };

QString surdText(const Surd& value, Notation notation);
QString complexText(const ExactComplex& value, Notation notation);
// value · π
QString piMultipleText(const Rational& multiple, Notation notation);

// Past these a form helps no one: the caller prints kTooLongText instead.
inline constexpr qsizetype kLongestForm = 60;
inline constexpr qsizetype kMostRadicals = 8;
inline const QString kTooLongText = QStringLiteral("精确值太长，只给近似值");

// A textbook form longer than kLongestForm characters or with more than
// kMostRadicals radicals.
bool isTooLong(QStringView textbookForm);

}  // namespace molan::exact
