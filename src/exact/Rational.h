#pragma once
// Exact rationals over GMP, and the two ways they meet doubles: a finite
// decimal text read without rounding, and a value rounded once to the nearest
// double.
//
//   readExactDecimal("0.1")     -> 1/10      readExactDecimal("-1.5E3") -> -1500
//   readExactDecimal("1E-400")  -> nothing (beyond what a double can hold)
//   nearestDouble(1/3)          -> 0.333333333333333314829616256247…

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace molan::exact {

using Rational = mpq_class;
using Integer = mpz_class;

// Sign, digits with at most one point, an optional exponent after "E" or "e".
// Nothing for any other text, and for values whose magnitude lies outside the
// normal double range (they would not read as themselves in a double).
std::optional<Rational> readExactDecimal(std::string_view ascii);

// Correctly rounded (to nearest, ties to even); ±inf past the double range.
double nearestDouble(const Rational& value);

// True when the magnitude is 0 or inside the normal double range.
bool fitsDouble(const Rational& value);

}  // namespace molan::exact
