/*
 * Reads the text of a number box. The text is first made ASCII: full-width characters, typographic
 * minus signs and "e" are normalised. A slash-free text is then read as one strict number, and one
 * with a slash as a fraction of two strict numbers split at the first slash.
 * readBoxNumberOrLeading falls back to the leading-number reading when that fails.
 */
#include "BoxNumber.h"

#include "FullWidth.h"
#include "NumberText.h"

#include <QString>

#include <cmath>

namespace molan {
namespace {

std::optional<double> readFraction(QStringView numeratorText, QStringView denominatorText)
{
    const std::optional<double> numerator = parseNumberStrict(numeratorText);
    const std::optional<double> denominator = parseNumberStrict(denominatorText);
    if (!numerator || !denominator || *denominator == 0.0) {
        return std::nullopt;
    }
    // Both sides are finite, yet the quotient can still overflow: "1E300/1E-300" gives infinity
    // and so nothing.
    const double quotient = *numerator / *denominator;
    if (!std::isfinite(quotient)) {
        return std::nullopt;
    }
    return quotient;
}

}  // namespace

QString boxNumberAscii(QStringView text)
{
    // A Chinese input method may have typed the slash or the digits full-width,
    // and a text copied from a document may carry a typographic minus.
    QString ascii = withAsciiTwins(text.toString());
    for (QChar& c : ascii) {
        // "e" becomes "E" because the number scanner takes an exponent only after an upper-case E.
        if (c == u'\u2212' || c == u'\u2013') {
            c = u'-';
        } else if (c == u'e') {
            c = u'E';
        }
    }
    return ascii;
}

std::optional<double> readBoxNumber(QStringView text)
{
    const QString ascii = boxNumberAscii(text);
    // A blank box reads 0 before any slash is looked for.
    if (ascii.trimmed().isEmpty()) {
        return 0.0;
    }
    // Only the first slash splits, so "1/2/3" leaves "2/3" as the denominator, which the strict
    // reader refuses.
    const qsizetype slash = ascii.indexOf(u'/');
    if (slash < 0) {
        return parseNumberStrict(ascii);
    }
    return readFraction(QStringView(ascii).left(slash), QStringView(ascii).mid(slash + 1));
}

double readBoxNumberOrLeading(QStringView text)
{
    if (const std::optional<double> value = readBoxNumber(text)) {
        return *value;
    }
    return parseLeadingNumber(text);
}

}  // namespace molan
