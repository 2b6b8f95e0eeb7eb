/*
 * Builds the comma-led list recursively: each call moves one character of rest onto prefix, and
 * only a single remaining character appends an entry.
 */
#include "Dg.h"

namespace molan::equations {

void listPermutations(const QString& prefix, const QString& rest, QString& result)
{
    if (rest.size() == 1) {
        result += u',';
        result += prefix;
        result += rest;
        return;
    }
    const qsizetype length = rest.size();
    for (qsizetype i = 0; i < length; ++i) {
        QString shorterRest = rest.left(i) + rest.mid(i + 1);
        listPermutations(prefix + rest[i], shorterRest, result);
    }
}

}  // namespace molan::equations
