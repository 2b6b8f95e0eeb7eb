/*
 * Finds the tangent lines of a function row, either at a typed x or through a typed point, and
 * returns the lines to draw with a text for each. RowFunction reads the row into a compiled f, a
 * compiled derivative where one can be written, and exact coefficients when the row has no
 * parameters and a one-term denominator. Where that polynomial and the typed numbers are exact,
 * tangents come from Surd arithmetic and print in exact form. Otherwise slopes come from the
 * derivative or from difference quotients, and contact points from a sign-change scan. A failure
 * is reported as a text instead of a line.
 */
#include "Tangents.h"

#include "ExactKeyPoints.h"
#include "KeyPointText.h"
#include "exact/ExactText.h"
#include "formula/Derivative.h"
#include "formula/Formula.h"
#include "formula/FormulaRow.h"
#include "formula/ValueText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace molan::explorer {
namespace {

using exact::Polynomial;
using exact::Rational;
using exact::Surd;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// This is the number of grid steps in signChanges.
constexpr int kSearchSteps = 4000;

// A number as the list shows it: its exact form when known, else 10 digits.
struct Shown {
    double value = 0.0;
    std::optional<Surd> exact;

    QString text() const
    {
        // An exact form that is too long falls back to the decimal value.
        if (exact) {
            const QString form = exact::surdText(*exact, exact::Notation::Textbook);
            if (!exact::isTooLong(form)) {
                return form;
            }
        }
        return formula::valueText(value);
    }
};

Shown shown(const TypedNumber& n)
{
    // The exact form is shown only for a number typed with a slash. Typed 0.5 shows as a decimal,
    // while 1/2 shows as a fraction.
    return {n.value, n.exact && n.fraction ? std::optional<Surd>(Surd(*n.exact)) : std::nullopt};
}

// A form with a sign inside it goes in brackets where it stands next to x or after a sign.
bool compound(const QString& text)
{
    // The search starts at index 1, so a leading minus alone is not a compound form: "−√2" is
    // plain, "1+√2" is compound.
    return text.indexOf(u'+', 1) > 0 || text.indexOf(u'−', 1) > 0;
}

QString lineText(const Shown& slope, const Shown& intercept)
{
    const QString m = slope.text();
    const QString b = intercept.text();
    QString line = QStringLiteral("y = ");
    // The checks compare printed text, so a slope that prints as 0 drops the x term entirely.
    if (m == u"0") {
        return line + b;
    }
    if (m == u"1") {
        line += u'x';
    } else if (m == u"−1") {
        line += QStringLiteral("−x");
    } else if (compound(m)) {
        line += u'(' + m + QStringLiteral(")x");
    } else {
        // 2√2·x, 1/2·x: a digit or a letter against x would misread as √(2x) or 1/(2x).
        const bool plain = std::all_of(m.begin(), m.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u'−'; });
        // Only a slope made of digits, a dot or a minus touches x directly: "−2" gives "−2x", "√2"
        // gives "√2·x".
        line += m + (plain ? QStringLiteral("x") : QStringLiteral("·x"));
    }
    if (b == u"0") {
        return line;
    }
    if (compound(b)) {
        return line + QStringLiteral(" + (") + b + u')';
    }
    // A negative intercept is written as " − 3" rather than " + −3".
    return b.startsWith(u'−') ? line + QStringLiteral(" − ") + b.mid(1) : line + QStringLiteral(" + ") + b;
}

QString pointText(const Shown& x, const Shown& y) { return u'(' + x.text() + QStringLiteral(", ") + y.text() + u')'; }

