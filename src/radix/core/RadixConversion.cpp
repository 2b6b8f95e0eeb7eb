#include "RadixConversion.h"

#include "DigitCharacters.h"

#include "base/NumberText.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace molan::radix {
namespace {

// Digits are held in unsigned 8-bit cells; a value outside them is an overflow.
constexpr int kLargestDigitCell = 255;
// The point search counts characters in 16 bits.
constexpr qsizetype kLongestDigitText = 32767;
// Digit characters exist for values 0 to 15 only.
constexpr std::int16_t kSmallestBase = 2;
constexpr std::int16_t kLargestBase = 16;
// The smallest positive double, 2^-1074, needs 1,074 binary digits; no power
// of two base needs more. Another base can repeat a remainder for ever
// (0.5 in base 3 is .1111…), so the digits stop there.
constexpr std::size_t kMostFractionDigits = 1074;

using DigitList = std::vector<int>;
using StepError = std::optional<RadixError>;

ConversionResult failedWith(RadixError error) { return {QString(), error}; }

bool isUsableBase(std::int16_t s) { return s >= kSmallestBase && s <= kLargestBase; }

struct DecimalParts {
    double integerValue = 0.0;
    double fractionValue = 0.0;
};

// "6.103515625E-05" must not be split at its point: that would read 6 and
// .103515625E-05, which stand for nothing. The value is split instead.
std::optional<DecimalParts> readExponentForm(QStringView DNo)
{
    const std::optional<double> value = parseNumberStrict(DNo);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::trunc(*value);
    return DecimalParts{whole, *value - whole};
}

// Integer text before the first point, fraction text from the point on; each
// read on its own so a long integer part costs the fraction no precision.
std::optional<DecimalParts> readAtFirstPoint(QStringView DNo)
{
    const qsizetype point = DNo.indexOf(u'.');
    const QStringView integerText = point < 0 ? DNo : DNo.left(point);
    const QStringView fractionText = point < 0 ? QStringView() : DNo.mid(point);
    DecimalParts parts;
    if (!integerText.isEmpty()) {
        const std::optional<double> value = parseNumberStrict(integerText);
        if (!value) {
            return std::nullopt;
        }
        parts.integerValue = *value;
    }
    // A lone point ("5." while typing) has no fraction digits to read.
    if (fractionText.size() >= 2) {
        const std::optional<double> value = parseNumberStrict(fractionText);
        if (!value) {
            return std::nullopt;
        }
        // The integer text's sign belongs to the whole number: "-0.5" is
        // negative, though its integer part reads as zero.
        parts.fractionValue = std::copysign(*value, parts.integerValue);
    }
    // Enough nines after the point read as exactly 1: carry it, or the first
    // fraction digit would be the base itself.
    if (parts.fractionValue >= 1.0) {
        parts.integerValue += 1.0;
        parts.fractionValue -= 1.0;
    }
    return parts;
}

// Least significant digit first. The value passes through 32-bit arithmetic,
// and a negative value always ends in a negative remainder.
StepError collectIntegerDigits(double value, std::int16_t s, DigitList& digits)
{
    while (value != 0.0) {
        const std::optional<std::int32_t> n = roundToInteger(value, IntWidth::Int32);
        if (!n) {
            return RadixError::Overflow;
        }
        const std::int32_t remainder = *n % s;
        if (remainder < 0 || remainder > kLargestDigitCell) {
            return RadixError::Overflow;
        }
        digits.push_back(remainder);
        value = *n / s;
    }
    return std::nullopt;
}

// Most significant digit first. Multiplying by a power of two and taking the
// whole part off are exact, so the remainder reaches 0 within 1,074 steps.
StepError collectFractionDigits(double value, std::int16_t s, DigitList& digits)
{
    while (value != 0.0) {
        if (digits.size() == kMostFractionDigits) {
            return RadixError::Overflow;
        }
        const double scaled = value * s;
        const double digit = floorToInteger(scaled);
        if (std::isnan(digit)) {
            return RadixError::InvalidOperation;
        }
        if (!(digit >= 0.0 && digit <= kLargestDigitCell)) {
            return RadixError::Overflow;
        }
        digits.push_back(static_cast<int>(digit));
        value = scaled - digit;
    }
    return std::nullopt;
}

QString joinDigits(const DigitList& integerDigits, const DigitList& fractionDigits)
{
    QString text;
    for (auto digit = integerDigits.rbegin(); digit != integerDigits.rend(); ++digit) {
        text += digitCharacter(*digit);
    }
    if (!fractionDigits.empty()) {
        text += u'.';
        for (const int digit : fractionDigits) {
            text += digitCharacter(digit);
        }
    }
    return text;
}

// total = power × digit + total, with the power checked before the digit is read.
StepError addDigitTerm(double& total, double power, QChar character)
{
    if (std::isinf(power)) {
        return RadixError::Overflow;
    }
    const std::optional<int> digit = digitValue(character);
    if (!digit) {
        return RadixError::NotANumber;
    }
    const double sum = power * *digit + total;
    if (std::isnan(sum)) {
        return RadixError::InvalidOperation;
    }
    if (std::isinf(sum)) {
        return RadixError::Overflow;
    }
    total = sum;
    return std::nullopt;
}

}  // namespace

ConversionResult DToS(QStringView DNo, std::int16_t s)
{
    if (!isUsableBase(s)) {
        return failedWith(RadixError::InvalidOperation);
    }
    const std::optional<DecimalParts> parts = DNo.contains(u'E') ? readExponentForm(DNo) : readAtFirstPoint(DNo);
    if (!parts) {
        return failedWith(RadixError::NotANumber);
    }
    DigitList integerDigits;
    if (const StepError error = collectIntegerDigits(parts->integerValue, s, integerDigits)) {
        return failedWith(*error);
    }
    DigitList fractionDigits;
    if (const StepError error = collectFractionDigits(parts->fractionValue, s, fractionDigits)) {
        return failedWith(*error);
    }
    return {joinDigits(integerDigits, fractionDigits)};
}

ConversionResult SToD(std::int16_t s, QStringView DNo)
{
    if (DNo.size() > kLongestDigitText) {
        return failedWith(RadixError::Overflow);
    }
    if (!isUsableBase(s)) {
        return failedWith(RadixError::InvalidOperation);
    }
    const qsizetype point = DNo.indexOf(u'.');
    const QStringView integerText = point < 0 ? DNo : DNo.left(point);
    const QStringView fractionText = point < 0 ? QStringView() : DNo.mid(point + 1);
    double total = 0.0;
    const qsizetype integerLength = integerText.size();
    for (qsizetype j = 0; j < integerLength; ++j) {
        const double power = std::pow(static_cast<double>(s), static_cast<double>(integerLength - 1 - j));
        if (const StepError error = addDigitTerm(total, power, integerText[j])) {
            return failedWith(*error);
        }
    }
    for (qsizetype j = 0; j < fractionText.size(); ++j) {
        const double power = std::pow(static_cast<double>(s), -static_cast<double>(j + 1));
        if (const StepError error = addDigitTerm(total, power, fractionText[j])) {
            return failedWith(*error);
        }
    }
    return {formatNumber(total)};
}

}  // namespace molan::radix
