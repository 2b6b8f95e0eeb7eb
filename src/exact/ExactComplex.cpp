/*
 * Builds the exact roots of a rational quadratic from the midpoint −b/2a and a spread √|△|/2a.
 */
#include "ExactComplex.h"

namespace molan::exact {

QuadraticRoots quadraticRoots(const Rational& a, const Rational& b, const Rational& c)
{
    const Rational twoA = 2 * a;
    const Rational discriminant = b * b - 4 * a * c;
    const Surd middle(Rational(-b / twoA));
    if (sgn(discriminant) >= 0) {
        Surd spread = *Surd::squareRootOf(discriminant);
        spread /= twoA;
        return {{middle + spread, {}}, {middle - spread, {}}};
    }
    // Here the spread becomes the imaginary part: for x² + 1, △ = −4, the spread is √4/2 = 1 and
    // the roots are ±i.
    Surd spread = *Surd::squareRootOf(Rational(-discriminant));
    spread /= twoA;
    return {{middle, spread}, {middle, -spread}};
}

}  // namespace molan::exact
