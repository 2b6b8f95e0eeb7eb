#include "JCF.h"

#include <array>
#include <cmath>
#include <limits>

namespace molan {
namespace {

// 200 factors of at least 2, 3, 4 … exceed the double range many times over,
// so a longer product can only be infinite; this also bounds the work for any n.
constexpr std::size_t kMostFactors = 200;

}  // namespace

double factorial(double n)
{
    if (std::isnan(n)) {
        return n;
    }
    std::array<double, kMostFactors> factors{};
    std::size_t count = 0;
    for (double factor = n; factor >= 2.0; factor -= 1.0) {
        if (count == kMostFactors) {
            return std::numeric_limits<double>::infinity();
        }
        factors[count++] = factor;
    }
    // Smallest factor first, so results match n × factorial(n − 1) exactly.
    double product = 1.0;
    while (count > 0) {
        product *= factors[--count];
    }
    return product;
}

}  // namespace molan
