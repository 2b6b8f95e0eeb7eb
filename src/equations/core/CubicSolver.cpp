/*
 * Writes the worked solution of a x³ + b x² + c x + d = 0 through the same four cases, with every
 * printed root polished on the polynomial or taken from exact arithmetic. When the coefficients
 * also come as rationals, the case is chosen by exact discriminant signs and an extra exact-value
 * line is built. solveCubic computes and writes the discriminants, then writeCase picks a writer.
 * Each writer prints the single-precision lines and returns the exact line (empty without exact
 * input), or nothing on overflow. solveCubic appends that line only when asked and turns nothing
 * into an overflow error with empty text.
 */
#include "CubicSolver.h"

#include "CubicRootPolish.h"
#include "base/NumericRules.h"
#include "exact/ExactComplex.h"
#include "exact/ExactText.h"
#include "exact/RationalRoots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace molan::equations {
namespace {

using exact::Notation;
using exact::Rational;
using exact::Surd;

using Exact = ExactCoefficients<4>;

// Any |x| below this prints as 0.
constexpr double kRootCleaningThreshold = 1E-8;

// The values printed, and the signs that choose the case: exact when the
// coefficients were.
struct Discriminants {
    double A;
    double B;
    double C;
    double delta;
    // The signs are kept apart from the rounded values because a tiny nonzero rational can round
    // to 0.0; with exact input the case still follows the exact sign.
    int signA;
    int signB;
    int signDelta;
};

struct ExactDiscriminants {
    Rational A;
    Rational B;
    Rational C;
    Rational delta;
};

// Uses the same formulas as the double path, in rationals. k holds a, b, c, d at indexes 0 to 3,
// as the root formulas below read it.
ExactDiscriminants exactDiscriminantsOf(const std::array<Rational, 4>& k)
{
    ExactDiscriminants disc;
    disc.A = k[1] * k[1] - 3 * k[0] * k[2];
    disc.B = k[1] * k[2] - 9 * k[0] * k[3];
    disc.C = k[2] * k[2] - 3 * k[1] * k[3];
    disc.delta = disc.B * disc.B - 4 * disc.A * disc.C;
    return disc;
}

// Gives −1, 0 or 1 from two comparisons; a NaN gives 0 because both comparisons fail.
int signOf(double value) { return (value > 0.0) - (value < 0.0); }

Discriminants discriminantsOf(const CubicCoefficients& k, const Exact& exactInput)
{
    if (exactInput) {
        const ExactDiscriminants disc = exactDiscriminantsOf(*exactInput);
        // The rounded values are only printed; the case choice uses the exact signs.
        return {exact::nearestDouble(disc.A), exact::nearestDouble(disc.B), exact::nearestDouble(disc.C),
                exact::nearestDouble(disc.delta), sgn(disc.A), sgn(disc.B), sgn(disc.delta)};
    }
    Discriminants disc{};
    disc.A = k.b * k.b - (3 * k.a) * k.c;
    disc.B = k.b * k.c - (9 * k.a) * k.d;
    disc.C = k.c * k.c - (3 * k.b) * k.d;
    disc.delta = disc.B * disc.B - (4 * disc.A) * disc.C;
    disc.signA = signOf(disc.A);
    disc.signB = signOf(disc.B);
    disc.signDelta = signOf(disc.delta);
    return disc;
}

// Requires exactInput to hold; the coefficients keep their order from a to d.
exact::Polynomial polynomialOf(const Exact& exactInput) { return {exactInput->begin(), exactInput->end()}; }

QString textOf(const Surd& value) { return exact::surdText(value, Notation::Textbook); }
QString textOf(const exact::ExactComplex& value) { return exact::complexText(value, Notation::Textbook); }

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

// The 精确值 line for each case; empty while the coefficients are not exact.
QString writeTripleRoot(SolutionText& out, const CubicCoefficients& k, const Exact& exactInput)
{
    out << u"∵A=B=0" << kCrLf;
    out << u"∴根据盛金公式①，有三重实根" << kCrLf;
    QString line;
    double root = 0.0;
    // With exact input, −b/3a is an exact rational and the printed root is its rounding; otherwise
    // the same −b/3a is Newton-polished. (x − 1)³ gives A = B = 0 and root 1.
    if (exactInput) {
        const Rational exactRoot = -(*exactInput)[1] / (3 * (*exactInput)[0]);
        root = exact::nearestDouble(exactRoot);
        line = exactLine({{u"x1=x2=x3", textOf(exactRoot)}});
    } else {
        root = polishedRoot(k, ((-k.b) / 3) / k.a);
    }
    out << u"x1=x2=x3=" << u"-b/(3a)" << u"=" << Single{cleaned(root)} << kCrLf;
    return line;
}

// y1 and y2 of case ②, each Ab + 3a(−B ∓ √△)/2.
std::optional<std::array<double, 2>> auxiliaryValues(const CubicCoefficients& k, const Exact& exactInput, const Discriminants& disc)
{
    std::array<double, 2> y{};
    if (exactInput) {
        const ExactDiscriminants exactDisc = exactDiscriminantsOf(*exactInput);
        // Only the △ > 0 case reaches this, where △ has a real square root. base is Ab − (3/2)aB
        // and spread is (3/2)a√△, so y1 = base − spread and y2 = base + spread.
        const Surd rootDelta = *Surd::squareRootOf(exactDisc.delta);
        const Rational a = (*exactInput)[0];
        const Surd base(Rational(exactDisc.A * (*exactInput)[1] - Rational(3, 2) * a * exactDisc.B));
        const Surd spread = Surd(Rational(Rational(3, 2) * a)) * rootDelta;
        y = {(base - spread).nearestDouble(), (base + spread).nearestDouble()};
    } else {
        y = {disc.A * k.b + (1.5 * k.a) * (-disc.B - std::sqrt(disc.delta)),
             disc.A * k.b + (1.5 * k.a) * (-disc.B + std::sqrt(disc.delta))};
    }
    // The exact values are also rounded to single precision, so both paths print and use the same
    // kind of y1 and y2.
    const std::optional<double> y1 = toSingle(y[0]);
    const std::optional<double> y2 = toSingle(y[1]);
    if (!y1 || !y2) {
        return std::nullopt;
    }
    return std::array<double, 2>{*y1, *y2};
}

// Returns nothing when y1 or y2 does not fit single precision.
std::optional<QString> writeOneRealRoot(SolutionText& out, const CubicCoefficients& k, const Exact& exactInput, const Discriminants& disc)
{
    out << u"∵△>0" << kCrLf;
    out << u"∴根据盛金公式②，方程有一个实根和一对共轭虚根" << kCrLf;
    const std::optional<std::array<double, 2>> y = auxiliaryValues(k, exactInput, disc);
    if (!y) {
        return std::nullopt;
    }
    out << u"令y1，y2分别为Ab+3a(-B±√△)/2" << u"-b/(3a) ，则：" << kCrLf;
    out << u"y1=" << Single{(*y)[0]};
    out << kCrLf;
    out << u"y2=" << Single{(*y)[1]};
    out << kCrLf;

    const double r1 = realCubeRoot((*y)[0]);
    const double r2 = realCubeRoot((*y)[1]);
    // The formula's x1 is only an estimate; Newton steps refine it against the polynomial itself.
    double x1 = polishedRoot(k, ((-k.b - r2) - r1) / (3 * k.a));
    // y1 < y2 when a > 0, so the formulas' imaginary part of x2, √3(y1^(1/3) − y2^(1/3))/6a,
    // has the sign opposite to a's; its size comes from the quadratic factor.
    const bool imaginaryNegative = k.a > 0.0;
    // For x³ − 1, x1 = 1 and q = −d/1 = 1. p = b + a·r = 1 wins the tie of error bounds (both 1),
    // spread = 4 − 1 = 3, and the pair is −0.5 ± 0.866i. Since a > 0, x2's printed imaginary part
    // is −0.866.
    ComplexPair pair = deflatedComplexPair(k, x1);
    QString line;
    if (exactInput) {
        const exact::Polynomial polynomial = polynomialOf(exactInput);
        // Exact forms come only from a rational root found near x1: that root is divided out, and
        // the quadratic factor's two roots become x2 and x3.
        if (const std::optional<Rational> root = exact::rationalRootNear(polynomial, x1)) {
            const exact::Polynomial factor = exact::withoutRoot(polynomial, *root);
            exact::QuadraticRoots others = exact::quadraticRoots(factor[0], factor[1], factor[2]);
            // Swapped so that the exact x2 carries the same imaginary sign as the printed x2.
            if ((others.x1.im.sign() < 0) != imaginaryNegative) {
                std::swap(others.x1, others.x2);
            }
            x1 = exact::nearestDouble(*root);
            // The exact root and pair then replace the polished values, with im kept non-negative,
            // as in deflatedComplexPair's result.
            pair = {others.x1.re.nearestDouble(), std::fabs(others.x1.im.nearestDouble())};
            line = exactLine({{u"x1", textOf(*root)}, {u"x2", textOf(others.x1)}, {u"x3", textOf(others.x2)}});
        } else {
            line = exactLineSaying(kNoSimpleForm);
        }
    }
    const double realPart = cleaned(pair.re);
    const double imaginaryPart = cleaned(imaginaryNegative ? -pair.im : pair.im);
    out << u"x1=[-b-y1^(1/3)-y2^(1/3)]/3a" << u"=" << Single{cleaned(x1)};
    out << kCrLf;
    out << u"x2，x3=[-2b+y1^(1/3)+y2^(1/3)]/6a ± √3 ·[y1^(1/3)+y2^(1/3)}i/6a";
    out << kCrLf;
    out << u"x2=" << Single{realPart} << u"+(" << Single{imaginaryPart} << u")i" << kCrLf;
    out << u"x3=" << Single{realPart} << u"-(" << Single{imaginaryPart} << u")i" << kCrLf;
    out << kCrLf;
    return line;
}

QString writeDoubleRoot(SolutionText& out, const CubicCoefficients& k, const Exact& exactInput, const Discriminants& disc)
{
    // For x³ − 4x² + 5x − 2 = (x − 1)²(x − 2): A = 1 and B = −2, so x1 = 4 − 2 = 2 and x2 = x3 =
    // 2/2 = 1.
    double x1 = 0.0;
    double x2 = 0.0;
    QString line;
    if (exactInput) {
        // With △ = 0 and A ≠ 0 both roots are rational.
        const ExactDiscriminants exactDisc = exactDiscriminantsOf(*exactInput);
        const Rational single = -(*exactInput)[1] / (*exactInput)[0] + exactDisc.B / exactDisc.A;
        const Rational twice = -exactDisc.B / (2 * exactDisc.A);
        x1 = exact::nearestDouble(single);
        x2 = exact::nearestDouble(twice);
        line = exactLine({{u"x1", textOf(single)}, {u"x2=x3", textOf(twice)}});
    } else {
        x1 = polishedRoot(k, ((-k.b) / k.a) + (disc.B / disc.A));
        x2 = polishedRoot(k, ((-disc.B) / 2) / disc.A);
    }
    out << u"∵△=0" << kCrLf;
    out << u"∴根据盛金公式③，方程有三个实根，其中有一对重根";
    out << kCrLf;
    out << u"x1=-b/a+B/A" << u"=" << Single{cleaned(x1)};
    out << kCrLf;
    out << u"x2=x3=-B/2A" << u"=" << Single{cleaned(x2)};
    out << kCrLf;
    return line;
}

// arccos T in [0, π] through arctan. △ < 0 keeps |T| below 1 in exact
// arithmetic, so a T that rounding pushes past ±1 is taken as ±1.
double thetaOf(double t)
{
    // T = 0 would divide by zero in atan's argument, so θ is taken as half of kShortPi directly.
    if (t == 0.0) {
        return kShortPi / 2;
    }
    const double theta = std::atan(std::sqrt(1 - t * t) / t);
    // For negative T, atan is negative, and adding kShortPi moves θ into the upper half of its
    // range.
    return t < 0.0 ? theta + kShortPi : theta;
}

// T = (2Ab − 3aB) / (2A^1.5); nothing when A^1.5 leaves the double range
// (T would silently become 0).
std::optional<double> tOf(const CubicCoefficients& k, const Exact& exactInput, const Discriminants& disc)
{
    double rawT = 0.0;
    if (exactInput) {
        // (2Ab − 3aB)·√A / (2A²): exact, whatever the size of A.
        const ExactDiscriminants exactDisc = exactDiscriminantsOf(*exactInput);
        Surd t = Surd(Rational(2 * exactDisc.A * (*exactInput)[1] - 3 * (*exactInput)[0] * exactDisc.B)) *
                 *Surd::squareRootOf(exactDisc.A);
        t /= Rational(2 * exactDisc.A * exactDisc.A);
        rawT = t.nearestDouble();
    } else {
        const double aToOneAndHalf = std::pow(disc.A, 1.5);
        if (!std::isfinite(aToOneAndHalf)) {
            return std::nullopt;
        }
        rawT = (((2 * disc.A) * k.b - (3 * k.a) * disc.B) / 2) / aToOneAndHalf;
    }
    // A finite T is clamped into [−1, 1]; a NaN or infinite T passes through unchanged.
    return std::isfinite(rawT) ? std::clamp(rawT, -1.0, 1.0) : rawT;
}

// A rational root among the three makes all three exact: the other two are
// the roots of the quadratic factor. Each exact root takes the place of the
// estimate it stands for (both in ascending order).
QString exactThreeRoots(const Exact& exactInput, std::array<double, 3>& roots)
{
    const exact::Polynomial polynomial = polynomialOf(exactInput);
    // Estimates are tried in order, and the first rational root found near one of them settles all
    // three. The quadratic's roots are real in this case, so only their real parts are kept.
    for (const double estimate : roots) {
        const std::optional<Rational> root = exact::rationalRootNear(polynomial, estimate);
        if (!root) {
            continue;
        }
        const exact::Polynomial factor = exact::withoutRoot(polynomial, *root);
        const exact::QuadraticRoots others = exact::quadraticRoots(factor[0], factor[1], factor[2]);
        std::array<Surd, 3> exactRoots{Surd(*root), others.x1.re, others.x2.re};
        // Exact roots are sorted by the sign of their differences and estimate places by value,
        // then the k-th smallest exact root goes to the place of the k-th smallest estimate.
        // Estimates {1, 3, 2} give places {0, 2, 1}, so the exact roots 1, 2, 3 land as x1 = 1, x3
        // = 2 and x2 = 3.
        std::sort(exactRoots.begin(), exactRoots.end(),
                  [](const Surd& l, const Surd& r) { return (l - r).sign() < 0; });
        std::array<std::size_t, 3> places{0, 1, 2};
        std::sort(places.begin(), places.end(), [&roots](std::size_t l, std::size_t r) { return roots[l] < roots[r]; });
        std::array<Surd, 3> inPlace;
        for (std::size_t i = 0; i < 3; ++i) {
            inPlace[places[i]] = exactRoots[i];
            roots[places[i]] = exactRoots[i].nearestDouble();
        }
        return exactLine({{u"x1", textOf(inPlace[0])}, {u"x2", textOf(inPlace[1])}, {u"x3", textOf(inPlace[2])}});
    }
    return exactLineSaying(kNoSimpleForm);
}

// Returns nothing when T cannot be computed.
std::optional<QString> writeThreeRealRoots(SolutionText& out, const CubicCoefficients& k, const Exact& exactInput, const Discriminants& disc)
{
    out << u"∵△<0" << kCrLf;
    out << u"∴根据盛金公式④，方程有三个不相等的实根" << kCrLf;
    out << u"令θ=arccosT，T=(2Ab-3aB)/[2(A^1.5)]" << kCrLf;
    const std::optional<double> t = tOf(k, exactInput, disc);
    if (!t) {
        return std::nullopt;
    }
    out << u"T=" << *t << kCrLf;
    out << u"θ=" << u"arccos" << *t;
    out << kCrLf;

    const double theta = thetaOf(*t);
    const double s = std::sqrt(disc.A);
    const double u = std::cos(theta / 3);
    const double w = std::sin(theta / 3);
    // For x³ − 6x² + 11x − 6: A = 3, B = −12, T = 0 and θ = π/2, so the estimates are (6 − 3)/3 =
    // 1, (6 + 3)/3 = 3 and 6/3 = 2. Polishing keeps each in its slot, so x2 prints 3 and x3 prints
    // 2.
    std::array<double, 3> roots = polishedThreeRoots(
        k, {((-k.b - (s + s) * u) / 3) / k.a, ((-k.b + s * (w * std::sqrt(3.0) + u)) / 3) / k.a,
            ((-k.b + s * (u - w * std::sqrt(3.0))) / 3) / k.a});
    // With exact input, exactThreeRoots may overwrite the polished roots with exact roundings
    // before they are printed.
    const QString line = exactInput ? exactThreeRoots(exactInput, roots) : QString();
    out << u"x1=[-b-2√A*cos(θ/3)]/3a=" << Single{cleaned(roots[0])};
    out << kCrLf;
    out << u"x2，x3={-b+√A*[cos(θ/3)±√3*sin(θ/3)]}/3a" << kCrLf;
    out << u"x2=" << Single{cleaned(roots[1])};
    out << kCrLf;
    out << u"x3=" << Single{cleaned(roots[2])};
    out << kCrLf;
    return line;
}

// The case's lines; nothing when a value leaves the range it is printed in.
std::optional<QString> writeCase(SolutionText& out, const CubicCoefficients& k, const Exact& exactInput, const Discriminants& disc)
{
    // This is tested before △ because A = B = 0 also gives △ = 0, and the double-root formulas
    // divide by A.
    if (disc.signA == 0 && disc.signB == 0) {
        return writeTripleRoot(out, k, exactInput);
    }
    if (disc.signDelta > 0) {
        return writeOneRealRoot(out, k, exactInput, disc);
    }
    if (disc.signDelta == 0) {
        return writeDoubleRoot(out, k, exactInput, disc);
    }
    return writeThreeRealRoots(out, k, exactInput, disc);
}

}  // namespace

Solution solveCubic(int problemNo, const CubicCoefficients& k, const Exact& exactInput, ExactLine line)
{
    SolutionText out;
    out.header(problemNo);
    // Tested on the double a even when exact coefficients are given.
    if (k.a == 0.0) {
        out << u"该方程为二次或以下的方程。" << kCrLf << u"请在相应方程输入系数求根。" << kCrLf;
        return finish(out);
    }

    const Discriminants disc = discriminantsOf(k, exactInput);
    writeDiscriminants(out, k, disc);
    const std::optional<QString> exactForms = writeCase(out, k, exactInput, disc);
    if (!exactForms) {
        // The overflow result carries empty text, so none of the lines already written are shown.
        return {QString(), SolutionError::Overflow};
    }
    if (line == ExactLine::On) {
        // Without exact coefficients, kNotExactLine takes the place of the exact line.
        out << (exactInput ? QStringView(*exactForms) : kNotExactLine);
    }
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
