#pragma once
// Division by any surd, the denominator rationalised as a textbook does it:
// multiplied by conjugates, one prime radicand at a time, until it is rational.
//
//   reciprocalOf(√3 − √2)        -> √3 + √2
//   reciprocalOf(1 + √2 + √3)    -> (2 + √2 − √6)/4
//   quotientOf(4, √6 − √2)       -> √6 + √2

#include "Surd.h"

#include <optional>

namespace molan::exact {

// Nothing for 0, and for a surd whose conjugates would pass kMostQuotientTerms terms.
std::optional<Surd> reciprocalOf(const Surd& value);
std::optional<Surd> quotientOf(const Surd& numerator, const Surd& denominator);

inline constexpr std::size_t kMostQuotientTerms = 64;

}  // namespace molan::exact
