/*
 * Trims runs of U+0020 from one or both ends by moving an index past them, leaving every other
 * character in place.
 */
#include "Blanks.h"

namespace molan::calculator {

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ') {
        ++start;
    }
    return text.mid(start);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    return text.left(end);
}

// Trailing blanks go first, then leading; either order gives the same text.
QString withoutOuterBlanks(const QString& text) { return withoutLeadingBlanks(withoutTrailingBlanks(text)); }

}  // namespace molan::calculator
