/*
 * Writes a step-by-step solution of a x³ + b x² + c x + d = 0 in double arithmetic. solveCubic
 * opens the text with the problem header and stops with a notice when a is exactly 0. Otherwise it
 * computes the discriminants A, B, C and △, writes them, and hands the text to one of four writers
 * chosen by them. Each writer prints its roots through Single after cleaned has turned tiny values
 * into 0. Two writers can reject a value they cannot represent, and solveCubic then returns an
 * empty text flagged as overflowed instead of a partial solution.
 */
#include "CubicSolver.h"

#include "base/NumericRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace molan::equations {
namespace {

constexpr double kRootCleaningThreshold = 1E-8;

struct Discriminants {
    double A;
    double B;
    double C;
    double delta;
};

// For x³ − 6x² + 11x − 6 (roots 1, 2, 3) this gives A = 36 − 33 = 3, B = −66 + 54 = −12, C = 121 −
// 108 = 13 and △ = 144 − 156 = −12, so the three-real-root case follows.
Discriminants discriminantsOf(const CubicCoefficients& k)
{
    Discriminants m{};
    m.A = k.b * k.b - (3 * k.a) * k.c;
    m.B = k.b * k.c - (9 * k.a) * k.d;
    m.C = k.c * k.c - (3 * k.b) * k.d;
    m.delta = m.B * m.B - (4 * m.A) * m.C;
    return m;
}

// Prints a rounding leftover as a plain 0; any |root| below 1E-8 becomes 0, whether it is a true
// root or not.
double cleaned(double root) { return std::fabs(root) < kRootCleaningThreshold ? 0.0 : root; }

// Rounds to single precision, or nothing when the value does not fit.
std::optional<double> toSingle(double value)
{
    if (!fitsSingle(value)) {
        return std::nullopt;
    }
    return static_cast<double>(static_cast<float>(value));
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is split off
// first; y = 0 gives −0.
double realCubeRoot(double y) { return y > 0.0 ? std::pow(y, 1.0 / 3.0) : -std::pow(-y, 1.0 / 3.0); }

void writeDiscriminants(SolutionText& out, const CubicCoefficients& k, const Discriminants& m)
{
    out << u"先确定重根判别式：" << kCrLf;
    out << u"A=b*b-3ac=" << k.b << u"*" << k.b << u"-3*" << k.a << u"*" << k.c << u"=" << m.A;
    out << kCrLf;
    out << u"B=b*c-9ad=" << k.b << u"*" << k.c << u"-9*" << k.a << u"*" << k.d << u"=" << m.B;
    out << kCrLf;
    out << u"C=c*c-3bd=" << k.c << u"*" << k.c << u"-3*" << k.b << u"*" << k.d << u"=" << m.C;
    out << kCrLf;
    out << u"△=B*B-4AC=" << m.B << u"*" << m.B << u"-4*" << m.A << u"*" << m.C << u"=" << m.delta;
    out << kCrLf;
}

// For (x − 1)³ = x³ − 3x² + 3x − 1, A = 9 − 9 = 0 and B = −9 + 9 = 0, and the root −b/3a is 1.
void writeTripleRoot(SolutionText& out, const CubicCoefficients& k)
{
    out << u"∵A=B=0" << kCrLf;
    out << u"∴根据盛金公式①，有三重实根" << kCrLf;
    out << u"x1=x2=x3=" << u"-b/(3a)" << u"=" << Single{cleaned(((-k.b) / 3) / k.a)} << kCrLf;
}

// Returns false when y1 or y2 does not fit single precision.
bool writeOneRealRoot(SolutionText& out, const CubicCoefficients& k, const Discriminants& m)
{
    out << u"∵△>0" << kCrLf;
    out << u"∴根据盛金公式②，方程有一个实根和一对共轭虚根" << kCrLf;
    const std::optional<double> y1 = toSingle(m.A * k.b + (1.5 * k.a) * (-m.B - std::sqrt(m.delta)));
    const std::optional<double> y2 = toSingle(m.A * k.b + (1.5 * k.a) * (-m.B + std::sqrt(m.delta)));
    if (!y1 || !y2) {
        return false;
    }
    out << u"令y1，y2分别为Ab+3a(-B±√△)/2" << u"-b/(3a) ，则：" << kCrLf;
    out << u"y1=" << Single{*y1};
    out << kCrLf;
    out << u"y2=" << Single{*y2};
    out << kCrLf;

    // For x³ − 1: A = C = 0, B = 9 and △ = 81, so y1 = 1.5·(−18) = −27 and y2 = 0; r1 = −3, r2 =
    // 0, x1 = 1, the real part is −0.5 and the imaginary part is √3·(−3)/6 ≈ −0.866, which x2
    // prints inside its parentheses.
    const double r1 = realCubeRoot(*y1);
    const double r2 = realCubeRoot(*y2);
    const double x1 = cleaned(((-k.b - r2) - r1) / (3 * k.a));
    const double realPart = cleaned((((-2 * k.b + r1) + r2) / 6) / k.a);
    const double imaginaryPart = cleaned(((std::sqrt(3.0) * (r1 - r2)) / 6) / k.a);
    out << u"x1=[-b-y1^(1/3)-y2^(1/3)]/3a" << u"=" << Single{x1};
    out << kCrLf;
    out << u"x2，x3=[-2b+y1^(1/3)+y2^(1/3)]/6a ± √3 ·[y1^(1/3)+y2^(1/3)}i/6a";
    out << kCrLf;
    out << u"x2=" << Single{realPart} << u"+(" << Single{imaginaryPart} << u")i" << kCrLf;
    out << u"x3=" << Single{realPart} << u"-(" << Single{imaginaryPart} << u")i" << kCrLf;
    out << kCrLf;
    return true;
}

// For (x − 1)²(x − 2) = x³ − 4x² + 5x − 2: A = 1, B = −2, C = 1 and △ = 0, giving x1 = 4 − 2 = 2
// and x2 = x3 = 2/2 = 1.
void writeDoubleRoot(SolutionText& out, const CubicCoefficients& k, const Discriminants& m)
{
    const double x1 = cleaned(((-k.b) / k.a) + (m.B / m.A));
    const double x2 = cleaned(((-m.B) / 2) / m.A);
    out << u"∵△=0" << kCrLf;
    out << u"∴根据盛金公式③，方程有三个实根，其中有一对重根";
    out << kCrLf;
    out << u"x1=-b/a+B/A" << u"=" << Single{x1};
    out << kCrLf;
    out << u"x2=x3=-B/2A" << u"=" << Single{x2};
    out << kCrLf;
}

// arccos T in [0, π] through arctan. △ < 0 keeps |T| below 1 in exact
// arithmetic, so a T that rounding pushes past ±1 is taken as ±1.
double thetaOf(double t)
{
    // atan(√(1 − t²)/t) would divide by zero here, so T = 0 is mapped straight to half of
    // kShortPi.
    if (t == 0.0) {
        return kShortPi / 2;
    }
    const double theta = std::atan(std::sqrt(1 - t * t) / t);
    // For negative T, atan is negative, and adding kShortPi moves θ into the upper half of its
    // range.
    return t < 0.0 ? theta + kShortPi : theta;
}

// Returns false when A^1.5 leaves the double range (T would silently become 0).
bool writeThreeRealRoots(SolutionText& out, const CubicCoefficients& k, const Discriminants& m)
{
    out << u"∵△<0" << kCrLf;
    out << u"∴根据盛金公式④，方程有三个不相等的实根" << kCrLf;
    out << u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]" << kCrLf;
    const double aToOneAndHalf = std::pow(m.A, 1.5);
    if (!std::isfinite(aToOneAndHalf)) {
        return false;
    }
    const double rawT = (((2 * m.A) * k.b - (3 * k.a) * m.B) / 2) / aToOneAndHalf;
    // Only a finite T is clamped; a NaN or infinite T reaches thetaOf unchanged.
    const double t = std::isfinite(rawT) ? std::clamp(rawT, -1.0, 1.0) : rawT;
    out << u"T=" << t << kCrLf;
    out << u"θ=" << u"arccos" << t;
    out << kCrLf;

    const double theta = thetaOf(t);
    const double s = std::sqrt(m.A);
    const double u = std::cos(theta / 3);
    const double w = std::sin(theta / 3);
    // For x³ − 6x² + 11x − 6, T = (−36 + 36)/(2·3^1.5) = 0 and θ = π/2, so √A·cos(θ/3) = 1.5 and
    // √3·√A·sin(θ/3) = 1.5. This gives x1 = (6 − 3)/3 = 1, x2 = (6 + 3)/3 = 3 and x3 = 6/3 = 2.
    const double x1 = cleaned(((-k.b - (s + s) * u) / 3) / k.a);
    const double x2 = cleaned(((-k.b + s * (w * std::sqrt(3.0) + u)) / 3) / k.a);
    const double x3 = cleaned(((-k.b + s * (u - w * std::sqrt(3.0))) / 3) / k.a);
    out << u"x1=[-b-2√A*cos(θ/3)]/3a=" << Single{x1};
    out << kCrLf;
    out << u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a" << kCrLf;
    out << u"x2=" << Single{x2};
    out << kCrLf;
    out << u"x3=" << Single{x3};
    out << kCrLf;
    return true;
}

}  // namespace

Solution solveCubic(int problemNo, const CubicCoefficients& k)
{
    SolutionText out;
    out.header(problemNo);
    // The comparison is exact, so any nonzero a, however small, goes on to the cubic formulas.
    if (k.a == 0.0) {
        out << u"该方程为二次或以下的方程。" << kCrLf << u"请在相应方程输入系数求根。" << kCrLf;
        return finish(out);
    }

    const Discriminants m = discriminantsOf(k);
    writeDiscriminants(out, k, m);
    // This is tested before △ because A = B = 0 also makes △ = 0, and the double-root writer
    // divides by A.
    if (m.A == 0.0 && m.B == 0.0) {
        writeTripleRoot(out, k);
    } else if (m.delta > 0.0) {
        if (!writeOneRealRoot(out, k, m)) {
            // Returns an empty text with the overflow flag set, so none of the lines already
            // written reach the caller.
            return {QString(), true};
        }
    } else if (m.delta == 0.0) {
        writeDoubleRoot(out, k, m);
    } else if (!writeThreeRealRoots(out, k, m)) {
        return {QString(), true};
    }
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
