/*
 * Typing rules for the input box: which characters a key may add for the source base, and where
 * text with a second point is cut.
 */
#include "InputRules.h"

#include "BaseRoute.h"

namespace molan::radix {

bool typedCharacterPasses(BaseIndex source, QChar character)
{
    // The point passes in every base; cutAtSecondPoint handles a second one.
    if (character == u'.') {
        return true;
    }
    const char16_t c = character.unicode();
    const std::int16_t base = baseOfIndex(source);
    if (c >= u'0' && c <= u'9') {
        // In binary, '2' gives 2, not below 2, so it is refused.
        return c - u'0' < base;
    }
    constexpr int kFirstLetterValue = 10;
    const bool upperDigit = c >= u'A' && c <= u'F' && kFirstLetterValue + (c - u'A') < base;
    const bool lowerDigit = c >= u'a' && c <= u'f' && kFirstLetterValue + (c - u'a') < base;
    return upperDigit || lowerDigit;
}

std::optional<QString> cutAtSecondPoint(QStringView text)
{
    const qsizetype firstPoint = text.indexOf(u'.');
    if (firstPoint < 0) {
        return std::nullopt;
    }
    const qsizetype secondPoint = text.indexOf(u'.', firstPoint + 1);
    if (secondPoint < 0) {
        return std::nullopt;
    }
    return text.left(secondPoint).toString();
}

}  // namespace molan::radix
