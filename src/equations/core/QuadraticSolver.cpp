/*
 * Solves a quadratic, or the linear equation when a is 0, and writes the solution log.
 * answerExactly works on rationals: it decides the case by the exact discriminant's sign, rounds
 * each printed value once, and builds the 精确值 line. answerInDoubles fills the same fields from the
 * doubles, taking the smaller real root from the product of the roots. writeRoots prints by
 * RootKind, and writeExactLine adds the exact line, the not-exact notice, or nothing.
 */
#include "QuadraticSolver.h"

#include "exact/ExactComplex.h"
#include "exact/ExactText.h"

#include <cmath>

namespace molan::equations {
namespace {

using exact::Notation;
using exact::Rational;

// Chosen by the sign of the discriminant: positive, zero or negative.
enum class RootKind { TwoReal, Double, ComplexPair };

// The numbers the log prints, and the 精确值 line when the coefficients were exact.
struct Answer {
    double discriminant = 0.0;
    RootKind kind = RootKind::TwoReal;
    double x1 = 0.0;  // the double root; the real part of a complex pair
    double x2 = 0.0;  // the imaginary part of a complex pair
    QString exactLine;
};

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
    // For b < 0, −b is positive, so x1 adds two positives without cancellation. With a=1, b=−1E8,
    // c=1, x1 is about 1E8 and x2 becomes 1/1E8 = 1E-8. The case b > 0 mirrors this with x2 as the
    // accurate root, and b = 0 needs neither.
    RealRoots roots{(-b + std::sqrt(discriminant)) / (2 * a), (-b - std::sqrt(discriminant)) / (2 * a)};
    if (b < 0.0) {
        const double fromProduct = (c / a) / roots.x1;
        // If the product route gives an infinity or NaN, the formula's own value is kept.
        roots.x2 = std::isfinite(fromProduct) ? fromProduct : roots.x2;
    } else if (b > 0.0) {
        const double fromProduct = (c / a) / roots.x2;
        roots.x1 = std::isfinite(fromProduct) ? fromProduct : roots.x1;
    }
    return roots;
}

Answer answerInDoubles(const QuadraticCoefficients& k)
{
    Answer answer;
    // Computed as (4a)·c, the same grouping the log prints as -4×a×c.
    answer.discriminant = k.b * k.b - (4 * k.a) * k.c;
    if (answer.discriminant > 0.0) {
        const RealRoots roots = twoRealRoots(k.a, k.b, k.c, answer.discriminant);
        answer.x1 = roots.x1;
        answer.x2 = roots.x2;
    } else if (answer.discriminant == 0.0) {
        answer.kind = RootKind::Double;
        answer.x1 = (-k.b) / (2 * k.a);
    } else {
        answer.kind = RootKind::ComplexPair;
        answer.x1 = (-k.b) / (2 * k.a);
        answer.x2 = std::sqrt(-answer.discriminant) / (2 * k.a);
    }
    return answer;
}

Answer answerExactly(const std::array<Rational, 3>& k)
{
    const Rational& a = k[0];
    const Rational& b = k[1];
    const Rational& c = k[2];
    // The exact sign picks the case: 0.1, −0.6, 0.9 gives 0.36 − 0.36 = 0, a double root.
    const Rational discriminant = b * b - 4 * a * c;
    const exact::QuadraticRoots roots = exact::quadraticRoots(a, b, c);
    Answer answer;
    answer.discriminant = exact::nearestDouble(discriminant);
    const QString x1 = exact::complexText(roots.x1, Notation::Textbook);
    if (sgn(discriminant) > 0) {
        answer.x1 = roots.x1.re.nearestDouble();
        answer.x2 = roots.x2.re.nearestDouble();
        answer.exactLine = exactLine({{u"x1", x1}, {u"x2", exact::complexText(roots.x2, Notation::Textbook)}});
    } else if (sgn(discriminant) == 0) {
        answer.kind = RootKind::Double;
        answer.x1 = roots.x1.re.nearestDouble();
        answer.exactLine = exactLine({{u"x", x1}});
    } else {
        answer.kind = RootKind::ComplexPair;
        answer.x1 = roots.x1.re.nearestDouble();
        // The imaginary part of x1. writeRoots prints x2 as the conjugate, using the same two
        // numbers with −i.
        answer.x2 = roots.x1.im.nearestDouble();
        answer.exactLine = exactLine({{u"x1", x1}, {u"x2", exact::complexText(roots.x2, Notation::Textbook)}});
    }
    return answer;
}

void writeRoots(SolutionText& out, const Answer& answer)
{
    switch (answer.kind) {
    case RootKind::TwoReal:
        out << u"∵△＞0" << kCrLf << u"∴方程有两个不同的实根";
        out << kCrLf << u"根据求根公式，可得：" << kCrLf;
        out << u"x1=" << answer.x1 << kCrLf;
        out << u"x2=" << answer.x2 << kCrLf;
        break;
    case RootKind::Double:
        out << u"∵△=0" << kCrLf << u"∴方程有二重实根";
        out << kCrLf << u"根据求根公式，可得：" << kCrLf;
        out << u"x=" << answer.x1 << kCrLf;
        break;
    case RootKind::ComplexPair:
        out << u"∵△<0" << kCrLf << u"∴方程有一对共轭虚根";
        out << kCrLf << u"根据求根公式，可得：" << kCrLf;
        out << u"x1=" << answer.x1 << u"+i" << answer.x2 << kCrLf;
        out << u"x2=" << answer.x1 << u"-i" << answer.x2 << kCrLf;
        break;
    }
}

void writeExactLine(SolutionText& out, bool exactInput, const QString& line, ExactLine asked)
{
    if (asked == ExactLine::On) {
        // Inexact input gets the notice whatever the line holds. Off prints nothing.
        out << (exactInput ? QStringView(line) : kNotExactLine);
    }
}

void writeLinear(SolutionText& out, int problemNo, const QuadraticCoefficients& k, const ExactCoefficients<3>& exactInput,
                 ExactLine asked)
{
    // Prints −c/b as written, then the value: a=0, b=2, c=−1 gives x=1/2=0.5.
    out.header(problemNo) << u"该方程为一次方程。" << kCrLf << u"x=" << -k.c << u"/" << k.b << u"=";
    QString line;
    if (exactInput) {
        // b is nonzero here: the branch requires k.b != 0, and an exact coefficient is 0 only when
        // its double is.
        const Rational root = -(*exactInput)[2] / (*exactInput)[1];
        out << exact::nearestDouble(root);
        line = exactLine({{u"x", exact::surdText(root, Notation::Textbook)}});
    } else {
        out << (-k.c) / k.b;
    }
    out << kCrLf;
    writeExactLine(out, exactInput.has_value(), line, asked);
    out.endMarker();
}

}  // namespace

Solution solveQuadratic(int problemNo, const QuadraticCoefficients& k, const ExactCoefficients<3>& exactInput,
                        ExactLine line)
{
    SolutionText out;
    // A coefficient is 0 exactly when its double is: exact inputs stay inside the normal double range.
    if (k.a == 0.0) {
        if (k.b != 0.0) {
            writeLinear(out, problemNo, k, exactInput, line);
        } else {
            // With a = b = 0 the log gets only this sentence and a blank line, with no header or
            // end marker.
            out << u"此方程无解或无穷多解。" << kCrLf << kCrLf;
        }
        return finish(out);
    }

    const Answer answer = exactInput ? answerExactly(*exactInput) : answerInDoubles(k);
    // The formula shows the input doubles, while the value after = is the exact discriminant
    // rounded once when the input was exact.
    out.header(problemNo) << u"先求根的情况的判别式" << kCrLf << u"△=" << k.b << u"×" << k.b << u"-4×" << k.a << u"×"
                          << k.c << u"=" << answer.discriminant;
    out << kCrLf;
    writeRoots(out, answer);
    writeExactLine(out, exactInput.has_value(), answer.exactLine, line);
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
