#include "BitRegrouping.h"

#include "DigitCharacters.h"

#include <vector>

namespace molan::radix {
namespace {

using Bits = std::vector<bool>;

// Bits per digit: 1 for binary, 3 for octal, 4 for hexadecimal; 0 for any
// other base.
int bitsPerDigit(std::int16_t base)
{
    switch (base) {
    case 2:
        return 1;
    case 8:
        return 3;
    case 16:
        return 4;
    default:
        return 0;
    }
}

// Most significant bit first.
std::optional<Bits> bitsOf(QStringView digits, std::int16_t base)
{
    const int width = bitsPerDigit(base);
    Bits bits;
    bits.reserve(static_cast<std::size_t>(digits.size()) * static_cast<std::size_t>(width));
    for (const QChar character : digits) {
        const std::optional<int> value = digitValue(character);
        if (!value || *value >= base) {
            return std::nullopt;
        }
        for (int bit = width - 1; bit >= 0; --bit) {
            bits.push_back(((*value >> bit) & 1) != 0);
        }
    }
    return bits;
}

// Groups of `width` bits from the first bit on; the caller has padded the bits
// to a whole number of groups.
QString digitsOf(const Bits& bits, int width)
{
    QString text;
    for (std::size_t start = 0; start < bits.size(); start += static_cast<std::size_t>(width)) {
        int value = 0;
        for (int bit = 0; bit < width; ++bit) {
            value = value * 2 + (bits[start + static_cast<std::size_t>(bit)] ? 1 : 0);
        }
        text += digitCharacter(value);
    }
    return text;
}

// The integer bits are grouped from the point leftwards, so zeros pad the front.
QString integerDigits(Bits bits, int width)
{
    std::size_t firstOne = 0;
    while (firstOne < bits.size() && !bits[firstOne]) {
        ++firstOne;
    }
    bits.erase(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(firstOne));
    const std::size_t padding = (width - bits.size() % width) % width;
    bits.insert(bits.begin(), padding, false);
    return digitsOf(bits, width);
}

// The fraction bits are grouped from the point rightwards, so zeros pad the end.
QString fractionDigits(Bits bits, int width)
{
    while (!bits.empty() && !bits.back()) {
        bits.pop_back();
    }
    const std::size_t padding = (width - bits.size() % width) % width;
    bits.insert(bits.end(), padding, false);
    return digitsOf(bits, width);
}

}  // namespace

std::optional<QString> regroupBits(QStringView digits, std::int16_t sourceBase, std::int16_t targetBase)
{
    const int targetWidth = bitsPerDigit(targetBase);
    if (bitsPerDigit(sourceBase) == 0 || targetWidth == 0) {
        return std::nullopt;
    }
    const qsizetype point = digits.indexOf(u'.');
    const std::optional<Bits> integerBits = bitsOf(point < 0 ? digits : digits.left(point), sourceBase);
    const std::optional<Bits> fractionBits = bitsOf(point < 0 ? QStringView() : digits.mid(point + 1), sourceBase);
    if (!integerBits || !fractionBits) {
        return std::nullopt;
    }
    QString text = integerDigits(*integerBits, targetWidth);
    const QString fraction = fractionDigits(*fractionBits, targetWidth);
    if (!fraction.isEmpty()) {
        text += u'.' + fraction;
    }
    return text;
}

}  // namespace molan::radix
