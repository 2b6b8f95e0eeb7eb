/*
 * Prepares pasted text for typing and reads the last result back out of the display. readPaste
 * turns line breaks into single LFs, then signs into keyboard ones, then exponent numbers into
 * plain digits, and last scans the result with the keys' typed forms to find the first character
 * no key types. The order matters: − and – become "-" before the exponent pattern runs, so
 * "2.5E−05" is matched too. Two limits apply, one to the raw paste and one to the rewritten text,
 * because plain digits can be far longer than the exponent form they replace.
 */
#include "ClipboardText.h"

#include "base/FullWidth.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

namespace molan::calculator {
namespace {

// The calculator writes exponents from -324 to +308; larger ones are no
// number it could have shown, and their digits would run to any length.
constexpr int kLargestExponent = 330;

// Only blank, tab and LF are tested: by the time this runs, withSingleLineFeeds has turned every
// CR into LF.
bool separatesExpressions(QChar character)
{
    return character == u' ' || character == u'\n' || character == u'\t';
}

QString withSingleLineFeeds(const QString& text)
{
    QString plain = text;
    // The CR LF pairs go first so each becomes one LF rather than two; any CR still left is a line
    // break of its own.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    return plain;
}

QString withKeyboardSigns(const QString& text)
{
    QString signs = withAsciiTwins(text);
    signs.replace(QChar(0x2212), u'-');  // minus sign
    signs.replace(QChar(0x2013), u'-');  // en dash, as word processors write a minus
    signs.replace(u'²', QStringLiteral("^2"));
    signs.replace(u'³', QStringLiteral("^3"));
    return signs;
}


// A typed field holding several blank-separated spellings contributes each one as its own entry;
// keys without a typed form add nothing.
QStringList typedTexts(std::span<const KeyboardForm> forms)
{
    QStringList texts;
    for (const KeyboardForm& form : forms) {
        if (form.typed != nullptr) {
            texts << QString::fromUtf16(form.typed).split(u' ', Qt::SkipEmptyParts);
        }
    }
    return texts;
}

// The longest typed form that the text continues with at `at`; 0 for none.
qsizetype formLengthAt(const QString& text, qsizetype at, const QStringList& texts)
{
    // Keeping the longest match means a form that begins with a shorter form is consumed whole
    // rather than split after the shorter one.
    qsizetype longest = 0;
    const QStringView rest = QStringView(text).mid(at);
    for (const QString& form : texts) {
        if (form.size() > longest && rest.startsWith(form)) {
            longest = form.size();
        }
    }
    return longest;
}

// Greedy scan: a separator is skipped one character at a time, otherwise the longest form starting
// there is consumed. The first position where no form starts is returned, and a null QChar means
// the whole text is covered.
QChar firstRefused(const QString& text, std::span<const KeyboardForm> forms)
{
    const QStringList texts = typedTexts(forms);
    for (qsizetype at = 0; at < text.size();) {
        if (separatesExpressions(text[at])) {
            ++at;
            continue;
        }
        const qsizetype length = formLengthAt(text, at, texts);
        if (length == 0) {
            return text[at];
        }
        at += length;
    }
    return {};
}

}  // namespace

QString withPlainNumbers(const QString& text)
{
    // The mantissa may be "12", "1.5", "3." or ".5"; the exponent is one to four digits with an
    // optional sign and no digit after it, so "1E12345" does not match at all and its E is refused
    // later.
    static const QRegularExpression exponentForm(QStringLiteral("(\\d+\\.?\\d*|\\.\\d+)E([+-]?\\d{1,4})(?!\\d)"));
    QString plain;
    qsizetype copied = 0;
    for (auto match = exponentForm.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch number = match.next();
        const int exponent = number.captured(2).toInt();
        // The skipped match is not copied here; it goes out unchanged with the text before the
        // next rewritten match.
        if (std::abs(exponent) > kLargestExponent) {
            continue;  // left as it is: its "E" is refused
        }
        // Copies what lies between the previous match and this one, then the number rewritten in
        // plain digits.
        plain += text.mid(copied, number.capturedStart() - copied);
        plain += plainDigits(number.captured(1), exponent);
        copied = number.capturedEnd();
    }
    return plain + text.mid(copied);
}

QString lastResultShown(const QString& display)
{
    // A result line begins right after a CR LF with "="; the last such line is taken, so a display
    // whose only "=" is its first character shows no result.
    const QString resultLineStart = QStringLiteral("\r\n=");
    const qsizetype start = display.lastIndexOf(resultLineStart);
    if (start < 0) {
        return {};
    }
    QString result = display.mid(start + resultLineStart.size());
    // A result on the display's last line has no CR after it and runs to the end.
    const qsizetype lineEnd = result.indexOf(u'\r');
    if (lineEnd >= 0) {
        result.truncate(lineEnd);
    }
    // ↓ closes a line with its own mark before the line break.
    if (result.endsWith(u'↓')) {
        result.chop(1);
    }
    return result;
}

PasteReading readPaste(const QString& clipboard, std::span<const KeyboardForm> forms)
{
    PasteReading reading;
    // The raw length is checked before any rewriting; since plain digits can lengthen the text,
    // kLongestTyping is checked again afterwards.
    if (clipboard.size() > kLongestPaste) {
        reading.tooLong = true;
        return reading;
    }
    const QString typed = withPlainNumbers(withKeyboardSigns(withSingleLineFeeds(clipboard)));
    reading.refused = firstRefused(typed, forms);
    // A refused character takes precedence: tooManyDigits is reported only when every character is
    // typeable.
    reading.tooManyDigits = reading.refused.isNull() && typed.size() > kLongestTyping;
    if (reading.refused.isNull() && !reading.tooManyDigits) {
        reading.typed = typed;
    }
    return reading;
}

QString plainDigits(const QString& mantissa, int exponent)
{
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype wholeDigits = point < 0 ? mantissa.size() : point;
    QString digits = mantissa;
    digits.remove(u'.');
    // Where the point goes once the exponent has moved it.
    const qsizetype newPoint = wholeDigits + exponent;
    QString whole;
    QString fraction;
    if (newPoint <= 0) {
        // The point moves to or past the first digit, so zeros are put in front of the digits and
        // the whole part stays empty.
        fraction = QString(-newPoint, u'0') + digits;
    } else if (newPoint >= digits.size()) {
        whole = digits + QString(newPoint - digits.size(), u'0');
    } else {
        whole = digits.left(newPoint);
        fraction = digits.mid(newPoint);
    }
    // Leading zeros go but one is kept, so "007" gives "7" and "0" stays "0".
    while (whole.size() > 1 && whole.front() == u'0') {
        whole.remove(0, 1);
    }
    // A fraction of zeros only disappears along with its point, so ("1.0", 0) gives "1".
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    if (whole.isEmpty()) {
        whole = QStringLiteral("0");
    }
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

QString withPlainLineBreaks(const QString& selection)
{
    QString text = selection;
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

}  // namespace molan::calculator
