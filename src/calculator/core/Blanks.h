#pragma once
// Blanks in the calculator's texts are U+0020 only: line breaks and other
// white space are never trimmed.

#include <QString>

namespace molan::calculator {

QString withoutLeadingBlanks(const QString& text);
QString withoutTrailingBlanks(const QString& text);
QString withoutOuterBlanks(const QString& text);

}  // namespace molan::calculator
