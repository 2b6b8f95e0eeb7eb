#include "QuadraticSolver.h"

#include <cmath>

namespace molan::equations {
namespace {

void writeLinear(SolutionText& out, int problemNo, double b, double c)
{
    out.header(problemNo) << u"该方程为一次方程。" << kCrLf << u"x=" << -c << u"/" << b << u"=" << (-c) / b;
    out << kCrLf;
    out.endMarker();
}

struct RealRoots {
    double x1;  // (−b + √△) / 2a
    double x2;  // (−b − √△) / 2a
};

// The formula subtracts nearly equal numbers for the root of smaller
// magnitude when b² is much larger than 4ac (1, −1E8, 1 would give 7.45E-09
// for 1E-08); that root is the product of the roots, c/a, divided by the
// other one, which the formula gets without cancellation.
RealRoots twoRealRoots(double a, double b, double c, double discriminant)
{
    RealRoots roots{(-b + std::sqrt(discriminant)) / (2 * a), (-b - std::sqrt(discriminant)) / (2 * a)};
    if (b < 0.0) {
        const double fromProduct = (c / a) / roots.x1;
        roots.x2 = std::isfinite(fromProduct) ? fromProduct : roots.x2;
    } else if (b > 0.0) {
        const double fromProduct = (c / a) / roots.x2;
        roots.x1 = std::isfinite(fromProduct) ? fromProduct : roots.x1;
    }
    return roots;
}

void writeTwoRealRoots(SolutionText& out, double a, double b, double c, double discriminant)
{
    const RealRoots roots = twoRealRoots(a, b, c, discriminant);
    out << u"∵△＞0" << kCrLf << u"∴方程有两个不同的实根";
    out << kCrLf << u"根据求根公式，可得：";
    out << kCrLf;
    out << u"x1=" << roots.x1;
    out << kCrLf;
    out << u"x2=" << roots.x2;
    out << kCrLf;
}

void writeDoubleRoot(SolutionText& out, double a, double b)
{
    out << u"∵△=0" << kCrLf << u"∴方程有二重实根";
    out << kCrLf << u"根据求根公式，可得：";
    out << kCrLf;
    out << u"x=" << (-b) / (2 * a);
    out << kCrLf;
}

void writeComplexPair(SolutionText& out, double a, double b, double discriminant)
{
    const double realPart = (-b) / (2 * a);
    const double imaginaryPart = std::sqrt(-discriminant) / (2 * a);
    out << u"∵△<0" << kCrLf << u"∴方程有一对共轭虚根";
    out << kCrLf << u"根据求根公式，可得：";
    out << kCrLf;
    out << u"x1=" << realPart << u"+i" << imaginaryPart;
    out << kCrLf;
    out << u"x2=" << realPart << u"-i" << imaginaryPart;
    out << kCrLf;
}

}  // namespace

Solution solveQuadratic(int problemNo, const QuadraticCoefficients& k)
{
    SolutionText out;
    if (k.a == 0.0) {
        if (k.b != 0.0) {
            writeLinear(out, problemNo, k.b, k.c);
        } else {
            out << u"此方程无解或无穷多解。" << kCrLf << kCrLf;
        }
        return finish(out);
    }

    const double discriminant = k.b * k.b - (4 * k.a) * k.c;
    out.header(problemNo) << u"先求根的情况的判别式" << kCrLf << u"△=" << k.b << u"×" << k.b << u"-4×" << k.a << u"×"
                          << k.c << u"=" << discriminant;
    out << kCrLf;
    if (discriminant > 0.0) {
        writeTwoRealRoots(out, k.a, k.b, k.c, discriminant);
    } else if (discriminant == 0.0) {
        writeDoubleRoot(out, k.a, k.b);
    } else {
        writeComplexPair(out, k.a, k.b, discriminant);
    }
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
