#pragma once
// Dg — the documented module that lists permutations (listPermutations).
// Every permutation of a digit text, in dictionary order, each preceded by a
// comma:  listPermutations("", "123", result) appends ",123,132,213,231,312,321".

#include <QString>

namespace molan::equations {

// Appends to result, for every permutation p of rest, "," + prefix + p.
// A rest of length 0 adds nothing.
void listPermutations(const QString& prefix, const QString& rest, QString& result);

}  // namespace molan::equations
