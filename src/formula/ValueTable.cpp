#include "ValueTable.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace molan::formula {
namespace {

// A row that lands on the end within rounding (0.1 · 10 against 1) counts.
constexpr double kLandingSlack = 1e-9;
constexpr double kShownAsZero = 1e-10;
constexpr int kShownDigits = 10;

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

}  // namespace molan::formula
