#pragma once
// sin, cos and tan at every whole multiple of 15° and of 18°, as a textbook's
// table gives them, and the angles that the inverse functions give back for
// those values. Angles are in degrees.
//
//   sineOfDegrees(15)     -> (√6−√2)/4       cosineOfDegrees(36) -> (1+√5)/4
//   sineOfDegrees(36)     -> √(10−2√5)/4     tangentOfDegrees(75) -> 2+√3
//   tangentOfDegrees(90)  -> nothing (no value)   sineOfDegrees(20) -> nothing (not in the table)
//   arcsineInDegrees(1/2) -> 30   arccosineInDegrees(−√2/2) -> 135   arctangentInDegrees(−√3) -> −60

#include "NestedSurd.h"

#include <optional>

namespace molan::exact {

std::optional<NestedSurd> sineOfDegrees(const Rational& degrees);
std::optional<NestedSurd> cosineOfDegrees(const Rational& degrees);
std::optional<NestedSurd> tangentOfDegrees(const Rational& degrees);

// The angle of the table in the function's principal range: −90 to 90 for
// arcsin and arctan, 0 to 180 for arccos.
std::optional<Rational> arcsineInDegrees(const NestedSurd& value);
std::optional<Rational> arccosineInDegrees(const NestedSurd& value);
std::optional<Rational> arctangentInDegrees(const NestedSurd& value);

}  // namespace molan::exact
