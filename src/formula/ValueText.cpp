/*
 * Turns a double into display text: shortForm rounds it to 10 significant digits and flattens tiny
 * values to 0, and it returns empty for NaN and infinities, which both public functions show as
 * the undefined text.
 */
#include "ValueText.h"

#include "ScriptDigits.h"

#include <cmath>

namespace molan::formula {
namespace {

constexpr double kShownAsZero = 1e-10;
constexpr int kSignificantDigits = 10;

// Shortest "g" form with 10 digits; "1.5e+12" style exponents.
QString shortForm(double value)
{
    if (!std::isfinite(value)) {
        return {};
    }
    if (std::abs(value) < kShownAsZero) {
        return QStringLiteral("0");
    }
    return QString::number(value, 'g', kSignificantDigits);
}

}  // namespace

QString valueText(double value)
{
    const QString form = shortForm(value);
    if (form.isEmpty()) {
        return kUndefinedText;
    }
    QString shown = form;
    const qsizetype exponentAt = form.indexOf(u'e');
    // The exponent loses its plus sign and leading zeros before it is raised: 2e-05 gives sign "-"
    // and digits "5", so the result is 2×10⁻⁵.
    if (exponentAt >= 0) {
        QStringView exponent = QStringView(form).mid(exponentAt + 1);
        if (exponent.startsWith(u'+')) {
            exponent = exponent.mid(1);
        }
        const QString sign = exponent.startsWith(u'-') ? QStringLiteral("-") : QString();
        QStringView digits = sign.isEmpty() ? exponent : exponent.mid(1);
        while (digits.size() > 1 && digits.startsWith(u'0')) {
            digits = digits.mid(1);
        }
        shown = form.left(exponentAt) + QStringLiteral("×10") + superscriptDigits(sign + digits.toString());
    }
    // Only a leading minus is swapped for −, because an exponent's minus is already superscript by
    // this point.
    if (shown.startsWith(u'-')) {
        shown[0] = QChar(u'−');
    }
    return shown;
}

QString plainValueText(double value)
{
    const QString form = shortForm(value);
    // Upper case only changes the e of an exponent: 1.5e+12 becomes 1.5E+12.
    return form.isEmpty() ? kUndefinedText : form.toUpper();
}

}  // namespace molan::formula
