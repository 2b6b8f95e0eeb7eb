#pragma once
// Readable QString values in test failure messages. Force-included into every
// test source, so all of them print QString the same way.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
