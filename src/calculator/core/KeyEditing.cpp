#include "KeyEditing.h"

#include "KeyboardTyping.h"
#include "TokenGrammar.h"

#include "base/NumberText.h"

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

}  // namespace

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
