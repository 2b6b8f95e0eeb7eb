#pragma once
// The determinant box's text, read row by row. Entries are separated by any
// run of blanks, tabs or line breaks (a table pasted from a spreadsheet, one
// row per line); each entry is a number or a fraction.
//
//   "1 2 3 4", order 2        -> [[1, 2], [3, 4]]
//   "1\t2\r\n3\t4", order 2   -> [[1, 2], [3, 4]]
//   "1/2  2\n3 4", order 2    -> [[0.5, 2], [3, 4]]   (two blanks separate once)
//   "1 2 3", order 2          -> WrongCount           (as does "1 2 3 4 5")
//   "1 2 x 4", order 2        -> NotANumber, entry 2 (row 1, column 0)

#include "SquareMatrix.h"
#include "exact/Rational.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace molan::equations {

enum class EntryError { None, WrongCount, NotANumber };

struct EntriesRead {
    EntryError error = EntryError::None;
    SquareMatrix matrix;  // filled when there is no error
    // The same entries row by row, when every one says its value exactly.
    std::optional<std::vector<exact::Rational>> exactCells;
    int badEntry = -1;    // NotANumber: the first such entry, counted from 0 row by row
    QString badText;      // and its text
};

// Exactly order² entries make a matrix; fewer or more are WrongCount.
EntriesRead readEntries(QStringView text, int order);

}  // namespace molan::equations
