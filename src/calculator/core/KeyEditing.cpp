#include "KeyEditing.h"

#include "ClipboardText.h"
#include "KeyboardTyping.h"
#include "TokenGrammar.h"

#include "base/NumberText.h"

#include <QRegularExpression>

#include <algorithm>

namespace molan::calculator {
namespace {

// Removing one character of these would leave half a symbol or a bracket that
// the buffer never held.
bool endsWithUndeletable(const QString& display)
{
    static const QString undeletable = QStringLiteral(")]}∏e");
    return !display.isEmpty() && undeletable.contains(display.back());
}

// A mark of an omitted × that no longer stands before anything, wherever it
// stands (" ×" after ↑ ) 5 ←): the × key's own × is always followed by a
// blank, which ← never removes alone.
void dropDanglingOmittedTimes(QString& buffer)
{
    if (buffer.endsWith(kOmittedTimes)) {
        buffer.chop(1);
    }
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits and points a text ends with.
QStringView trailingNumber(const QString& text)
{
    qsizetype start = text.size();
    while (start > 0 && (isAsciiDigit(text[start - 1]) || text[start - 1] == u'.')) {
        --start;
    }
    return QStringView(text).mid(start);
}

// The exponent form a text ends with ("2.5E-3"), or the empty view.
QStringView trailingExponentForm(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("(\\d+\\.?\\d*|\\.\\d+)E[+-]?\\d+$"));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() ? QStringView(text).mid(match.capturedStart()) : QStringView();
}

}  // namespace

bool canTakeExponent(const DisplayAndBuffer& texts)
{
    const QStringView number = trailingNumber(texts.buffer);
    return std::any_of(number.begin(), number.end(), isAsciiDigit) && trailingNumber(texts.display) == number;
}

void writeOutExponent(DisplayAndBuffer& texts)
{
    const QStringView form = trailingExponentForm(texts.buffer);
    if (form.isEmpty() || trailingExponentForm(texts.display) != form) {
        return;
    }
    const QString plain = withPlainNumbers(form.toString());
    texts.display = texts.display.left(texts.display.size() - form.size()) + plain;
    texts.buffer = texts.buffer.left(texts.buffer.size() - form.size()) + plain;
}

QString omittedTimesBefore(const QString& buffer, KeyStart start, bool valueJustClosed)
{
    const bool afterValue = valueJustClosed || (start != KeyStart::Digit && endsWithNumber(buffer));
    if (start == KeyStart::Other || !afterValue) {
        return {};
    }
    return QString(kOmittedTimes);
}

void deleteLast(DisplayAndBuffer& texts)
{
    const QString trimmedDisplay = withoutTrailingBlanks(texts.display);
    const QString trimmedBuffer = withoutTrailingBlanks(texts.buffer);
    if (trimmedDisplay.isEmpty() || trimmedBuffer.isEmpty() || endsWithUndeletable(texts.display)) {
        clearAll(texts);
        return;
    }
    texts.display = withoutTrailingBlanks(trimmedDisplay.left(trimmedDisplay.size() - 1));
    // Only the buffer's trailing blanks before the deleted character go; an
    // operator's leading blank stays.
    texts.buffer = texts.buffer.left(trimmedBuffer.size() - 1);
    dropDanglingOmittedTimes(texts.buffer);
}

void clearAll(DisplayAndBuffer& texts)
{
    texts.display = kOneBlank;
    texts.buffer = kOneBlank;
}

void newLine(DisplayAndBuffer& texts)
{
    texts.display += QStringLiteral("↓\r\n");
    texts.buffer = kOneBlank;
}

}  // namespace molan::calculator
