#pragma once
// A number box's text as an exact rational, when the text says the value
// exactly: whole numbers, finite decimals, exponent forms and fractions of
// them, read as readBoxNumber reads them. Nothing for a text readBoxNumber
// refuses and for values a double cannot hold (then only the decimal is known).
//
//   "0.1" -> 1/10    "-2/3" -> -2/3    "1.5E3" -> 1500    "" -> 0
//   "1e-400" -> nothing (the box reads 0)    "abc" -> nothing

#include "Rational.h"

#include <QStringView>

#include <optional>

namespace molan::exact {

std::optional<Rational> readExactBoxNumber(QStringView text);

}  // namespace molan::exact
