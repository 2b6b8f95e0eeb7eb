/*
 * Classifies a second-degree curve a·x² + b·xy + c·y² + d·x + e·y + f = 0 with rational
 * coefficients and describes it in textbook terms. The description gives its kind, its measures
 * (a, b, c, e, r or p), its key points (centre, foci, vertices) and its lines (asymptotes,
 * directrix, or the lines it falls into). analyseConic first makes a + c ≥ 0 and computes δ = ac −
 * b²/4 and the 3×3 determinant. When δ = 0 it goes to parabola or parallelLines. Otherwise it
 * builds a CentralConic and picks ellipse, a single point, no graph, hyperbola or crossing lines
 * from the signs of δ and g. Values stay exact as Surd wherever a root is a surd, and otherwise
 * fall back to doubles. One Writer renders all the texts and records whether any value could not
 * be shown.
 */
#include "ConicAnalysis.h"

#include "ExactComplex.h"
#include "ExactText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace molan::exact {
namespace {

// Significant digits used for a value shown with ≈.
constexpr int kApproximateDigits = 10;
// The typographic minus sign, which replaces the hyphen in every number text.
const QString kMinus = QStringLiteral("\u2212");
const QString kComma = QStringLiteral("，");
const QString kAnd = QStringLiteral("、");

QString kindName(ConicKind kind)
{
    switch (kind) {
    case ConicKind::Circle: return QStringLiteral("圆");
    case ConicKind::Ellipse: return QStringLiteral("椭圆");
    case ConicKind::Hyperbola: return QStringLiteral("双曲线");
    case ConicKind::Parabola: return QStringLiteral("抛物线");
    case ConicKind::CrossingLines: return QStringLiteral("两条相交直线");
    case ConicKind::ParallelLines: return QStringLiteral("两条平行直线");
    case ConicKind::OneLine: return QStringLiteral("一条直线");
    case ConicKind::OnePoint: return QStringLiteral("一个点");
    case ConicKind::NoGraph: return QStringLiteral("无图像");
    }
    // Reached only for a value outside the listed kinds, and gives an empty name.
    return {};
}

// ---- numbers ---------------------------------------------------------------

// √value for value ≥ 0, scaled by powers of 4 so that neither the square nor
// the root leaves the double range on the way.
double rootApproximation(Surd value)
{
    // Dividing by 2²⁵⁶ scales the root by 2⁻¹²⁸, so halves records how far ldexp must shift the
    // root back. For example, 2¹¹⁰⁰ is infinite as a double; one step gives 2⁸⁴⁴, whose root 2⁴²²
    // shifted by 128 is 2⁵⁵⁰.
    constexpr long kStep = 256;  // bits, an even count
    const Rational scale = Rational(Integer(1) << kStep);
    long halves = 0;
    double square = value.nearestDouble();
    for (int guard = 0; guard < 4096 && std::isinf(square); ++guard) {
        value /= scale;
        halves += kStep / 2;
        square = value.nearestDouble();
    }
    // Tiny values are scaled up in the same way until the double reaches at least 2⁻⁶⁰⁰. Zero is
    // left alone, since no scaling lifts it. Each loop stops after at most 4096 steps.
    for (int guard = 0; guard < 4096 && !value.isZero() && std::abs(square) < 0x1p-600; ++guard) {
        value *= Surd(scale);
        halves -= kStep / 2;
        square = value.nearestDouble();
    }
    return std::ldexp(std::sqrt(square), static_cast<int>(halves));
}

// base + sign·√square, exact when the root is a surd. Where the two nearly
// cancel, the double comes from (base² − square) / (base − sign·√square).
ConicNumber rootSum(const Rational& base, int sign, const Surd& square)
{
    ConicNumber number;
    // When √square is itself a surd, the sum stays exact and its double is taken from the exact
    // value.
    if (const std::optional<Surd> root = Surd::squareRootOf(square)) {
        number.exact = Surd(base) + (sign < 0 ? -*root : *root);
        number.approximate = number.exact->nearestDouble();
        return number;
    }
    const double root = rootApproximation(square);
    // When base is zero or has the same sign as the root term, the two add without cancelling, so
    // the plain double sum is accurate.
    if (sgn(base) == 0 || sgn(base) == sign) {
        number.approximate = nearestDouble(base) + sign * root;
        return number;
    }
    // Otherwise base and root have opposite signs. For base 3 and sign −1, 3 − √s is computed as
    // (9 − s)/(3 + √s), where the denominator adds two positives and loses nothing.
    const double spread = (Surd(Rational(base * base)) - square).nearestDouble();
    number.approximate = spread / (nearestDouble(base) - sign * root);
    return number;
}

ConicNumber exactNumber(const Surd& value) { return {value, value.nearestDouble()}; }

// Whole means rational with denominator 1: 4 and −2 are whole, but 1/2 and √2 are not.
bool isWhole(const Surd& value) { return value.isRational() && value.rationalPart().get_den() == 1; }

int compare(const Surd& left, const Surd& right) { return (left - right).sign(); }

// 10 significant digits, the minus sign −, ×10ⁿ for large and small values.
QString approximateText(double value)
{
    // Zero returns early, so a negative zero is never printed with a sign.
    if (value == 0) {
        return QStringLiteral("0");  // never −0
    }
    static const std::array<QChar, 10> kSuperscripts{u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    // The 'g' form picks fixed or exponent notation. 1.5e+20 becomes 1.5×10²⁰ and 1e-07 becomes
    // 1×10⁻⁷, because toInt and abs drop the exponent's plus sign and leading zeros.
    const QString form = QString::number(value, 'g', kApproximateDigits);
    const qsizetype exponentAt = form.indexOf(u'e');
    QString text = form.left(exponentAt < 0 ? form.size() : exponentAt);
    if (exponentAt >= 0) {
        const int exponent = form.mid(exponentAt + 1).toInt();
        text += QStringLiteral("×10");
        if (exponent < 0) {
            text += u'⁻';
        }
        for (const QChar digit : QString::number(std::abs(exponent))) {
            text += kSuperscripts.at(static_cast<std::size_t>(digit.digitValue()));
        }
    }
    // Only a hyphen in the mantissa can remain here, since the exponent has been rewritten in
    // superscripts.
    return text.replace(u'-', kMinus);
}

// The line's texts; a value that cannot be shown at all sets failed.
class Writer {
public:
    // Set when a number has neither an acceptable exact text nor a finite double. It is never
    // cleared, so a single failure affects everything this Writer produced.
    bool failed = false;

    QString number(const ConicNumber& value)
    {
        // The exact surd text is preferred unless isTooLong rejects it. Otherwise the double is
        // shown after ≈.
        if (value.exact) {
            const QString exact = surdText(*value.exact, Notation::Textbook);
            if (!isTooLong(exact)) {
                return exact;
            }
        }
        if (!std::isfinite(value.approximate)) {
            failed = true;
            return {};
        }
        return u'≈' + approximateText(value.approximate);
    }

    QString number(const Surd& value) { return number(exactNumber(value)); }

    // "a = 2", "c ≈ 1.495348781"
    QString measure(const ConicMeasure& measure)
    {
        const QString shown = number(measure.value);
        // The ≈ from number() becomes the relation sign, so a measure reads "c ≈ 1.4953…" rather
        // than "c = ≈1.4953…".
        return shown.startsWith(u'≈') ? measure.name + QStringLiteral(" ≈ ") + shown.mid(1)
                                      : measure.name + QStringLiteral(" = ") + shown;
    }

    QString point(const ConicPoint& point)
    {
        return u'(' + number(point.x) + QStringLiteral(", ") + number(point.y) + u')';
    }

    QString points(const std::vector<ConicPoint>& points, const QString& name)
    {
        // Only points carrying the given name are listed, in the order they were added, joined by
        // 、.
        QStringList shown;
        for (const ConicPoint& each : points) {
            if (each.name == name) {
                shown << point(each);
            }
        }
        return name + u' ' + shown.join(kAnd);
    }

    // The factor before x: "", "−", "2", "(√5/2)", "−(√5/2)", "(1−√2)".
    QString factor(const Surd& value)
    {
        if (value == Surd(1)) {
            return {};
        }
        if (value == Surd(-1)) {
            return kMinus;
        }
        if (isWhole(value)) {
            return number(value);
        }
        // A negative single-term surd gets its minus outside the parentheses. A value with several
        // terms is wrapped whole, sign included.
        if (value.sign() < 0 && value.terms().size() == 1) {
            return kMinus + u'(' + number(-value) + u')';
        }
        return u'(' + number(value) + u')';
    }

    // "y = (√5/2)x − 1", "x = −1"
    QString line(const ConicLine& line)
    {
        // Lines are stored as a·x + b·y = c. Every line built in this file has b equal to 1 or 0,
        // so b = 0 means a vertical line x = c, and otherwise the slope is −a and the intercept is
        // c.
        if (line.b.isZero()) {
            return QStringLiteral("x = ") + number(line.c);
        }
        const Surd slope = -line.a;
        QString text = QStringLiteral("y = ");
        if (!slope.isZero()) {
            text += factor(slope) + u'x';
            if (!line.c.isZero()) {
                const QString constant = number(line.c);
                // A negative constant is written as " − 3", not as " + −3".
                text += constant.startsWith(kMinus) ? u' ' + kMinus + u' ' + constant.mid(1)
                                                    : QStringLiteral(" + ") + constant;
            }
        } else {
            // A zero slope leaves a horizontal line, y = c.
            text += number(line.c);
        }
        return text;
    }

    QString lines(const std::vector<ConicLine>& lines)
    {
        QStringList shown;
        for (const ConicLine& each : lines) {
            shown << line(each);
        }
        return shown.join(kAnd);
    }

    // "x", "x − 1", "y + 2"
    QString shifted(QChar variable, const Rational& by)
    {
        // The text means variable − by: by = 2 gives "x − 2", and by = −3 gives "x + 3".
        if (sgn(by) == 0) {
            return QString(variable);
        }
        return sgn(by) > 0 ? variable + QStringLiteral(" ") + kMinus + u' ' + number(Surd(by))
                           : variable + QStringLiteral(" + ") + number(Surd(Rational(-by)));
    }
};

// ---- the equation -----------------------------------------------------------

struct Form {
    Rational a, b, c, d, e, f;  // a·x² + b·xy + c·y² + d·x + e·y + f
};

// The 3×3 determinant of the equation's symmetric matrix.
Rational determinant(const Form& q)
{
    // Expands det [[a, b/2, d/2], [b/2, c, e/2], [d/2, e/2, f]]. A zero value sends the curve to
    // the degenerate cases: parallel lines, one point or crossing lines.
    return q.f * (q.a * q.c - q.b * q.b / 4) + q.b * q.d * q.e / 4 - q.a * q.e * q.e / 4 - q.c * q.d * q.d / 4;
}

struct Centre {
    Rational h, k;
};

bool atOrigin(const Centre& centre) { return sgn(centre.h) == 0 && sgn(centre.k) == 0; }

ConicPoint rationalPoint(const QString& name, const Rational& x, const Rational& y)
{
    return {name, exactNumber(Surd(x)), exactNumber(Surd(y))};
}

// y − k = m(x − h), or x = h for a vertical line.
ConicLine lineThrough(const QString& name, const Centre& centre, const std::optional<Surd>& slope)
{
    // Without a slope the line is x = h, stored as 1·x + 0·y = h.
    if (!slope) {
        return {name, Surd(1), Surd(), Surd(centre.h)};
    }
    // Otherwise the line is −m·x + y = k − m·h, stored with b = 1.
    return {name, -*slope, Surd(1), Surd(centre.k) - *slope * Surd(centre.h)};
}

// The two lines through the centre along which a·x² + b·xy + c·y² vanishes
// (b² > 4ac): the vertical one first, then by slope.
std::vector<ConicLine> crossingLines(const QString& name, const Form& q, const Centre& centre)
{
    if (sgn(q.c) == 0) {
        // With c = 0 one direction is vertical and the other has slope −a/b. b is nonzero here
        // because b² > 4ac = 0.
        return {lineThrough(name, centre, std::nullopt), lineThrough(name, centre, Surd(Rational(-q.a / q.b)))};
    }
    // The slopes m solve c·m² + b·m + a = 0.
    const QuadraticRoots slopes = quadraticRoots(q.c, q.b, q.a);
    // Because b² > 4ac, the slope roots are real, so only their real parts are used. The swap puts
    // the smaller slope first.
    std::vector<ConicLine> lines{lineThrough(name, centre, slopes.x1.re), lineThrough(name, centre, slopes.x2.re)};
    if (compare(slopes.x1.re, slopes.x2.re) > 0) {
        std::swap(lines[0], lines[1]);
    }
    return lines;
}

// An ellipse or a hyperbola: λ₁ ≥ λ₂ are the eigenvalues of the quadratic
// part, and λ₁x'² + λ₂y'² = g in axes through the centre.
class CentralConic {
public:
    CentralConic(const Form& q, Rational delta, Rational g)
        : q_(q),
          delta_(std::move(delta)),
          g_(std::move(g)),
          spread_(*Surd::squareRootOf(Rational((q.a - q.c) * (q.a - q.c) + q.b * q.b)))
    {
        // The centre solves 2a·h + b·k + d = 0 and b·h + 2c·k + e = 0 by Cramer's rule, whose
        // determinant is 4ac − b² = 4δ.
        centre_.h = (q.b * q.e - 2 * q.c * q.d) / (4 * delta_);
        centre_.k = (q.b * q.d - 2 * q.a * q.e) / (4 * delta_);
        // λ = (a + c)/2 ± spread/2. For x² + 4y² the spread is 3, so λ₁ = 4 and λ₂ = 1.
        lambda1_ = Surd(Rational((q.a + q.c) / 2)) + half(spread_);
        lambda2_ = Surd(Rational((q.a + q.c) / 2)) - half(spread_);
        // When the spread is zero, as for a circle, cosineOfTwice_ keeps its default-constructed
        // value. Otherwise cos 2θ = (a − c)/spread.
        if (!spread_.isZero()) {
            cosineOfTwice_ = *Surd(Rational(q.a - q.c)).dividedBy(spread_);
        }
    }

    const Centre& centre() const { return centre_; }
    const Rational& g() const { return g_; }

    // g/λ₁ and g/λ₂, using λ₁λ₂ = δ so that no surd divides.
    Surd overLambda1() const { return scaled(lambda2_, g_ / delta_); }
    Surd overLambda2() const { return scaled(lambda1_, g_ / delta_); }

    // The two points at distance √squaredLength from the centre along the
    // axis of λ₁ (first) or λ₂, the −x end first (−y on a vertical axis).
    std::vector<ConicPoint> alongAxis(const QString& name, bool firstAxis, const Surd& squaredLength) const
    {
        // cos²θ = (1 + cos 2θ)/2 and sin²θ = (1 − cos 2θ)/2, so xShare and yShare are the squared
        // offsets along x and y. The other axis negates cos 2θ.
        const Surd turn = firstAxis ? cosineOfTwice_ : -cosineOfTwice_;
        const Surd xShare = squaredLength * half(Surd(1) + turn);
        const Surd yShare = squaredLength * half(Surd(1) - turn);
        // sin 2θ has the sign of b on the first axis, of −b on the other.
        int ySign = firstAxis ? sgn(q_.b) : -sgn(q_.b);
        // On an axis that is vertical, or when there is no xy term, the sign of b does not matter,
        // so +1 is used.
        if (xShare.isZero() || ySign == 0) {
            ySign = 1;
        }
        return {{name, rootSum(centre_.h, -1, xShare), rootSum(centre_.k, -ySign, yShare)},
                {name, rootSum(centre_.h, 1, xShare), rootSum(centre_.k, ySign, yShare)}};
    }

private:
    static Surd half(Surd value) { return value /= Rational(2); }
    static Surd scaled(Surd value, const Rational& by) { return value *= Surd(by); }

    Form q_;
    Rational delta_;
    Rational g_;
    Surd spread_;  // λ₁ − λ₂ = √((a − c)² + b²)
    Centre centre_;
    Surd lambda1_;
    Surd lambda2_;
    Surd cosineOfTwice_;  // cos 2θ for the axis of λ₁
};

// Moves the new points onto the end of points, keeping their order.
void append(std::vector<ConicPoint>& points, std::vector<ConicPoint> more)
{
    std::move(more.begin(), more.end(), std::back_inserter(points));
}

std::vector<ConicMeasure> ellipticMeasures(const Surd& aSquared, const Surd& bSquared, const Surd& cSquared)
{
    return {{QStringLiteral("a"), rootSum(0, 1, aSquared)},
            {QStringLiteral("b"), rootSum(0, 1, bSquared)},
            {QStringLiteral("c"), rootSum(0, 1, cSquared)},
            {QStringLiteral("e"), rootSum(0, 1, *cSquared.dividedBy(aSquared))}};
}

QString centralText(const ConicAnalysis& analysis, const Centre& centre, Writer& writer)
{
    QStringList parts;
    // The centre is named only when it is not the origin. It is always the first key point.
    if (!atOrigin(centre)) {
        parts << QStringLiteral("中心 ") + writer.point(analysis.keyPoints.front());
    }
    for (const ConicMeasure& measure : analysis.measures) {
        parts << writer.measure(measure);
    }
    parts << writer.points(analysis.keyPoints, QStringLiteral("焦点"));
    parts << writer.points(analysis.keyPoints, QStringLiteral("顶点"));
    return parts.join(kComma);
}

ConicAnalysis ellipse(const Form& q, const CentralConic& conic, Writer& writer)
{
    const Centre& centre = conic.centre();
    ConicAnalysis analysis;
    analysis.keyPoints.push_back(rationalPoint(QStringLiteral("中心"), centre.h, centre.k));
    // Equal a and c with no xy term give a circle with r² = g/a. For x² + y² − 4 = 0, g = 4 and r
    // = 2.
    if (q.a == q.c && sgn(q.b) == 0) {
        analysis.kind = ConicKind::Circle;
        analysis.measures.push_back({QStringLiteral("r"), rootSum(0, 1, Surd(Rational(conic.g() / q.a)))});
        analysis.text = QStringLiteral("圆心 ") + writer.point(analysis.keyPoints.front()) + kComma +
                        QStringLiteral("半径 ") + writer.measure(analysis.measures.front());
    } else {
        // The major axis goes with the smaller eigenvalue λ₂.
        analysis.kind = ConicKind::Ellipse;
        // For x² + 4y² = 4: δ = 4, g = 4, λ₁ = 4 and λ₂ = 1, so a² = 4, b² = 1 and c² = 3. With
        // cos 2θ = −1 the foci are (±√3, 0) and the major vertices are (±2, 0).
        const Surd aSquared = conic.overLambda2();
        const Surd bSquared = conic.overLambda1();
        const Surd cSquared = aSquared - bSquared;
        analysis.measures = ellipticMeasures(aSquared, bSquared, cSquared);
        append(analysis.keyPoints, conic.alongAxis(QStringLiteral("焦点"), false, cSquared));
        append(analysis.keyPoints, conic.alongAxis(QStringLiteral("顶点"), false, aSquared));
        append(analysis.keyPoints, conic.alongAxis(QStringLiteral("顶点"), true, bSquared));
        analysis.text = centralText(analysis, centre, writer);
    }
    return analysis;
}

ConicAnalysis hyperbola(const Form& q, const CentralConic& conic, Writer& writer)
{
    const Centre& centre = conic.centre();
    ConicAnalysis analysis;
    analysis.kind = ConicKind::Hyperbola;
    analysis.keyPoints.push_back(rationalPoint(QStringLiteral("中心"), centre.h, centre.k));
    // λ₁ > 0 > λ₂: the real axis is λ₁'s when g > 0.
    const bool firstAxis = sgn(conic.g()) > 0;
    const Surd aSquared = firstAxis ? conic.overLambda1() : conic.overLambda2();
    const Surd bSquared = -(firstAxis ? conic.overLambda2() : conic.overLambda1());
    const Surd cSquared = aSquared + bSquared;
    analysis.measures = ellipticMeasures(aSquared, bSquared, cSquared);
    append(analysis.keyPoints, conic.alongAxis(QStringLiteral("焦点"), firstAxis, cSquared));
    append(analysis.keyPoints, conic.alongAxis(QStringLiteral("顶点"), firstAxis, aSquared));
    analysis.lines = crossingLines(QStringLiteral("渐近线"), q, centre);
    QString asymptotes;
    // With no xy term both asymptotes are written together as y − k = ±m(x − h); x² − y² = 1 gives
    // "y = ±x". With an xy term each line is written out separately.
    if (sgn(q.b) == 0) {
        // y − k = ±m(x − h), m = √(−a/c)
        const Surd slope = *Surd::squareRootOf(Rational(-q.a / q.c));
        const QString x = writer.shifted(u'x', centre.h);
        asymptotes = writer.shifted(u'y', centre.k) + QStringLiteral(" = ±") + writer.factor(slope) +
                     (sgn(centre.h) == 0 ? x : u'(' + x + u')');
    } else {
        asymptotes = writer.lines(analysis.lines);
    }
    analysis.text = centralText(analysis, centre, writer) + kComma + QStringLiteral("渐近线 ") + asymptotes;
    return analysis;
}

// A line a·x + b·y = c with rational a, b, c, not both a and b zero.
ConicLine normalLine(const QString& name, const Rational& a, const Rational& b, const Surd& c)
{
    // Dividing by b, or by a for a vertical line, leaves b equal to 1 or 0, which is the form
    // line() reads.
    Surd constant = c;
    if (sgn(b) != 0) {
        return {name, Surd(Rational(a / b)), Surd(1), constant /= b};
    }
    return {name, Surd(1), Surd(), constant /= a};
}

ConicAnalysis parabola(const Form& q, Writer& writer)
{
    // a·x² + b·xy + c·y² = t·(n·X)²/|n|², t = a + c > 0; d ⟂ n is the axis.
    const Rational t = q.a + q.c;
    // With δ = 0 the quadratic part is (a·x + (b/2)·y)²/a. When a = 0, b is 0 too and c·y²
    // remains, so n = (0, c) is the normal.
    const std::array<Rational, 2> n = sgn(q.a) != 0 ? std::array<Rational, 2>{q.a, Rational(q.b / 2)}
                                                    : std::array<Rational, 2>{Rational(0), q.c};
    const std::array<Rational, 2> d{Rational(-n[1]), n[0]};
    const Rational nn = n[0] * n[0] + n[1] * n[1];
    const Rational across = q.d * n[0] + q.e * n[1];
    const Rational along = q.d * d[0] + q.e * d[1];  // not 0: the determinant is −along²/(4a)
    // In the frame X = u·n/|n| + v·d/|d|: t·u² + (across/|n|)·u + (along/|n|)·v + f = 0.
    const Rational u = -across / (2 * t * nn);
    const Rational v = (across * across / (4 * t * nn) - q.f) / along;
    const std::array<Rational, 2> vertex{u * n[0] + v * d[0], u * n[1] + v * d[1]};
    // The focus lies a quarter of the latus-rectum coefficient along d from the vertex. For x² − y
    // = 0: along = −1, toFocus = 1/4, and the focus is (0, 1/4).
    const Rational toFocus = -along / (4 * t * nn);
    const std::array<Rational, 2> focus{vertex[0] + toFocus * d[0], vertex[1] + toFocus * d[1]};
    // behind is the focus mirrored through the vertex, so it lies on the directrix. For x² − y = 0
    // it is (0, −1/4).
    const std::array<Rational, 2> behind{2 * vertex[0] - focus[0], 2 * vertex[1] - focus[1]};

    ConicAnalysis analysis;
    analysis.kind = ConicKind::Parabola;
    // p is the focus-to-directrix distance, and p² = along²/(4t²|n|²). For x² − y = 0, p = 1/2.
    analysis.measures.push_back({QStringLiteral("p"), rootSum(0, 1, Surd(Rational(along * along / (4 * t * t * nn))))});
    analysis.keyPoints.push_back(rationalPoint(QStringLiteral("焦点"), focus[0], focus[1]));
    analysis.keyPoints.push_back(rationalPoint(QStringLiteral("顶点"), vertex[0], vertex[1]));
    // The directrix is perpendicular to d and passes through behind: d·X = d·behind. For x² − y =
    // 0 this reads y = −1/4.
    const Surd behindAlong(Rational(d[0] * behind[0] + d[1] * behind[1]));
    analysis.lines.push_back(normalLine(QStringLiteral("准线"), d[0], d[1], behindAlong));
    analysis.text = writer.measure(analysis.measures.front()) + kComma + QStringLiteral("焦点 ") +
                    writer.point(analysis.keyPoints[0]) + kComma + QStringLiteral("准线 ") +
                    writer.line(analysis.lines.front()) + kComma + QStringLiteral("顶点 ") +
                    writer.point(analysis.keyPoints[1]);
    return analysis;
}

// b² = 4ac and a zero determinant: (n·X + m)² = k, two lines, one or none.
ConicAnalysis parallelLines(const Form& q, Writer& writer)
{
    ConicAnalysis analysis;
    // a ≠ 0: 2a·x + b·y + d = ±√(d² − 4af); else b = 0 and 2c·y + e = ±√(e² − 4cf).
    const bool inX = sgn(q.a) != 0;
    const Rational normalX = inX ? Rational(2 * q.a) : Rational(0);
    const Rational normalY = inX ? q.b : Rational(2 * q.c);
    const Rational shift = inX ? q.d : q.e;
    const Rational discriminant = inX ? Rational(q.d * q.d - 4 * q.a * q.f) : Rational(q.e * q.e - 4 * q.c * q.f);
    // A negative discriminant means no real line; x² + 1 = 0 gives −4. The text stays empty, so
    // only the kind is shown.
    if (sgn(discriminant) < 0) {
        analysis.kind = ConicKind::NoGraph;
        return analysis;
    }
    const Surd root = *Surd::squareRootOf(discriminant);
    const QString name = QStringLiteral("直线");
    // Each line is normal·X = −shift ∓ root. For x² − 1 = 0 that is 2x = ±2, giving x = −1 and x =
    // 1.
    analysis.lines.push_back(normalLine(name, normalX, normalY, Surd(Rational(-shift)) - root));
    if (root.isZero()) {
        analysis.kind = ConicKind::OneLine;
    } else {
        analysis.kind = ConicKind::ParallelLines;
        analysis.lines.push_back(normalLine(name, normalX, normalY, Surd(Rational(-shift)) + root));
        // The line with the smaller stored constant comes first.
        if (compare(analysis.lines[0].c, analysis.lines[1].c) > 0) {
            std::swap(analysis.lines[0], analysis.lines[1]);
        }
    }
    analysis.text = writer.lines(analysis.lines);
    return analysis;
}

}  // namespace

std::optional<ConicAnalysis> analyseConic(const ConicEquation& equation)
{
    Form q{equation.xx, equation.xy, equation.yy, equation.x, equation.y, equation.constant};
    // With no second-degree term the equation is not a conic, and nothing is returned.
    if (sgn(q.a) == 0 && sgn(q.b) == 0 && sgn(q.c) == 0) {
        return std::nullopt;
    }
    // The same curve with a + c ≥ 0: an ellipse's quadratic part is then positive.
    if (sgn(Rational(q.a + q.c)) < 0) {
        for (Rational* each : {&q.a, &q.b, &q.c, &q.d, &q.e, &q.f}) {
            *each = -*each;
        }
    }
    const Rational delta = q.a * q.c - q.b * q.b / 4;
    const Rational big = determinant(q);
    ConicAnalysis analysis;
    Writer writer;
    if (sgn(delta) == 0) {
        analysis = sgn(big) != 0 ? parabola(q, writer) : parallelLines(q, writer);
    } else {
        // λ₁x'² + λ₂y'² = g about the centre, g = −Δ/δ.
        const CentralConic conic(q, delta, Rational(-big / delta));
        const int g = sgn(conic.g());
        // δ > 0 means both eigenvalues are positive here: g > 0 gives an ellipse, g = 0 the centre
        // alone, and g < 0 no graph. δ < 0 gives a hyperbola, or two crossing lines when g = 0.
        if (sgn(delta) > 0 && g > 0) {
            analysis = ellipse(q, conic, writer);
        } else if (sgn(delta) > 0 && g == 0) {
            analysis.kind = ConicKind::OnePoint;
            analysis.text = writer.point(rationalPoint(QString(), conic.centre().h, conic.centre().k));
        } else if (sgn(delta) > 0) {
            analysis.kind = ConicKind::NoGraph;
        } else if (g != 0) {
            analysis = hyperbola(q, conic, writer);
        } else {
            analysis.kind = ConicKind::CrossingLines;
            analysis.lines = crossingLines(QStringLiteral("直线"), q, conic.centre());
            analysis.text = writer.lines(analysis.lines);
        }
    }
    // The kind always; its elements when each could be shown.
    const QString kind = kindName(analysis.kind);
    // If any value failed to show, or the branch wrote no text, only the kind name is given.
    analysis.text = analysis.text.isEmpty() || writer.failed ? kind : kind + QStringLiteral("：") + analysis.text;
    // Key points with a non-finite double coordinate are removed from the result, though the text
    // was already built from them.
    std::erase_if(analysis.keyPoints, [](const ConicPoint& point) {
        return !std::isfinite(point.x.approximate) || !std::isfinite(point.y.approximate);
    });
    return analysis;
}

QString conicPointText(const ConicPoint& point)
{
    // A fresh Writer is used, so its failed flag is not reported. A value that cannot be shown
    // appears as an empty text between the parentheses.
    Writer writer;
    return writer.point(point);
}

}  // namespace molan::exact