// The row as the tangents need it: f, its derivative where it can be written, and
// its exact coefficients when it is a polynomial.
class RowFunction {
public:
    // Why the row has no tangents, or nothing when it may have some.
    std::optional<QString> read(int row, const QString& typed, const formula::ParameterValues& values)
    {
        const QString name = rowName(row);
        // The checks run in order, and each failure returns a reason built on the row's name.
        if (typed.trimmed().isEmpty()) {
            return name + QStringLiteral(" 是空的，没有切线");
        }
        const formula::RowResult readRow = formula::readRow(typed);
        const auto* kind = std::get_if<formula::ReadRow>(&readRow);
        if (kind == nullptr) {
            return name + QStringLiteral(" 读不出，没有切线");
        }
        if (kind->kind != formula::RowKind::Function) {
            return name + QStringLiteral(" 不是 y = f(x) 形式的函数，没有切线");
        }
        // Rows with parameters take their own path and never get an exact polynomial.
        if (!kind->parameters.empty()) {
            return readWithParameters(*kind, name, values);
        }
        // The text is parsed again here to get the tree for the derivative and the exact form.
        formula::ParseResult parsed = formula::parseFormula(typed);
        auto* formula = std::get_if<formula::ParsedFormula>(&parsed);
        if (formula == nullptr) {
            return name + QStringLiteral(" 读不出，没有切线");
        }
        formula::CompileResult compiled = formula::compileFormula(*formula);
        if (!std::holds_alternative<formula::CompiledFormula>(compiled)) {
            return name + QStringLiteral(" 读不出，没有切线");
        }
        f_.emplace(std::move(std::get<formula::CompiledFormula>(compiled)));
        // When no derivative text is written, slope_ stays empty and slope() gives NaN, so slopeAt
        // falls back to difference quotients.
        const formula::DerivativeResult derivative = formula::derivativeText(*formula->root);
        if (const auto* text = std::get_if<QString>(&derivative)) {
            formula::CompileResult slope = formula::compileFormula(*text);
            if (auto* ready = std::get_if<formula::CompiledFormula>(&slope)) {
                slope_.emplace(std::move(*ready));
            }
        }
        // A one-term denominator is divided into each coefficient: (x² + 1)/2 becomes ½x² + ½.
        if (const auto q = exactRationalFunctionOf(*formula->root); q && q->denominator.size() == 1) {
            Polynomial p = q->numerator;
            for (Rational& k : p) {
                k /= q->denominator.front();
            }
            polynomial_ = p;
        }
        return std::nullopt;
    }

    // f_ is set only after read has returned nothing, so this may be called only then.
    double value(double x) { return f_->valueAt(x); }
    double slope(double x) { return slope_ ? slope_->valueAt(x) : kNaN; }
    const std::optional<Polynomial>& polynomial() const { return polynomial_; }

private:
    // A row with parameters: compiled with their values; no exact form.
    std::optional<QString> readWithParameters(const formula::ReadRow& row, const QString& name,
                                              const formula::ParameterValues& values)
    {
        formula::CompileResult compiled = formula::compileFormula(row.first, row.parameters);
        if (!row.first.root || !std::holds_alternative<formula::CompiledFormula>(compiled)) {
            return name + QStringLiteral(" 读不出，没有切线");
        }
        f_.emplace(std::move(std::get<formula::CompiledFormula>(compiled)));
        // The same parameter values go to f and to its derivative. The derivative text is read
        // through readRow so that its parameters are recognised.
        f_->setParameters(values);
        const formula::DerivativeResult derivative = formula::derivativeText(*row.first.root);
        if (const auto* text = std::get_if<QString>(&derivative)) {
            const formula::RowResult slopeRow = formula::readRow(*text);
            if (const auto* read = std::get_if<formula::ReadRow>(&slopeRow); read && read->first.root) {
                formula::CompileResult slope = formula::compileFormula(read->first, read->parameters);
                if (auto* ready = std::get_if<formula::CompiledFormula>(&slope)) {
                    slope_.emplace(std::move(*ready));
                    slope_->setParameters(values);
                }
            }
        }
        return std::nullopt;
    }

    std::optional<formula::CompiledFormula> f_;
    std::optional<formula::CompiledFormula> slope_;
    std::optional<Polynomial> polynomial_;
};

enum class SlopeKind { Finite, Vertical, None };

struct Slope {
    SlopeKind kind = SlopeKind::None;
    double value = 0.0;
};

