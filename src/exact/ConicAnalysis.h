#pragma once
// A·x² + B·xy + C·y² + D·x + E·y + F = 0 with exact coefficients: its kind,
// decided in rationals, and its elements in exact form.
//
//   x² + y² − 2x + 4y − 4 = 0  -> 圆：圆心 (1, −2)，半径 r = 3
//   x²/4 + y²/3 = 1            -> 椭圆：a = 2，b = √3，c = 1，e = 1/2，焦点 (−1, 0)、(1, 0)，
//                                 顶点 (−2, 0)、(2, 0)、(0, −√3)、(0, √3)
//   xy = 1                     -> 双曲线：a = √2，b = √2，c = 2，e = √2，焦点 (−√2, −√2)、(√2, √2)，
//                                 顶点 (−1, −1)、(1, 1)，渐近线 x = 0、y = 0
//   y² = 4x                    -> 抛物线：p = 2，焦点 (1, 0)，准线 x = −1，顶点 (0, 0)
//   x² − y² = 0                -> 两条相交直线：y = −x、y = x
//
// The line reads:
// - An ellipse lists all four vertices, the ends of the major axis first.
//   An ellipse or hyperbola whose centre is not the origin starts with
//   中心 (h, k).
// - A degenerate conic gives its lines, or its point, after the colon:
//   一个点：(1, −1); 无图像 stands alone.
// - Points are (x, y); two of a kind go along the axis, from −x to +x (from
//   −y to +y on a vertical axis).
// - A line is y = mx + b, or x = c when vertical; m other than a whole number
//   is bracketed: y = (√5/2)x − 1. A hyperbola whose axes are parallel to
//   x and y gives its asymptotes as one equation, y − k = ±m(x − h); other
//   asymptotes and the lines of a degenerate conic are listed one by one,
//   the vertical first, then by slope, parallel ones from the lowest.
// - A value that is not a sum of square roots of rationals, or whose exact
//   form is too long, is written to 10 significant digits after ≈:
//   "c ≈ 1.495348781", "(≈0.8506508084, ≈−1.37638192)". That happens when
//   √((A − C)² + B²) is irrational: c is then a fourth root, and the axes
//   turn by angles whose cosines are nested radicals that rarely denest.
//   Lines are always exact.
// - When a value does not fit a double either, the line names the kind only.

#include "Surd.h"

#include <QString>

#include <optional>
#include <vector>

namespace molan::exact {

// xx·x² + xy·xy + yy·y² + x·x + y·y + constant = 0
struct ConicEquation {
    Rational xx;
    Rational xy;
    Rational yy;
    Rational x;
    Rational y;
    Rational constant;
};

enum class ConicKind {
    Circle,
    Ellipse,
    Hyperbola,
    Parabola,
    CrossingLines,
    ParallelLines,
    OneLine,
    OnePoint,
    NoGraph,
};

// The exact value when it is a surd, and always the nearest double (±inf
// only past the double range).
struct ConicNumber {
    std::optional<Surd> exact;
    double approximate = 0;
};

struct ConicPoint {
    QString name;  // 中心, 焦点 or 顶点
    ConicNumber x;
    ConicNumber y;
};

// a·x + b·y = c with b = 1, or b = 0 and a = 1.
struct ConicLine {
    QString name;  // 渐近线, 准线 or 直线
    Surd a;
    Surd b;
    Surd c;
};

struct ConicMeasure {
    QString name;  // a, b, c, e; r for a circle; p for a parabola
    ConicNumber value;
};

struct ConicAnalysis {
    ConicKind kind = ConicKind::NoGraph;
    QString text;
    std::vector<ConicMeasure> measures;
    // The centre, then the foci, then the vertices, as in the line; a point
    // with a coordinate past the double range is left out.
    std::vector<ConicPoint> keyPoints;
    // The asymptotes, the directrix, or the lines a degenerate conic is.
    std::vector<ConicLine> lines;
};

// Nothing when xx, xy and yy are all 0.
std::optional<ConicAnalysis> analyseConic(const ConicEquation& equation);

// "(1, −2)", "(1−√3, −2)", "(≈0.7861513778, ≈−1.27201965)" as in the line.
QString conicPointText(const ConicPoint& point);

}  // namespace molan::exact
