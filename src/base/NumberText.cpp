#include "NumberText.h"
#include "NumericRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace molan {
namespace {

// Significant digits shown for a double, and below for a single.
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

struct ScannedNumber {
    qsizetype end = 0;      // index just past the number
    bool hasDigits = false; // false: no number was found
    std::string ascii;      // the number in a form strtod reads
};

// Reads sign, digits with at most one point, and an exponent that counts only
// when at least one digit follows "E" and its sign.
ScannedNumber scanNumber(QStringView text, qsizetype pos)
{
    ScannedNumber scanned;
    qsizetype i = pos;
    // Only one sign is taken, so "+-3" finds no digits and yields no number.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        scanned.ascii += static_cast<char>(text[i].unicode());
        ++i;
    }
    bool seenPoint = false;
    while (i < text.size()) {
        const QChar c = text[i];
        if (isDigit(c)) {
            scanned.hasDigits = true;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        scanned.ascii += static_cast<char>(c.unicode());
        ++i;
    }
    // With no digits, end stays 0 and ascii may still hold a sign, so callers must test hasDigits
    // first.
    if (!scanned.hasDigits) {
        return scanned;
    }
    // Only upper-case E starts an exponent. In "2E" or "2E+" no digit follows, so i stays at the E
    // and the number ends there as 2.
    if (i < text.size() && text[i] == u'E') {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        const qsizetype digitsStart = j;
        while (j < text.size() && isDigit(text[j])) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        if (j > digitsStart) {
            scanned.ascii += exponent;
            i = j;
        }
    }
    scanned.end = i;
    return scanned;
}

// Beyond the double range: an overflow (the decimal exponent is positive) reads
// as the largest double, an underflow as 0.
bool overflowsUpward(std::string_view unsignedAscii)
{
    // Called only when from_chars reports out of range; it finds the decimal exponent of the first
    // significant digit and calls the value an overflow when that exponent is positive.
    const std::size_t ePos = unsignedAscii.find('e');
    const std::string_view mantissa = unsignedAscii.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view digits = unsignedAscii.substr(ePos + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            // The clamp keeps exponent * 10 from overflowing long long on a very long run of
            // exponent digits.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    long long integerDigits = 0;
    bool significant = false;
    long long zerosAfterPoint = 0;
    bool afterPoint = false;
    for (const char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
        } else if (!afterPoint && (significant || c != '0')) {
            significant = true;
            ++integerDigits;
        } else if (afterPoint && !significant) {
            if (c != '0') {
                break;
            }
            ++zerosAfterPoint;
        }
    }
    // "5E400" has one integer digit, so 400 + 1 = 401 counts as an overflow (largest double).
    // "0.001E-400" has two zeros after the point, so -400 - 2 = -402 reads as 0.
    const long long decimalExponent = significant ? exponent + integerDigits : exponent - zerosAfterPoint;
    return decimalExponent > 0;
}

double toDouble(const std::string& ascii)
{
    // from_chars is locale-independent, unlike strtod once Qt has set the locale.
    std::string_view number(ascii);
    const bool negative = !number.empty() && number.front() == '-';
    // from_chars rejects a leading '+', so the sign is removed here and put back on the result.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = overflowsUpward(number) ? std::numeric_limits<double>::max() : 0.0;
    } else if (result.ec != std::errc()) {
        // Any other failure reads as 0.
        value = 0.0;
    }
    return negative ? -value : value;
}

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    // Only ASCII spaces count as blanks; tabs and full-width spaces do not.
    while (pos < text.size() && text[pos] == u' ') {
        ++pos;
    }
    return pos;
}

QString twoDigitExponent(int exponent)
{
    // 5 gives "+05", -12 gives "-12" and 300 gives "+300".
    QString digits = QString::number(std::abs(exponent));
    if (digits.size() < 2) {
        digits.prepend(u'0');
    }
    return QString(exponent < 0 ? u'-' : u'+') + digits;
}

// Rounds to `significant` digits and writes the result in the program's form.
QString formatSignificant(double value, int significant)
{
    if (!std::isfinite(value)) {
        return kNonFiniteText;
    }
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    char buffer[64];
    // significant - 1 digits after the point give exactly `significant` rounded digits: 1234.5678
    // with 7 gives "1.234568e+03".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    const std::string scientific(buffer, result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k) {
        if (scientific[k] != '.') {
            digits += scientific[k];
        }
    }
    // The exponent is taken after rounding, so 9.99999999 with 7 digits becomes "1.000000e+01" and
    // its exponent is 1, not 0.
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    QString text = negative ? QStringLiteral("-") : QString();
    // With 15 digits, 1E15 is written "1E+15", 0.0001 (exponent -4) stays "0.0001", and 0.00001
    // becomes "1E-05".
    if (exponent < -4 || exponent >= significant) {
        text += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            text += u'.' + QString::fromLatin1(digits.substr(1));
        }
        return text + u'E' + twoDigitExponent(exponent);
    }
    if (exponent < 0) {
        // 0.00125 has digits "125" and exponent -3, giving "0." + "00" + "125".
        return text + QStringLiteral("0.") + QString(-exponent - 1, u'0') + QString::fromLatin1(digits);
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        // 1200 has digits "12" and exponent 3, so four integer places give "12" + "00".
        return text + QString::fromLatin1(digits) + QString(static_cast<qsizetype>(integerDigits - digits.size()), u'0');
    }
    // 12.5 has digits "125" and exponent 1, so two integer digits give "12.5".
    return text + QString::fromLatin1(digits.substr(0, integerDigits)) + u'.' +
           QString::fromLatin1(digits.substr(integerDigits));
}

}  // namespace

double parseLeadingNumber(QStringView text)
{
    const ScannedNumber scanned = scanNumber(text, skipBlanks(text, 0));
    // "3x" reads 3, and a text with no digits at its start, such as "x", reads 0.
    return scanned.hasDigits ? toDouble(scanned.ascii) : 0.0;
}

std::optional<double> parseNumberStrict(QStringView text)
{
    const ScannedNumber scanned = scanNumber(text, skipBlanks(text, 0));
    // Trailing blanks are allowed, so "3 " reads 3, while "3x" and "1.2.3" are refused.
    if (!scanned.hasDigits || skipBlanks(text, scanned.end) != text.size()) {
        return std::nullopt;
    }
    return toDouble(scanned.ascii);
}

QString formatNumber(double value) { return formatSignificant(value, kDoubleDigits); }

QString formatSingle(double value)
{
    if (!fitsSingle(value)) {
        return kNonFiniteText;
    }
    // Narrowing to float first shows what a single actually holds, and 7 digits hide the float's
    // error, so 0.1 is still written "0.1".
    return formatSignificant(static_cast<double>(static_cast<float>(value)), kSingleDigits);
}

QString formatNumberLed(double value)
{
    const QString text = formatNumber(value);
    // Non-negative numbers get a leading space where a minus sign would go: 2 gives " 2", -2 gives
    // "-2", and the non-finite text gets none.
    return (value < 0.0 || text == kNonFiniteText) ? text : u' ' + text;
}

QString formatInteger(std::int64_t value) { return QString::number(value); }

std::optional<std::int32_t> roundToInteger(double value, IntWidth width)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    const double low = width == IntWidth::Int16 ? -32768.0 : -2147483648.0;
    const double high = width == IntWidth::Int16 ? 32767.0 : 2147483647.0;
    // The range test uses the rounded value: for Int16, 32767.4 gives 32767, but 32767.5 rounds
    // half to even to 32768 and yields nothing.
    if (rounded < low || rounded > high) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

double floorToInteger(double value) { return std::floor(value); }

}  // namespace molan
