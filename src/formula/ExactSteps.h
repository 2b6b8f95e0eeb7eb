#pragma once
// The operations a typed function is computed with, each undefined (NaN) when
// its operands are, when it has no value there, or when its result is
// infinite: so a value is undefined as soon as any step of it is, and a limit
// is never passed off as a value (e^(−1/x²) has none at 0).
//
//   divide(1, 0) -> NaN        power(0, 0) -> NaN        power(-8, 0.5) -> NaN
//   power(-8, 2) -> 64         rootPower(-8, 2, 3) -> 4  (x^(2/3), odd denominator)
//   logarithm(8, 2) -> 3       logarithm(0, 10) -> NaN   multiply(1e200, 1e200) -> NaN

namespace molan::formula::steps {

double add(double a, double b);
double subtract(double a, double b);
double multiply(double a, double b);
double divide(double a, double b);
double negate(double a);
double power(double base, double exponent);
// base^(p/q) for whole p and odd q > 1: real for negative bases too.
double rootPower(double base, double p, double q);
double logarithm(double a, double base);

double sine(double a);
double cosine(double a);
double tangent(double a);
double arcsine(double a);
double arccosine(double a);
double arctangent(double a);
double squareRoot(double a);
double cubeRoot(double a);
double absolute(double a);
double exponential(double a);
double naturalLog(double a);
double floorOf(double a);
double ceilingOf(double a);

}  // namespace molan::formula::steps
