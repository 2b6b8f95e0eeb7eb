/*
 * Picks out the text the calculator copies, and normalises the text it is given to paste; each
 * function changes only a copy of its argument.
 */
#include "ClipboardText.h"

namespace molan::calculator {

QString lastResultShown(const QString& display)
{
    const QString resultLineStart = QStringLiteral("\r\n=");
    const qsizetype start = display.lastIndexOf(resultLineStart);
    if (start < 0) {
        return {};
    }
    // Everything after the last "\r\n=" up to the next CR, so any line typed after the result is
    // cut off.
    QString result = display.mid(start + resultLineStart.size());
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

QString pastedText(const QString& clipboard)
{
    // The cut comes before line breaks are merged, so a CR LF still counts as two of the
    // kLongestPaste characters.
    QString text = clipboard.left(kLongestPaste);
    // CR LF must be replaced first: replacing lone CRs first would turn each CR LF into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString withPlainLineBreaks(const QString& selection)
{
    QString text = selection;
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

}  // namespace molan::calculator
