#include "LinearSystemSolver.h"

namespace molan::equations {
namespace {

constexpr QStringView kBar = u"┃";
constexpr QStringView kGap = u"  ";

void writeQuotient(SolutionText& out, QStringView name, double numerator, double d)
{
    out << name << u"=" << numerator << u"/" << d << u"=" << numerator / d;
    out << kCrLf;
}

// First and last line of a drawn 2×2 determinant: one row between bars.
void writeRow2(SolutionText& out, QStringView indent, double left, double right)
{
    out << indent << kBar << left << kGap << right << kBar;
}

void writeDrawn2(SolutionText& out, QStringView name, QStringView indent, const double (&rows)[2][2], double value)
{
    writeRow2(out, indent, rows[0][0], rows[0][1]);
    out << kCrLf;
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

Solution solveTwoEquations(int problemNo, const TwoEquations& s)
{
    const double d = s.a1 * s.b2 - s.b1 * s.a2;
    const double dx = s.c1 * s.b2 - s.b1 * s.c2;
    const double dy = s.a1 * s.c2 - s.c1 * s.a2;

    SolutionText out;
    out.header(problemNo) << u"建立行列式：" << kCrLf;
    writeDrawn2(out, u"D=", u"  ", {{s.a1, s.b1}, {s.a2, s.b2}}, d);
    out << kCrLf;
    writeDrawn2(out, u"Dx=", u"   ", {{s.c1, s.b1}, {s.c2, s.b2}}, dx);
    out << kCrLf;
    writeDrawn2(out, u"Dy=", u"   ", {{s.a1, s.c1}, {s.a2, s.c2}}, dy);
    out << kCrLf;

    if (d != 0.0) {
        writeQuotient(out, u"x", dx, d);
        writeQuotient(out, u"y", dy, d);
    } else if (dx != 0.0 || dy != 0.0) {
        out << u"此方程组无解" << kCrLf;
    } else {
        out << u"此方程组有无穷多组解" << kCrLf;
    }
    out.endMarker();
    return finish(out);
}

Solution solveThreeEquations(int problemNo, const ThreeEquations& s)
{
    // The six-term diagonal expansions, each evaluated left to right as written.
    const double d = s.a1 * s.b2 * s.c3 + s.a2 * s.b3 * s.c1 + s.a3 * s.b1 * s.c2 - s.c1 * s.b2 * s.a3 -
                     s.a1 * s.c2 * s.b3 - s.b1 * s.a2 * s.c3;
    const double dx = s.d1 * s.b2 * s.c3 + s.d2 * s.b3 * s.c1 + s.d3 * s.b1 * s.c2 - s.c1 * s.b2 * s.d3 -
                      s.c2 * s.b3 * s.d1 - s.b1 * s.d2 * s.c3;
    const double dy = s.a1 * s.d2 * s.c3 + s.d1 * s.c2 * s.a3 + s.a2 * s.d3 * s.c1 - s.c1 * s.d2 * s.a3 -
                      s.c2 * s.d3 * s.a1 - s.d1 * s.a2 * s.c3;
    const double dz = s.a1 * s.b2 * s.d3 + s.b1 * s.d2 * s.a3 + s.a2 * s.b3 * s.d1 - s.d1 * s.b2 * s.a3 -
                      s.d2 * s.b3 * s.a1 - s.b1 * s.a2 * s.d3;

    SolutionText out;
    out.header(problemNo) << u"建立行列式：" << kCrLf;
    writeDrawn3(out, u"D=", u"  ", {{s.a1, s.b1, s.c1}, {s.a2, s.b2, s.c2}, {s.a3, s.b3, s.c3}}, d);
    out << kCrLf;
    writeDrawn3(out, u"Dx=", u"   ", {{s.d1, s.b1, s.c1}, {s.d2, s.b2, s.c2}, {s.d3, s.b3, s.c3}}, dx);
    out << kCrLf;
    writeDrawn3(out, u"Dy=", u"   ", {{s.a1, s.d1, s.c1}, {s.a2, s.d2, s.c2}, {s.a3, s.d3, s.c3}}, dy);
    out << kCrLf;
    writeDrawn3(out, u"Dz=", u"   ", {{s.a1, s.b1, s.d1}, {s.a2, s.b2, s.d2}, {s.a3, s.b3, s.d3}}, dz);

    if (d != 0.0) {
        writeQuotient(out, u"x", dx, d);
        writeQuotient(out, u"y", dy, d);
        writeQuotient(out, u"z", dz, d);
    } else {
        out << u"∵D=0" << kCrLf;
        out << u"∴方程组无解或有无穷多解" << kCrLf;
    }
    out.endMarker();
    return finish(out);
}

}  // namespace molan::equations
