#pragma once
// Numeric rules more than one subsystem follows.

#include <cmath>
#include <limits>

namespace molan {

// The decimal π the worked texts assume (not the nearest double to π).
inline constexpr double kShortPi = 3.14159265358979;

// Whether a value is finite and within single precision's range, the range
// the texts and drawings that store singles can hold.
inline bool fitsSingle(double value)
{
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace molan
