/*
 * Turns a number box's text into an exact rational. readBoxNumber first accepts or refuses the
 * text; the ASCII form is then split at its first slash, and each side is read as an exact
 * decimal.
 */
#include "ExactBoxNumber.h"

#include "base/BoxNumber.h"

#include <QString>

namespace molan::exact {
namespace {

std::optional<Rational> readPart(QStringView part)
{
    return readExactDecimal(part.trimmed().toString().toStdString());
}

}  // namespace

std::optional<Rational> readExactBoxNumber(QStringView text)
{
    if (!readBoxNumber(text)) {
        return std::nullopt;
    }
    const QString ascii = boxNumberAscii(text).trimmed();
    if (ascii.isEmpty()) {
        return Rational(0);
    }
    const qsizetype slash = ascii.indexOf(u'/');
    if (slash < 0) {
        return readPart(ascii);
    }
    const std::optional<Rational> numerator = readPart(QStringView(ascii).left(slash));
    const std::optional<Rational> denominator = readPart(QStringView(ascii).mid(slash + 1));
    // An unreadable side or a zero denominator gives nothing.
    if (!numerator || !denominator || sgn(*denominator) == 0) {
        return std::nullopt;
    }
    Rational quotient = *numerator / *denominator;
    // A quotient a double cannot hold is refused, even when both sides were read.
    if (!fitsDouble(quotient)) {
        return std::nullopt;
    }
    return quotient;
}

}  // namespace molan::exact
