/*
 * Collects the input errors for one curve family in the order the checks run. Checks holds a
 * reference to the box texts and a growing error list. checkPlotInputs runs the shared domain
 * checks for every family except the circle, the point and the vertical line, then the family's
 * own checks, and moves the list out. Checks joined by || form a chain that stops at its first
 * failure, while separate statements each run, so one press can report several errors.
 */
#include "PlotChecks.h"

#include "base/BoxNumber.h"
#include "base/NumberText.h"

namespace molan::grapher {
namespace {

using enum PlotInputError;

// A fraction reads as its value; other texts by their leading number.
double value(const QString& text) { return readBoxNumberOrLeading(text); }

// Must not outlive the BoxTexts it refers to; checkPlotInputs keeps it local.
class Checks {
public:
    explicit Checks(const BoxTexts& boxes) : boxes_(boxes) {}

    // Adds the error when the condition holds; returns whether it did, so a
    // chain goes on only while its members pass.
    bool fail(bool condition, PlotInputError error)
    {
        if (condition) {
            errors_.push_back(error);
        }
        return condition;
    }

    void domain()
    {
        // This is one chain: with x_min empty, x_max and the order go unchecked.
        fail(boxes_.x_min.isEmpty(), XMinEmpty) || fail(boxes_.x_max.isEmpty(), XMaxEmpty) ||
            fail(value(boxes_.x_min) > value(boxes_.x_max), XMinAboveXMax);
    }

    void linear()
    {
        // These are two separate checks, so both empty boxes get reported.
        fail(boxes_.a_num.isEmpty(), AEmpty);
        fail(boxes_.b_num.isEmpty(), BEmpty);
    }

    void quadratic()
    {
        linear();
        fail(boxes_.c_num.isEmpty(), CEmpty);
        // Independent of the emptiness checks above, so it adds to whatever they found.
        fail(value(boxes_.a_num) == 0.0, AZero);
    }

    void circle() { fail(boxes_.c_num.isEmpty(), RadiusEmpty) || fail(value(boxes_.c_num) <= 0.0, RadiusNotPositive); }

    void reciprocalSum() { fail(value(boxes_.a_num) == 0.0, AZero); }

    void ellipse()
    {
        const double a = value(boxes_.a_num);
        const double b = value(boxes_.b_num);
        const double xMin = value(boxes_.x_min);
        const double xMax = value(boxes_.x_max);
        // The first failure ends this chain. Comparing floors lets x_min 2.7 against x_max 2.3
        // pass. With a = 2, an x_max of 3 exceeds a and fails.
        fail(boxes_.x_min.isEmpty(), XMinEmpty) || fail(boxes_.a_num.isEmpty(), AEmpty) ||
            fail(boxes_.b_num.isEmpty(), BEmpty) || fail(a <= 0.0, EllipseANotPositive) ||
            fail(b <= 0.0, EllipseBNotPositive) || fail(boxes_.x_max.isEmpty(), XMaxEmpty) ||
            fail(floorToInteger(xMin) > floorToInteger(xMax), XMinAboveXMax) ||
            fail(xMax - a > 0.0 || xMin + a < 0.0, EllipseDomainBeyondA);
        // A second chain that runs whatever the first found: with the other boxes filled, a = 0
        // adds both EllipseANotPositive and EllipseAZero.
        fail(a == 0.0, EllipseAZero) || fail(b == 0.0, EllipseBZero);
    }

    void hyperbolaAxisY()
    {
        // These are exact text comparisons, and the b check is reached only when both axes read
        // positive.
        fail(boxes_.a_num == kOneBlank, HyperbolaABlank) ||
            fail(value(boxes_.b_num) <= 0.0 || value(boxes_.a_num) <= 0.0, HyperbolaAxesNotPositive) ||
            fail(boxes_.b_num == kOneBlank, HyperbolaBBlank);
    }

    void parabolaRight()
    {
        fail(value(boxes_.a_num) <= 0.0, ParabolaANotPositive) ||
            fail(value(boxes_.x_max) < 0.0, ParabolaRightXMaxNegative);
    }

    void parabolaLeft() { fail(value(boxes_.x_max) > 0.0, ParabolaLeftXMaxPositive); }

    // Compares texts, not values, so "2" against "2.0" fails.
    void verticalLine() { fail(boxes_.x_min != boxes_.x_max, VerticalLineEndsDiffer); }

    // Moves the list out, so call it once, at the end.
    std::vector<PlotInputError> take() { return std::move(errors_); }

private:
    const BoxTexts& boxes_;
    std::vector<PlotInputError> errors_;
};

bool checksDomain(CurveFamily family)
{
    return family != CurveFamily::Circle && family != CurveFamily::Point && family != CurveFamily::VerticalLine;
}

}  // namespace

std::vector<PlotInputError> checkPlotInputs(CurveFamily family, const BoxTexts& boxes)
{
    Checks checks(boxes);
    if (checksDomain(family)) {
        checks.domain();
    }
    switch (family) {
    case CurveFamily::Linear:
        checks.linear();
        break;
    case CurveFamily::Quadratic:
        checks.quadratic();
        break;
    case CurveFamily::Circle:
        checks.circle();
        break;
    case CurveFamily::ReciprocalSum:
        checks.reciprocalSum();
        break;
    case CurveFamily::Ellipse:
        checks.ellipse();
        break;
    case CurveFamily::HyperbolaAxisY:
        checks.hyperbolaAxisY();
        break;
    case CurveFamily::ParabolaRight:
        checks.parabolaRight();
        break;
    case CurveFamily::ParabolaLeft:
        checks.parabolaLeft();
        break;
    case CurveFamily::VerticalLine:
        checks.verticalLine();
        break;
    // Every family reaching here except the point has already had the domain checks.
    default:
        // The equal-scale entry, sine, cosine, the point and the x-axis
        // hyperbola have no checks of their own.
        break;
    }
    return checks.take();
}

}  // namespace molan::grapher
