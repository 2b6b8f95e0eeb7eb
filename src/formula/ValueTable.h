#pragma once
// The value table of 列表—描点—连线: x from a start by a step up to the end
// of the domain, and f at each x.
//
//   valueTable(x², start 0, step 0.1, end 1) -> 11 rows, x = 0, 0.1 … 1 (each x = start + i·step)
//   valueTable(f, 0, 1, 1000)                -> the first 201 rows only
//   valueTable(f, 5, 1, 0)                   -> no rows: the start lies past the end

#include "Formula.h"

#include <vector>

namespace molan::formula {

inline constexpr int kMaxTableRows = 201;

struct TableRow {
    double x = 0.0;
    double y = 0.0;  // NaN where f is undefined
};

// step must be positive and every argument finite. Each x is rounded to the
// 10 significant digits the table shows before f is computed there.
std::vector<TableRow> valueTable(CompiledFormula& formula, double start, double step, double end);

}  // namespace molan::formula
