/*
 * Maps ASCII digits to raised or lowered ones by indexing a ten-character table with each digit's
 * value.
 */
#include "ScriptDigits.h"

namespace molan::formula {
namespace {

QString mapped(QStringView digits, const char16_t (&table)[11], QChar minus)
{
    QString out;
    for (const QChar c : digits) {
        // Subscripts pass a null minus, so their minus signs are dropped like any other non-digit.
        if (c == u'-' && !minus.isNull()) {
            out += minus;
        } else if (c >= u'0' && c <= u'9') {
            out += QChar(table[c.unicode() - u'0']);
        }
    }
    return out;
}

}  // namespace

QString superscriptDigits(QStringView digits) { return mapped(digits, u"⁰¹²³⁴⁵⁶⁷⁸⁹", QChar(u'⁻')); }

QString subscriptDigits(QStringView digits) { return mapped(digits, u"₀₁₂₃₄₅₆₇₈₉", QChar()); }

}  // namespace molan::formula
