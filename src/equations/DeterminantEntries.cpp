/*
 * Parses the determinant box's space-separated text into a square matrix after two length checks,
 * so the row-major read below stays within the split entries.
 */
#include "DeterminantEntries.h"

#include "base/NumberText.h"

#include <QList>

#include <cmath>

namespace molan::equations {

std::optional<SquareMatrix> readEntries(QStringView text, int order)
{
    if (order < kMinOrder || order > kMaxOrder) {
        return std::nullopt;
    }
    const double cellCount = std::pow(order, 2);
    if (2 * cellCount - 1 > static_cast<double>(text.size())) {
        return std::nullopt;
    }
    const auto entries = text.split(u' ');
    if (static_cast<double>(entries.size()) < cellCount) {
        return std::nullopt;
    }
    SquareMatrix matrix;
    matrix.order = order;
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) {
            // Entry row·order + column fills the matrix row by row; anything after the first
            // order² entries is ignored.
            matrix.at(row, column) = parseLeadingNumber(entries[static_cast<qsizetype>(row * order + column)]);
        }
    }
    return matrix;
}

}  // namespace molan::equations