// The derivative where its formula has a value; elsewhere the difference
// quotients on either side decide: equal, the slope; both running off to the
// same infinity, a vertical tangent (∛x at 0); anything else, none (|x| at 0).
Slope slopeAt(RowFunction& f, double x0, double y0)
{
    const double m = f.slope(x0);
    if (std::isfinite(m)) {
        return {SlopeKind::Finite, m};
    }
    // Steps grow with |x0| beyond 1: at x0 = 1000 they are 1, 0.01 and 1e-4.
    const double scale = std::max(1.0, std::abs(x0));
    const double steps[] = {1e-3 * scale, 1e-5 * scale, 1e-7 * scale};
    double right[3];
    double left[3];
    for (int i = 0; i < 3; ++i) {
        right[i] = (f.value(x0 + steps[i]) - y0) / steps[i];
        left[i] = (y0 - f.value(x0 - steps[i])) / steps[i];
        // Any undefined neighbour means no slope.
        if (!std::isfinite(right[i]) || !std::isfinite(left[i])) {
            return {};
        }
    }
    // Vertical means both finest quotients exceed 1000, both grew more than tenfold from the
    // coarsest step, and they share a sign. For ∛x at 0 each side's quotient is h^(−2/3), about
    // 100 at 1e-3 and about 46416 at 1e-7.
    const bool steep = std::abs(right[2]) > 1e3 && std::abs(left[2]) > 1e3 && std::abs(right[2]) > 10 * std::abs(right[0]) &&
                       std::abs(left[2]) > 10 * std::abs(left[0]) && (right[2] > 0) == (left[2] > 0);
    if (steep) {
        return {SlopeKind::Vertical, 0.0};
    }
    const double near = 1e-4 * std::max(1.0, std::abs(right[2]));
    // A finite slope needs the finest left and right quotients to agree, and the finest right
    // quotient to agree with the middle one. For |x| at 0 they are 1 and −1, so there is none.
    if (std::abs(right[2] - left[2]) <= near && std::abs(right[2] - right[1]) <= 10 * near) {
        return {SlopeKind::Finite, (right[2] + left[2]) / 2};
    }
    return {};
}

TangentLine numericLine(int row, double x, double y, double m)
{
    // The intercept is b = y − m·x, and the point is kept for drawing.
    return {row, false, m, y - m * x, x, y};
}

// Where g changes sign between from and to, each zero once.
std::vector<double> signChanges(const std::function<double(double)>& g, double from, double to, double tolerance)
{
    std::vector<double> zeros;
    const double step = (to - from) / kSearchSteps;
    double a = from;
    double ga = g(a);
    for (int i = 1; i <= kSearchSteps; ++i) {
        const double b = from + step * i;
        const double gb = g(b);
        // A grid zero is recorded when it becomes a. The gb != 0 test below keeps it from being
        // counted twice.
        if (ga == 0.0) {
            zeros.push_back(a);
        } else if (std::isfinite(ga) && std::isfinite(gb) && (ga < 0) != (gb < 0) && gb != 0.0) {
            double lo = a;
            double hi = b;
            double glo = ga;
            // Bisection keeps glo's sign at lo and stops after 80 halvings, when lo and hi meet,
            // or at an undefined midpoint.
            for (int k = 0; k < 80 && hi - lo > 0; ++k) {
                const double mid = lo + (hi - lo) / 2;
                const double gm = g(mid);
                if (!std::isfinite(gm)) {
                    break;
                }
                if ((gm < 0) == (glo < 0)) {
                    lo = mid;
                    glo = gm;
                } else {
                    hi = mid;
                }
            }
            const double root = lo + (hi - lo) / 2;
            // A pole's sign change bisects to a point where |g| is huge, so the tolerance rejects
            // it. For 1/x this happens at 0.
            if (std::abs(g(root)) <= tolerance) {  // not a pole's jump
                zeros.push_back(root);
            }
        }
        a = b;
        ga = gb;
    }
    // The final grid point's zero would otherwise be missed, since the loop records only a.
    if (std::isfinite(ga) && ga == 0.0) {
        zeros.push_back(a);
    }
    return zeros;
}

// The tolerance is relative for |a| above 1 and absolute (1e-7) below.
bool close(double a, double b) { return std::abs(a - b) <= 1e-7 * std::max(1.0, std::abs(a)); }

QString headText(int row) { return rowName(row) + QStringLiteral(" 切线 "); }

// Polynomials with coefficients lowest power first while they are combined.
Polynomial lowestFirst(Polynomial p)
{
    // Polynomials are stored highest power first, as the Horner loop in valueInDoubles shows.
    // Reversing lets the index equal the power.
    std::reverse(p.begin(), p.end());
    return p;
}

