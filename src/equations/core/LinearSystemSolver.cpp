/*
 * Solves 2×2 and 3×3 systems by Cramer's rule. cramerOf gets D and the numerators either from
 * rationals, through cramerExactly, which also builds the 精确值 line and rounds each value to double
 * once, or directly in doubles. Each solve function draws the determinants, then prints either the
 * quotients or the singular-case verdict, and appends the exact line when asked. The drawn cells
 * are always the input doubles, while the value beside each drawing comes from the Cramer result.
 */
#include "LinearSystemSolver.h"

#include "exact/ExactText.h"

#include <array>
#include <vector>

namespace molan::equations {
namespace {

using exact::Rational;

// D and the numerators Dx, Dy (, Dz) as printed, the quotients, and whether
// D is 0: exact when the coefficients were.
template <std::size_t N>
struct Cramer {
    double d = 0.0;
    std::array<double, N> numerators{};
    std::array<double, N> quotients{};
    // Decided by an exact comparison with zero, so a D that cancels only to a tiny nonzero double
    // counts as nonsingular.
    bool singular = false;
    // Together with singular, this tells the 2×2 solver whether a system has no solution or
    // infinitely many.
    bool numeratorsAllZero = false;
    // Empty unless the exact path ran with a nonzero D.
    QString exactLine;
};

template <std::size_t N>
Cramer<N> cramerInDoubles(double d, const std::array<double, N>& numerators)
{
    Cramer<N> cramer;
    cramer.d = d;
    cramer.numerators = numerators;
    cramer.singular = d == 0.0;
    cramer.numeratorsAllZero = true;
    for (std::size_t i = 0; i < N; ++i) {
        // With d equal to 0 these become infinities or NaN, but they are printed only when D is
        // nonzero.
        cramer.quotients[i] = numerators[i] / d;
        cramer.numeratorsAllZero = cramer.numeratorsAllZero && numerators[i] == 0.0;
    }
    return cramer;
}

// Names the unknowns both in the printed quotient lines and in the exact forms.
constexpr std::array<QStringView, 3> kUnknowns{u"x", u"y", u"z"};

template <std::size_t N>
Cramer<N> cramerExactly(const Rational& d, const std::array<Rational, N>& numerators)
{
    Cramer<N> cramer;
    cramer.d = exact::nearestDouble(d);
    // The case is decided on the rational value, so 0.1x + 0.2y = 0.3, 0.3x + 0.6y = 0.9 is
    // singular even though its doubles might not cancel.
    cramer.singular = sgn(d) == 0;
    cramer.numeratorsAllZero = true;
    std::vector<NamedForm> forms;
    for (std::size_t i = 0; i < N; ++i) {
        cramer.numerators[i] = exact::nearestDouble(numerators[i]);
        cramer.numeratorsAllZero = cramer.numeratorsAllZero && sgn(numerators[i]) == 0;
        // The rational quotient is formed only for a nonzero D. In the singular case the quotients
        // stay 0 and no exact line is built.
        if (!cramer.singular) {
            const Rational quotient = numerators[i] / d;
            cramer.quotients[i] = exact::nearestDouble(quotient);
            forms.emplace_back(kUnknowns[i], exact::surdText(quotient, exact::Notation::Textbook));
        }
    }
    if (!cramer.singular) {
        cramer.exactLine = exactLine(forms);
    }
    return cramer;
}

Rational determinant3(const Rational& a1, const Rational& b1, const Rational& c1, const Rational& a2,
                      const Rational& b2, const Rational& c2, const Rational& a3, const Rational& b3,
                      const Rational& c3)
{
    // First-row cofactor expansion. Rational arithmetic is exact, so the order of the terms cannot
    // change the result.
    return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

Cramer<2> cramerOf(const TwoEquations& s, const ExactCoefficients<6>& exactInput)
{
    if (exactInput) {
        const auto& [a1, b1, c1, a2, b2, c2] = *exactInput;
        // D = a1b2 − b1a2, Dx = c1b2 − b1c2, Dy = a1c2 − c1a2. For x + 2y = 3, 4x + 5y = 6 this
        // gives D = 5 − 8 = −3, Dx = 15 − 12 = 3, Dy = 6 − 12 = −6.
        return cramerExactly<2>(a1 * b2 - b1 * a2, {Rational(c1 * b2 - b1 * c2), Rational(a1 * c2 - c1 * a2)});
    }
    return cramerInDoubles<2>(s.a1 * s.b2 - s.b1 * s.a2, {s.c1 * s.b2 - s.b1 * s.c2, s.a1 * s.c2 - s.c1 * s.a2});
}

Cramer<3> cramerOf(const ThreeEquations& s, const ExactCoefficients<12>& exactInput)
{
    if (exactInput) {
        const auto& [a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3] = *exactInput;
        return cramerExactly<3>(determinant3(a1, b1, c1, a2, b2, c2, a3, b3, c3),
                                {determinant3(d1, b1, c1, d2, b2, c2, d3, b3, c3),
                                 determinant3(a1, d1, c1, a2, d2, c2, a3, d3, c3),
                                 determinant3(a1, b1, d1, a2, b2, d2, a3, b3, d3)});
    }
    // The six-term diagonal expansions, each evaluated left to right as written.
    const double d = s.a1 * s.b2 * s.c3 + s.a2 * s.b3 * s.c1 + s.a3 * s.b1 * s.c2 - s.c1 * s.b2 * s.a3 -
                     s.a1 * s.c2 * s.b3 - s.b1 * s.a2 * s.c3;
    // Each numerator uses the same expansion with the d column in place of the unknown's column.
    const double dx = s.d1 * s.b2 * s.c3 + s.d2 * s.b3 * s.c1 + s.d3 * s.b1 * s.c2 - s.c1 * s.b2 * s.d3 -
                      s.c2 * s.b3 * s.d1 - s.b1 * s.d2 * s.c3;
    const double dy = s.a1 * s.d2 * s.c3 + s.d1 * s.c2 * s.a3 + s.a2 * s.d3 * s.c1 - s.c1 * s.d2 * s.a3 -
                      s.c2 * s.d3 * s.a1 - s.d1 * s.a2 * s.c3;
    const double dz = s.a1 * s.b2 * s.d3 + s.b1 * s.d2 * s.a3 + s.a2 * s.b3 * s.d1 - s.d1 * s.b2 * s.a3 -
                      s.d2 * s.b3 * s.a1 - s.b1 * s.a2 * s.d3;
    return cramerInDoubles<3>(d, {dx, dy, dz});
}

template <std::size_t N>
void writeQuotients(SolutionText& out, const Cramer<N>& cramer)
{
    for (std::size_t i = 0; i < N; ++i) {
        // One line per unknown, as numerator/D=quotient. The example system prints x=3/-3=-1 and
        // y=-6/-3=2.
        out << kUnknowns[i] << u"=" << cramer.numerators[i] << u"/" << cramer.d << u"=" << cramer.quotients[i];
        out << kCrLf;
    }
}

// Only a system with one solution has an exact form to add.
template <std::size_t N>
void writeExactLine(SolutionText& out, bool exactInput, const Cramer<N>& cramer, ExactLine asked)
{
    // Off prints nothing. Inexact input prints the notice even for a singular system. Exact input
    // with D = 0 prints nothing, since there is no unique solution.
    if (asked == ExactLine::Off) {
        return;
    }
    if (!exactInput) {
        out << kNotExactLine;
    } else if (!cramer.singular) {
        out << cramer.exactLine;
    }
}

constexpr QStringView kBar = u"┃";
constexpr QStringView kGap = u"  ";

// First and last line of a drawn 2×2 determinant: one row between bars.
void writeRow2(SolutionText& out, QStringView indent, double left, double right)
{
    // Left cell, two spaces, right cell, all between bars.
    out << indent << kBar << left << kGap << right << kBar;
}

void writeDrawn2(SolutionText& out, QStringView name, QStringView indent, const double (&rows)[2][2], double value)
{
    writeRow2(out, indent, rows[0][0], rows[0][1]);
    out << kCrLf;
    // The indents passed in are as wide as the names ("  " for "D=", "   " for "Dx="), so the bars
    // of the first and last lines start in the same column as the middle line's bars.
    out << name << u"┃    ┃=" << value;
    out << kCrLf;
    writeRow2(out, indent, rows[1][0], rows[1][1]);
    out << kCrLf;
}

void writeRow3(SolutionText& out, const double (&row)[3])
{
    out << kBar << row[0] << kGap << row[1] << kGap << row[2] << kBar;
}

// A 3×3 determinant drawn as three lines; its name and value go on the middle one.
void writeDrawn3(SolutionText& out, QStringView name, QStringView indent, const double (&rows)[3][3], double value)
{
    // Same alignment as in the 2×2 drawing: the indent is as wide as the name on the middle line.
    out << indent;
    writeRow3(out, rows[0]);
    out << kCrLf;
    out << name;
    writeRow3(out, rows[1]);
    out << u"=" << value;
    out << kCrLf;
    out << indent;
    writeRow3(out, rows[2]);
    out << kCrLf;
}

}  // namespace

Solution solveTwoEquations(int problemNo, const TwoEquations& s, const ExactCoefficients<6>& exactInput, ExactLine line)
{
    // Computed before any output, so every drawn value and quotient comes from a single
    // evaluation.
    const Cramer<2> cramer = cramerOf(s, exactInput);

    SolutionText out;
    out.header(problemNo) << u"建立行列式：" << kCrLf;
    writeDrawn2(out, u"D=", u"  ", {{s.a1, s.b1}, {s.a2, s.b2}}, cramer.d);
    out << kCrLf;
    writeDrawn2(out, u"Dx=", u"   ", {{s.c1, s.b1}, {s.c2, s.b2}}, cramer.numerators[0]);
    out << kCrLf;
    writeDrawn2(out, u"Dy=", u"   ", {{s.a1, s.c1}, {s.a2, s.c2}}, cramer.numerators[1]);
    out << kCrLf;

    if (!cramer.singular) {
        writeQuotients(out, cramer);
    } else if (!cramer.numeratorsAllZero) {
        out << u"此方程组无解" << kCrLf;
    } else {
        out << u"此方程组有无穷多组解" << kCrLf;
    }
    writeExactLine(out, exactInput.has_value(), cramer, line);
    out.endMarker();
    return finish(out);
}

Solution solveThreeEquations(int problemNo, const ThreeEquations& s, const ExactCoefficients<12>& exactInput,
                             ExactLine line)
{
    const Cramer<3> cramer = cramerOf(s, exactInput);

    SolutionText out;
    out.header(problemNo) << u"建立行列式：" << kCrLf;
    writeDrawn3(out, u"D=", u"  ", {{s.a1, s.b1, s.c1}, {s.a2, s.b2, s.c2}, {s.a3, s.b3, s.c3}}, cramer.d);
    out << kCrLf;
    writeDrawn3(out, u"Dx=", u"   ", {{s.d1, s.b1, s.c1}, {s.d2, s.b2, s.c2}, {s.d3, s.b3, s.c3}},
                cramer.numerators[0]);
    out << kCrLf;
    writeDrawn3(out, u"Dy=", u"   ", {{s.a1, s.d1, s.c1}, {s.a2, s.d2, s.c2}, {s.a3, s.d3, s.c3}},
                cramer.numerators[1]);
    out << kCrLf;
    writeDrawn3(out, u"Dz=", u"   ", {{s.a1, s.b1, s.d1}, {s.a2, s.b2, s.d2}, {s.a3, s.b3, s.d3}},
                cramer.numerators[2]);

    if (!cramer.singular) {
        writeQuotients(out, cramer);
    } else {
        out << u"∵D=0" << kCrLf;
        out << u"∴方程组无解或有无穷多解" << kCrLf;
    }
    writeExactLine(out, exactInput.has_value(), cramer, line);
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
