#pragma once
// The file every evaluated determinant is appended to, one line each:
// the value with a leading blank when not negative, one blank, CR LF
// (" 5 \r\n", "-2 \r\n"). It is only ever appended to. When the student asked
// for exact values, a second line follows in UTF-8 ("精确值：det=-1/6\r\n").

#include <QString>

namespace molan::equations {

// "c:\result.txt" on Windows; result.txt in the home directory elsewhere.
QString resultFilePath();

// False when the file cannot be opened or written.
bool appendResultLine(const QString& path, double determinant, const QString& exactLine = {});

}  // namespace molan::equations
