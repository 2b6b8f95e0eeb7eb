/*
 * Splits the box text on runs of whitespace, requires exactly order² entries, and reads each one
 * as a double into the matrix row by row. Alongside, it collects exact rationals for as long as
 * every entry reads exactly. It stops at the first entry that is not a number.
 */
#include "DeterminantEntries.h"

#include "base/BoxNumber.h"
#include "exact/ExactBoxNumber.h"

#include <QList>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace molan::equations {

EntriesRead readEntries(QStringView text, int order)
{
    EntriesRead read;
    // An order outside the allowed range is reported as WrongCount before any entry is read,
    // because no entry count could then match.
    if (order < kMinOrder || order > kMaxOrder) {
        read.error = EntryError::WrongCount;
        return read;
    }
    // Static, so the pattern is compiled once. SkipEmptyParts drops the empty pieces that leading
    // or trailing blanks would leave, so " 1 2 3 4 " still gives four entries.
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    const QStringList entries = text.toString().split(separators, Qt::SkipEmptyParts);
    const qsizetype cellCount = static_cast<qsizetype>(order) * order;
    if (entries.size() != cellCount) {
        read.error = EntryError::WrongCount;
        return read;
    }
    read.matrix.order = order;
    read.exactCells.emplace();
    for (qsizetype index = 0; index < cellCount; ++index) {
        const std::optional<double> value = readBoxNumber(entries[index]);
        // On this early return the matrix holds only the entries read so far.
        if (!value) {
            read.error = EntryError::NotANumber;
            read.badEntry = static_cast<int>(index);
            read.badText = entries[index];
            return read;
        }
        read.matrix.cells[static_cast<std::size_t>(index)] = *value;
        if (read.exactCells) {
            if (std::optional<exact::Rational> cell = exact::readExactBoxNumber(entries[index])) {
                read.exactCells->push_back(std::move(*cell));
            } else {
                read.exactCells.reset();
            }
        }
    }
    return read;
}

}  // namespace molan::equations