// g(t) = p(t) + p′(t)(px − t) − py: zero where the tangent at t passes through (px, py).
Polynomial throughPolynomial(const Polynomial& p, const Rational& px, const Rational& py)
{
    const Polynomial low = lowestFirst(p);
    const Polynomial slope = lowestFirst(derivative(p));
    // Example: p = t² and the point (0, −1) give g = t² + 2t(0 − t) + 1 = 1 − t². Its roots ±1 are
    // the contact points, and the tangent at 1, y = 2x − 1, passes through (0, −1).
    Polynomial g(low.size() + 1, Rational(0));
    for (std::size_t i = 0; i < low.size(); ++i) {
        g[i] += low[i];
    }
    for (std::size_t i = 0; i < slope.size(); ++i) {
        g[i] += slope[i] * px;
        g[i + 1] -= slope[i];
    }
    if (!g.empty()) {
        g[0] -= py;
    }
    // Top terms that cancel are removed. g becomes empty when the row is a line through the point,
    // and a nonzero constant when it is a line missing the point.
    while (!g.empty() && sgn(g.back()) == 0) {
        g.pop_back();
    }
    return lowestFirst(g);
}

double valueInDoubles(const Polynomial& p, double x)
{
    double value = 0.0;
    for (const Rational& k : p) {
        value = value * x + k.get_d();
    }
    return value;
}

// Every real root lies within this of 0 (Cauchy's bound), capped for the search.
double rootBound(const Polynomial& p)
{
    double largest = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        // After trimming, front is the nonzero leading coefficient.
        largest = std::max(largest, std::abs(Rational(p[i] / p.front()).get_d()));
    }
    return std::min(1.0 + largest, 1e6);
}

struct Contact {
    double t = 0.0;
    std::optional<Surd> exact;
};

}  // namespace

std::optional<TypedNumber> readTypedNumber(const QString& typed)
{
    formula::ParseResult parsed = formula::parseFormula(typed);
    auto* formula = std::get_if<formula::ParsedFormula>(&parsed);
    const std::optional<double> value = formula::constantValue(typed);
    // Both a parse tree and a constant value are needed.
    if (formula == nullptr || !value) {
        return std::nullopt;
    }
    TypedNumber number{*value, std::nullopt, typed.contains(u'/')};
    if (const auto q = exactRationalFunctionOf(*formula->root);
        q && q->numerator.size() <= 1 && q->denominator.size() == 1) {
        // An empty numerator stands for zero.
        number.exact = q->numerator.empty() ? Rational(0) : Rational(q->numerator.front() / q->denominator.front());
    }
    return number;
}

Tangents tangentAt(int row, const QString& typedRow, const TypedNumber& x0, const formula::ParameterValues& values)
{
    Tangents result;
    RowFunction f;
    if (const auto why = f.read(row, typedRow, values)) {
        result.texts << *why;
        return result;
    }
    const Shown at = shown(x0);
    const QString where = QStringLiteral("x=") + at.text();
    const double y0 = f.value(x0.value);
    if (!std::isfinite(y0)) {
        result.texts << rowName(row) + QStringLiteral(" 在 ") + where + QStringLiteral(" 处没有定义，没有切线");
        return result;
    }
    const QString head = headText(row) + QStringLiteral("在 ") + where + QStringLiteral("：");
    // The exact path needs both an exact polynomial and an exact x0.
    if (f.polynomial() && x0.exact) {
        const Polynomial& p = *f.polynomial();
        const Surd y = valueOfPolynomial(p, Surd(*x0.exact));
        const Surd m = valueOfPolynomial(derivative(p), Surd(*x0.exact));
        const Surd b = y - m * Surd(*x0.exact);
        result.lines.push_back({row, false, m.nearestDouble(), b.nearestDouble(), x0.value, y.nearestDouble()});
        result.texts << head + lineText({m.nearestDouble(), m}, {b.nearestDouble(), b});
        return result;
    }
    const Slope slope = slopeAt(f, x0.value, y0);
    if (slope.kind == SlopeKind::None) {
        result.texts << rowName(row) + QStringLiteral(" 在 ") + where + QStringLiteral(" 处不可导，没有切线");
    } else if (slope.kind == SlopeKind::Vertical) {
        // A vertical tangent stores slope and intercept as 0 and keeps the point.
        result.lines.push_back({row, true, 0.0, 0.0, x0.value, y0});
        result.texts << head + QStringLiteral("x = ") + at.text();
    } else {
        const TangentLine line = numericLine(row, x0.value, y0, slope.value);
        result.lines.push_back(line);
        result.texts << head + lineText({line.slope, std::nullopt}, {line.intercept, std::nullopt});
    }
    return result;
}

