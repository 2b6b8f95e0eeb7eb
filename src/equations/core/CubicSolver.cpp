#include "CubicSolver.h"

#include "CubicRootPolish.h"
#include "base/NumericRules.h"

#include <algorithm>
#include <array>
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

Discriminants discriminantsOf(const CubicCoefficients& k)
{
    Discriminants disc{};
    disc.A = k.b * k.b - (3 * k.a) * k.c;
    disc.B = k.b * k.c - (9 * k.a) * k.d;
    disc.C = k.c * k.c - (3 * k.b) * k.d;
    disc.delta = disc.B * disc.B - (4 * disc.A) * disc.C;
    return disc;
}

double cleaned(double root) { return std::fabs(root) < kRootCleaningThreshold ? 0.0 : root; }

// Rounds to single precision, or nothing when the value does not fit.
std::optional<double> toSingle(double value)
{
    if (!fitsSingle(value)) {
        return std::nullopt;
    }
    return static_cast<double>(static_cast<float>(value));
}

double realCubeRoot(double y) { return y > 0.0 ? std::pow(y, 1.0 / 3.0) : -std::pow(-y, 1.0 / 3.0); }

void writeDiscriminants(SolutionText& out, const CubicCoefficients& k, const Discriminants& disc)
{
    out << u"先确定重根判别式：" << kCrLf;
    out << u"A=b*b-3ac=" << k.b << u"*" << k.b << u"-3*" << k.a << u"*" << k.c << u"=" << disc.A;
    out << kCrLf;
    out << u"B=b*c-9ad=" << k.b << u"*" << k.c << u"-9*" << k.a << u"*" << k.d << u"=" << disc.B;
    out << kCrLf;
    out << u"C=c*c-3bd=" << k.c << u"*" << k.c << u"-3*" << k.b << u"*" << k.d << u"=" << disc.C;
    out << kCrLf;
    out << u"△=B*B-4AC=" << disc.B << u"*" << disc.B << u"-4*" << disc.A << u"*" << disc.C << u"=" << disc.delta;
    out << kCrLf;
}

void writeTripleRoot(SolutionText& out, const CubicCoefficients& k)
{
    out << u"∵A=B=0" << kCrLf;
    out << u"∴根据盛金公式①，有三重实根" << kCrLf;
    out << u"x1=x2=x3=" << u"-b/(3a)" << u"=" << Single{cleaned(polishedRoot(k, ((-k.b) / 3) / k.a))} << kCrLf;
}

// Returns false when y1 or y2 does not fit single precision.
bool writeOneRealRoot(SolutionText& out, const CubicCoefficients& k, const Discriminants& disc)
{
    out << u"∵△>0" << kCrLf;
    out << u"∴根据盛金公式②，方程有一个实根和一对共轭虚根" << kCrLf;
    const std::optional<double> y1 = toSingle(disc.A * k.b + (1.5 * k.a) * (-disc.B - std::sqrt(disc.delta)));
    const std::optional<double> y2 = toSingle(disc.A * k.b + (1.5 * k.a) * (-disc.B + std::sqrt(disc.delta)));
    if (!y1 || !y2) {
        return false;
    }
    out << u"令y1，y2分别为Ab+3a(-B±√△)/2" << u"-b/(3a) ，则：" << kCrLf;
    out << u"y1=" << Single{*y1};
    out << kCrLf;
    out << u"y2=" << Single{*y2};
    out << kCrLf;

    const double r1 = realCubeRoot(*y1);
    const double r2 = realCubeRoot(*y2);
    const double x1 = cleaned(polishedRoot(k, ((-k.b - r2) - r1) / (3 * k.a)));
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

void writeDoubleRoot(SolutionText& out, const CubicCoefficients& k, const Discriminants& disc)
{
    const double x1 = cleaned(polishedRoot(k, ((-k.b) / k.a) + (disc.B / disc.A)));
    const double x2 = cleaned(polishedRoot(k, ((-disc.B) / 2) / disc.A));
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
    if (t == 0.0) {
        return kShortPi / 2;
    }
    const double theta = std::atan(std::sqrt(1 - t * t) / t);
    return t < 0.0 ? theta + kShortPi : theta;
}

// Returns false when A^1.5 leaves the double range (T would silently become 0).
bool writeThreeRealRoots(SolutionText& out, const CubicCoefficients& k, const Discriminants& disc)
{
    out << u"∵△<0" << kCrLf;
    out << u"∴根据盛金公式④，方程有三个不相等的实根" << kCrLf;
    out << u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]" << kCrLf;
    const double aToOneAndHalf = std::pow(disc.A, 1.5);
    if (!std::isfinite(aToOneAndHalf)) {
        return false;
    }
    const double rawT = (((2 * disc.A) * k.b - (3 * k.a) * disc.B) / 2) / aToOneAndHalf;
    const double t = std::isfinite(rawT) ? std::clamp(rawT, -1.0, 1.0) : rawT;
    out << u"T=" << t << kCrLf;
    out << u"θ=" << u"arccos" << t;
    out << kCrLf;

    const double theta = thetaOf(t);
    const double s = std::sqrt(disc.A);
    const double u = std::cos(theta / 3);
    const double w = std::sin(theta / 3);
    const std::array<double, 3> roots = polishedThreeRoots(
        k, {((-k.b - (s + s) * u) / 3) / k.a, ((-k.b + s * (w * std::sqrt(3.0) + u)) / 3) / k.a,
            ((-k.b + s * (u - w * std::sqrt(3.0))) / 3) / k.a});
    const double x1 = cleaned(roots[0]);
    const double x2 = cleaned(roots[1]);
    const double x3 = cleaned(roots[2]);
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
    if (k.a == 0.0) {
        out << u"该方程为二次或以下的方程。" << kCrLf << u"请在相应方程输入系数求根。" << kCrLf;
        return finish(out);
    }

    const Discriminants disc = discriminantsOf(k);
    writeDiscriminants(out, k, disc);
    if (disc.A == 0.0 && disc.B == 0.0) {
        writeTripleRoot(out, k);
    } else if (disc.delta > 0.0) {
        if (!writeOneRealRoot(out, k, disc)) {
            return {QString(), SolutionError::Overflow};
        }
    } else if (disc.delta == 0.0) {
        writeDoubleRoot(out, k, disc);
    } else if (!writeThreeRealRoots(out, k, disc)) {
        return {QString(), SolutionError::Overflow};
    }
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
