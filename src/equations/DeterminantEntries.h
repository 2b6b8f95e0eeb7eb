#pragma once
// The determinant box's text, read row by row. Entries are separated by single
// spaces; an empty entry (two spaces in a row) reads as 0 and shifts the rest.
//
//   "1 2 3 4", order 2  -> [[1, 2], [3, 4]]
//   "1 2 3", order 2    -> nothing (7 characters at least are needed)
//   "10 20 30", order 2 -> nothing (long enough, but only three entries)

#include "SquareMatrix.h"

#include <QStringView>

#include <optional>

namespace molan::equations {

// The matrix of the first order² entries, or nothing when the text is shorter
// than 2·order² − 1 characters or holds fewer than order² entries.
std::optional<SquareMatrix> readEntries(QStringView text, int order);

}  // namespace molan::equations