Tangents tangentsThrough(int row, const QString& typedRow, const TypedNumber& px, const TypedNumber& py, double from,
                         double to, const formula::ParameterValues& values)
{
    Tangents result;
    RowFunction f;
    if (const auto why = f.read(row, typedRow, values)) {
        result.texts << *why;
        return result;
    }
    const QString through = QStringLiteral("过 ") + pointText(shown(px), shown(py));
    std::vector<Contact> contacts;
    const bool exactly = f.polynomial() && px.exact && py.exact;
    if (exactly) {
        const Polynomial g = throughPolynomial(*f.polynomial(), *px.exact, *py.exact);
        if (g.empty()) {
            contacts.push_back({px.value, Surd(*px.exact)});  // the row is a line through the point: itself
        } else if (g.size() > 1) {
            // The exact roots come first. The double scan then adds roots that exactRealRoots did
            // not give, skipping any close to one already found.
            for (const Surd& t : exactRealRoots(g)) {
                contacts.push_back({t.nearestDouble(), t});
            }
            const double bound = rootBound(g);
            // The tolerance is scaled by g's constant term, which is last in highest-first order.
            const double scale = std::max(1.0, std::abs(g.back().get_d()));
            for (const double t : signChanges([&g](double x) { return valueInDoubles(g, x); }, -bound, bound,
                                              1e-6 * scale)) {
                if (std::none_of(contacts.begin(), contacts.end(), [t](const Contact& c) { return close(c.t, t); })) {
                    contacts.push_back({t, std::nullopt});
                }
            }
        }
    } else {
        // Without a compiled derivative, g is NaN everywhere and the scan finds no contacts.
        const auto g = [&f, &px, &py](double t) { return f.value(t) + f.slope(t) * (px.value - t) - py.value; };
        const double tolerance = 1e-6 * std::max({1.0, std::abs(py.value), std::abs(px.value)});
        // The bounds are ordered, so from may exceed to.
        for (const double t : signChanges(g, std::min(from, to), std::max(from, to), tolerance)) {
            contacts.push_back({t, std::nullopt});
        }
        // On the curve the point is a double zero of g, which no sign change shows.
        const double onCurve = f.value(px.value);
        // The on-curve test allows only 1e-12 of py's scale and adds the point unless a contact is
        // already close to it.
        if (std::isfinite(onCurve) && std::abs(onCurve - py.value) <= 1e-12 * std::max(1.0, std::abs(py.value)) &&
            std::none_of(contacts.begin(), contacts.end(), [&px](const Contact& c) { return close(c.t, px.value); })) {
            contacts.push_back({px.value, std::nullopt});
        }
    }
    // Contacts are listed by t.
    std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) { return a.t < b.t; });
    const QString head = headText(row) + through + QStringLiteral("：");
    for (const Contact& c : contacts) {
        if (c.exact) {
            // An exact contact arises only on the exact path, so the polynomial is present here.
            const Polynomial& p = *f.polynomial();
            const Surd y = valueOfPolynomial(p, *c.exact);
            const Surd m = valueOfPolynomial(derivative(p), *c.exact);
            const Surd b = y - m * *c.exact;
            result.lines.push_back({row, false, m.nearestDouble(), b.nearestDouble(), c.t, y.nearestDouble()});
            result.texts << head + lineText({m.nearestDouble(), m}, {b.nearestDouble(), b}) + QStringLiteral("，切点 ") +
                                pointText({c.t, c.exact}, {y.nearestDouble(), y});
            continue;
        }
        const double y = f.value(c.t);
        const double m = f.slope(c.t);
        // Contacts where y or the slope is undefined are skipped silently.
        if (!std::isfinite(y) || !std::isfinite(m)) {
            continue;
        }
        const TangentLine line = numericLine(row, c.t, y, m);
        result.lines.push_back(line);
        result.texts << head + lineText({line.slope, std::nullopt}, {line.intercept, std::nullopt}) +
                            QStringLiteral("，切点 ") + pointText({c.t, std::nullopt}, {y, std::nullopt});
    }
    // A single text reports that there is no tangent when every contact was skipped or none was
    // found.
    if (result.lines.empty()) {
        result.texts << through + QStringLiteral(" 没有切线");
    }
    return result;
}

}  // namespace molan::explorer
