#include "ValueTable.h"

#include "base/BoxNumber.h"

#include <QString>

#include <gmpxx.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace molan::formula {
namespace {

// A row that lands on the end within rounding (0.1 · 10 against 1) counts.
constexpr double kLandingSlack = 1e-9;
constexpr double kShownAsZero = 1e-10;
constexpr int kShownDigits = 10;
// Exponents past this leave the double range: such a text is read as a double.
constexpr long kLargestExponent = 400;

// The x a row shows and uses: to 10 significant digits, as the table writes
// it, so that start + i·step rounding off a whole number (0.1·3 − 0.3) never
// gives the value beside a pole or a jump instead of at it.
double shownX(double x)
{
    if (std::abs(x) < kShownAsZero) {
        return 0.0;
    }
    return QString::number(x, 'g', kShownDigits).toDouble();
}

int rowCount(double start, double step, double end)
{
    const double steps = (end - start) / step;
    if (!(steps >= -kLandingSlack)) {
        return 0;  // also NaN
    }
    return static_cast<int>(std::min(std::floor(steps + kLandingSlack), double{kMaxTableRows - 1})) + 1;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A number as the boxes take it (sign, digits with at most one point, an
// exponent after "E"), exactly; nothing for any other text.
std::optional<mpq_class> exactNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    std::string digits;
    long exponent = 0;
    bool seenPoint = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == u'.' && !seenPoint)); ++i) {
        if (text[i] == u'.') {
            seenPoint = true;
        } else {
            digits += static_cast<char>(text[i].unicode());
            exponent -= seenPoint ? 1 : 0;
        }
    }
    if (digits.empty() || -exponent > kLargestExponent) {
        return std::nullopt;
    }
    if (i < text.size() && text[i] == u'E') {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == u'-';
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            ++i;
        }
        const qsizetype exponentStart = i;
        long written = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            written = std::min(written * 10 + (text[i].unicode() - u'0'), 2 * kLargestExponent);
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
        exponent += negativeExponent ? -written : written;
    }
    if (i != text.size() || std::abs(exponent) > kLargestExponent) {
        return std::nullopt;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    const mpz_class whole(digits, 10);
    mpq_class value = exponent >= 0 ? mpq_class(whole * power) : mpq_class(whole, power);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

// A box's number or fraction, exactly; a blank box is 0, as readBoxNumber has it.
std::optional<mpq_class> exactBoxNumber(QStringView text)
{
    if (text.trimmed().isEmpty()) {
        return mpq_class(0);
    }
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        return exactNumber(text);
    }
    const std::optional<mpq_class> numerator = exactNumber(text.left(slash));
    const std::optional<mpq_class> denominator = exactNumber(text.mid(slash + 1));
    if (!numerator || !denominator || *denominator == 0) {
        return std::nullopt;
    }
    return mpq_class(*numerator / *denominator);
}

// The double nearest to q, halves to the even neighbour; an infinity beyond the range.
double nearestDouble(const mpq_class& q)
{
    const double toward0 = q.get_d();  // GMP truncates
    if (!std::isfinite(toward0) || mpq_class(toward0) == q) {
        return toward0;
    }
    const double away = std::nextafter(toward0, sgn(q) > 0 ? HUGE_VAL : -HUGE_VAL);
    if (!std::isfinite(away)) {
        return away;
    }
    const mpq_class halfway = (mpq_class(toward0) + mpq_class(away)) / 2;
    const int side = cmp(abs(q), abs(halfway));
    if (side != 0) {
        return side < 0 ? toward0 : away;
    }
    return (std::bit_cast<std::uint64_t>(toward0) & 1U) == 0 ? toward0 : away;
}

}  // namespace

std::vector<TableRow> valueTable(CompiledFormula& formula, double start, double step, double end)
{
    std::vector<TableRow> rows;
    if (!(step > 0.0) || !std::isfinite(start) || !std::isfinite(step) || !std::isfinite(end)) {
        return rows;
    }
    const int count = rowCount(start, step, end);
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = shownX(start + i * step);
        if (!std::isfinite(x)) {
            break;
        }
        rows.push_back({x, formula.valueAt(x)});
    }
    return rows;
}

std::vector<TableRow> valueTable(CompiledFormula& formula, QStringView startText, QStringView stepText, double end)
{
    const std::optional<double> start = readBoxNumber(startText);
    const std::optional<double> step = readBoxNumber(stepText);
    if (!start || !step) {
        return {};
    }
    const std::optional<mpq_class> exactStart = exactBoxNumber(startText);
    const std::optional<mpq_class> exactStep = exactBoxNumber(stepText);
    if (!exactStart || !exactStep || !(*step > 0.0) || !std::isfinite(end)) {
        return valueTable(formula, *start, *step, end);
    }
    std::vector<TableRow> rows;
    const int count = rowCount(*start, *step, end);
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = nearestDouble(*exactStart + i * *exactStep);
        if (!std::isfinite(x)) {
            break;
        }
        rows.push_back({x, formula.valueAt(x)});
    }
    return rows;
}

}  // namespace molan::formula
