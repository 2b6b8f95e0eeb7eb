#include "ValueTable.h"

#include <algorithm>
#include <cmath>

namespace molan::formula {
namespace {

// A row that lands on the end within rounding (0.1 · 10 against 1) counts.
constexpr double kLandingSlack = 1e-9;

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
        const double x = start + i * step;
        if (!std::isfinite(x)) {
            break;
        }
        rows.push_back({x, formula.valueAt(x)});
    }
    return rows;
}

}  // namespace molan::formula
