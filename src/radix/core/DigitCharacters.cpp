/*
 * Maps digit characters to values and back, with upper-case letters only; both directions share
 * the letter offset 10.
 */
#include "DigitCharacters.h"

namespace molan::radix {
namespace {

constexpr int kFirstLetterValue = 10;

}  // namespace

std::optional<int> digitValue(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return kFirstLetterValue + (c - u'A');
    }
    return std::nullopt;
}

QChar digitCharacter(int value)
{
    // For example, 11 gives 'A' plus 1, that is 'B'.
    return value < kFirstLetterValue ? QChar(u'0' + value) : QChar(u'A' + (value - kFirstLetterValue));
}

}  // namespace molan::radix
