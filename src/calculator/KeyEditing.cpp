#include "KeyEditing.h"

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

}  // namespace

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
