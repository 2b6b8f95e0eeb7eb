/*
 * Reads finite decimal text into exact rationals and rounds rationals once to the nearest double.
 * readExactDecimal scans sign, digits and one point, then an exponent through readExponent,
 * screens the magnitude from the leading digit's decimal exponent before any big number is built,
 * and last checks the exact value with fitsDouble, which itself rounds through nearestDouble.
 */
#include "Rational.h"

#include <cmath>
#include <limits>
#include <string>

namespace molan::exact {
namespace {

// Exponents past this cannot belong to a value a double holds; refusing them
// early also keeps 10^exponent from growing without bound.
constexpr long kLargestDecimalExponent = 340;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

Integer powerOfTen(unsigned long exponent)
{
    Integer result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// A sign, then one or more digits making up all the remaining text; nothing for an empty or
// non-digit part.
std::optional<long> readExponent(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    long exponent = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        // Clamping keeps the long from overflowing on long digit runs; any clamped value is past
        // kLargestDecimalExponent and is refused anyway.
        exponent = std::min(exponent * 10 + (text[i] - '0'), 100'000L);
    }
    return negative ? -exponent : exponent;
}

}  // namespace

std::optional<Rational> readExactDecimal(std::string_view ascii)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) {
        negative = ascii[i] == '-';
        ++i;
    }
    std::string digits;
    long fractionDigits = 0;
    bool seenPoint = false;
    for (; i < ascii.size() && (isDigit(ascii[i]) || ascii[i] == '.'); ++i) {
        if (ascii[i] == '.') {
            if (seenPoint) {
                return std::nullopt;
            }
            seenPoint = true;
        } else {
            digits += ascii[i];
            fractionDigits += seenPoint ? 1 : 0;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < ascii.size()) {
        if (ascii[i] != 'E' && ascii[i] != 'e') {
            return std::nullopt;
        }
        const std::optional<long> read = readExponent(ascii.substr(i + 1));
        if (!read) {
            return std::nullopt;
        }
        exponent = *read;
    }
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        // All zeros, with any sign or exponent, read as 0.
        return Rational(0);
    }
    // The decimal exponent of the leading digit decides the range before any big number is built.
    const long leadingExponent =
        static_cast<long>(digits.size() - firstSignificant) - 1 - fractionDigits + exponent;
    // Worked for "0.00123E5": digits "000123", first significant at 3, five after the point,
    // exponent 5, so 6−3−1−5+5 = 2, the exponent of 123. This is a coarse screen; fitsDouble below
    // settles values such as 1.8E308, which pass it but round to infinity.
    if (leadingExponent > 308 || leadingExponent < -307 || std::labs(exponent) > kLargestDecimalExponent) {
        return std::nullopt;
    }
    Rational value(Integer(digits.substr(firstSignificant), 10));
    // Worked for "-1.5E3": digits "15", one fraction digit, exponent 3, so scale 2 and 15·100 =
    // 1500, negated at the end.
    const long scale = exponent - fractionDigits;
    if (scale > 0) {
        value *= powerOfTen(static_cast<unsigned long>(scale));
    } else if (scale < 0) {
        value /= powerOfTen(static_cast<unsigned long>(-scale));
    }
    value.canonicalize();
    if (!fitsDouble(value)) {
        return std::nullopt;
    }
    return negative ? Rational(-value) : value;
}

bool fitsDouble(const Rational& value)
{
    if (sgn(value) == 0) {
        return true;
    }
    const double rounded = std::fabs(nearestDouble(value));
    // Tested on the rounded value, so a magnitude just below the smallest normal double that
    // rounds up to it still fits.
    return std::isfinite(rounded) && rounded >= std::numeric_limits<double>::min();
}

double nearestDouble(const Rational& value)
{
    const int sign = sgn(value);
    if (sign == 0) {
        return 0.0;
    }
    const Integer numerator = abs(value.get_num());
    const Integer& denominator = value.get_den();
    // Scale so that the integer quotient carries 55 or 56 bits: two more than
    // a double keeps, plus the remainder as a sticky bit, round exactly once.
    const long shift = 55 - (static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
                             static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2)));
    // Worked for 1/3: bit lengths 1 and 2 give shift 56, and ⌊2^56/3⌋ has 55 bits, so
    // leadingExponent below is 55−1−56 = −2, the exponent of 1/3.
    Integer scaledNumerator = numerator;
    Integer scaledDenominator = denominator;
    if (shift >= 0) {
        mpz_mul_2exp(scaledNumerator.get_mpz_t(), numerator.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
    } else {
        mpz_mul_2exp(scaledDenominator.get_mpz_t(), denominator.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
    }
    Integer quotient;
    Integer remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
                scaledDenominator.get_mpz_t());
    const bool sticky = sgn(remainder) != 0;
    const long bits = static_cast<long>(mpz_sizeinbase(quotient.get_mpz_t(), 2));
    const long leadingExponent = bits - 1 - shift;
    if (leadingExponent > 1023) {
        return sign * std::numeric_limits<double>::infinity();
    }
    // Below the normal range fewer bits are kept, as a subnormal double keeps.
    long precision = 53;
    if (leadingExponent < -1022) {
        // Each step below −1022 costs one kept bit; with 0 kept bits the value can still round up
        // to the smallest subnormal.
        precision = std::max(0L, 53 - (-1022 - leadingExponent));
    }
    const long dropped = bits - precision;
    Integer kept;
    mpz_fdiv_q_2exp(kept.get_mpz_t(), quotient.get_mpz_t(), static_cast<mp_bitcnt_t>(dropped));
    Integer lowBits;
    mpz_fdiv_r_2exp(lowBits.get_mpz_t(), quotient.get_mpz_t(), static_cast<mp_bitcnt_t>(dropped));
    Integer half;
    mpz_setbit(half.get_mpz_t(), static_cast<mp_bitcnt_t>(dropped - 1));
    const int againstHalf = cmp(lowBits, half);
    // Round up above half, or at exactly half when the remainder shows the true value lies beyond
    // it, or to make an odd kept value even.
    if (againstHalf > 0 || (againstHalf == 0 && (sticky || mpz_odd_p(kept.get_mpz_t())))) {
        kept += 1;
    }
    return sign * std::ldexp(kept.get_d(), static_cast<int>(dropped - shift));
}

}  // namespace molan::exact
