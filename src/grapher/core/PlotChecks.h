#pragma once
// The checks 作图 makes before it plots (after its equal-scale setup), in the
// order it makes them. Each failing check adds one error; several may fail
// in one press, and any failure means nothing is plotted. The window turns
// each error into its message box.
//
//   checkPlotInputs(Linear, {"", "5", "", "", ""}) -> {XMinEmpty, AEmpty, BEmpty}
//   checkPlotInputs(Circle, {"", "", "0", "0", "-2"}) -> {RadiusNotPositive}

#include "Catalogue.h"

#include <QString>

#include <vector>

namespace molan::grapher {

// The texts of the five input boxes, named after them.
struct BoxTexts {
    QString x_min;
    QString x_max;
    QString a_num;
    QString b_num;
    QString c_num;
};

// One error per distinct message; the same text under another title is
// another error.
enum class PlotInputError {
    XMinEmpty,                  // any family with a domain
    XMaxEmpty,
    XMinAboveXMax,
    AEmpty,                     // linear, quadratic, ellipse
    BEmpty,
    CEmpty,                     // quadratic
    AZero,                      // quadratic, reciprocal sum
    RadiusEmpty,                // circle
    RadiusNotPositive,
    EllipseANotPositive,        // ellipse, first chain
    EllipseBNotPositive,
    EllipseDomainBeyondA,
    EllipseAZero,               // ellipse, second chain
    EllipseBZero,
    HyperbolaABlank,            // y-axis hyperbola
    HyperbolaAxesNotPositive,
    HyperbolaBBlank,
    ParabolaANotPositive,       // right-opening parabola
    ParabolaRightXMaxNegative,
    ParabolaLeftXMaxPositive,   // left-opening parabola
    VerticalLineEndsDiffer,     // vertical line
};

// An empty box has no characters at all; a single blank is not empty and reads as 0.
std::vector<PlotInputError> checkPlotInputs(CurveFamily family, const BoxTexts& boxes);

}  // namespace molan::grapher
