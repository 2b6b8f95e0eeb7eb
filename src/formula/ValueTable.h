#pragma once
// The value table of 列表—描点—连线: x from a start by a step up to the end
// of the domain, and f at each x.
//
//   valueTable(x², start 0, step 0.1, end 1) -> 11 rows, x = 0, 0.1 … 1 (each x = start + i·step)
//   valueTable(f, 0, 1, 1000)                -> the first 201 rows only
//   valueTable(f, 5, 1, 0)                   -> no rows: the start lies past the end
//   valueTable(1/(x − 1/3), "0", "1/3", 1)   -> row 1 at x = 1/3 exactly, 无定义 there

#include "Formula.h"

#include <QStringView>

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

// The same from the texts of 起点 and 步长, each a number or a fraction as the
// boxes take them (readBoxNumber). When both are exact (whole numbers,
// fractions and finite decimals, 1/10 being 0.1), each x is start + i·step
// worked out exactly and rounded once: at x = 1/3 f is computed at the very
// double a typed 1/3 gives, so 1/(x − 1/3) is undefined there. Otherwise as above.
std::vector<TableRow> valueTable(CompiledFormula& formula, QStringView startText, QStringView stepText, double end);

}  // namespace molan::formula
