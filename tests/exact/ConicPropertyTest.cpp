// Conics built from their definitions (foci and 2a, focus and directrix,
// centre and radius, products of lines) must be analysed back to those very
// elements; the elements of random equations must satisfy the definitions.

#include "exact/ConicAnalysis.h"
#include "exact/ExactText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace molan::exact {

// Defined with the surd tests.
void PrintTo(const Surd& value, std::ostream* out);

namespace {

// A point whose coordinates are exact surds, used both for the elements a test builds and for the
// ones the analysis gives back.
struct Point {
    Surd x;
    Surd y;
};

// Draws random test values from one engine, so successive calls on a Draw continue a single
// stream.
class Draw {
public:
    // A fraction n/d with |n| ≤ 6 and 1 ≤ d ≤ 4.
    Rational fraction()
    {
        // The numerator is drawn from −6..6 and the denominator from 1..4. Canonicalizing reduces
        // the fraction, for example 4/2 to 2, before it takes part in arithmetic or comparisons.
        Rational value(Integer(whole(-6, 6)), Integer(whole(1, 4)));
        value.canonicalize();
        return value;
    }

    // The smallest nonzero |n/d| that fraction() can give is 1/4, and a square is never negative,
    // so the result is at least 1/4. For example, 1/4 plus 0² gives 1/4.
    Rational positive()
    {
        const Rational first = abs(nonZero());
        const Rational second = fraction();
        return first + second * second;
    }

    // Keeps drawing until the numerator is nonzero; a zero numerator turns up one draw in
    // thirteen.
    Rational nonZero()
    {
        Rational value;
        while (sgn(value) == 0) {
            value = fraction();
        }
        return value;
    }

    // Both ends are inclusive. A fresh distribution is made for each call, but it draws from the
    // shared engine, so the stream still advances.
    long whole(long from, long to) { return std::uniform_int_distribution<long>(from, to)(random_); }

private:
    // A fixed seed makes every Draw object repeat the same sequence, so a failing round, named by
    // SCOPED_TRACE, can be reproduced.
    std::mt19937 random_{20260226};
};

// Evaluates xx·x² + xy·x·y + yy·y² + x·x + y·y + constant exactly; a zero result means the point
// lies on the curve.
Surd valueAt(const ConicEquation& q, const Point& p)
{
    return Surd(q.xx) * p.x * p.x + Surd(q.xy) * p.x * p.y + Surd(q.yy) * p.y * p.y + Surd(q.x) * p.x +
           Surd(q.y) * p.y + Surd(q.constant);
}

// The squared distance stays an exact surd, with no square root taken.
Surd squaredDistance(const Point& p, const Point& q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); }

// Takes the equation by value and multiplies all six coefficients by the factor. A nonzero factor
// leaves the curve unchanged, which checks that the analysis does not depend on the scaling.
ConicEquation scaled(ConicEquation q, const Rational& factor)
{
    for (Rational* each : {&q.xx, &q.xy, &q.yy, &q.x, &q.y, &q.constant}) {
        *each *= factor;
    }
    return q;
}

// ℓ₁·ℓ₂ for ℓ = u·x + v·y + w.
ConicEquation product(const std::array<Rational, 3>& l1, const std::array<Rational, 3>& l2)
{
    // Expands (u₁x + v₁y + w₁)(u₂x + v₂y + w₂) in the field order xx, xy, yy, x, y, constant; for
    // example, the x·y coefficient is u₁v₂ + v₁u₂.
    return {l1[0] * l2[0],          l1[0] * l2[1] + l1[1] * l2[0], l1[1] * l2[1], l1[0] * l2[2] + l1[2] * l2[0],
            l1[1] * l2[2] + l1[2] * l2[1], l1[2] * l2[2]};
}

// A missing exact coordinate records a non-fatal failure, and the default Surd stands in so the
// round can go on checking.
Point exactPoint(const ConicPoint& point)
{
    EXPECT_TRUE(point.x.exact && point.y.exact) << conicPointText(point).toStdString();
    return {point.x.exact.value_or(Surd()), point.y.exact.value_or(Surd())};
}

// Keeps the order of keyPoints, which the tests compare against, such as the foci sorted by
// before().
std::vector<Point> exactPoints(const ConicAnalysis& analysis, const QString& name)
{
    std::vector<Point> points;
    for (const ConicPoint& point : analysis.keyPoints) {
        if (point.name == name) {
            points.push_back(exactPoint(point));
        }
    }
    return points;
}

// Returns the first measure with that name. A missing or inexact value records a failure and
// yields a default Surd, so the remaining checks still run.
Surd measure(const ConicAnalysis& analysis, const QString& name)
{
    for (const ConicMeasure& each : analysis.measures) {
        if (each.name == name) {
            EXPECT_TRUE(each.value.exact.has_value()) << name.toStdString();
            return each.value.exact.value_or(Surd());
        }
    }
    ADD_FAILURE() << "no " << name.toStdString();
    return {};
}

// The −x end first, then the −y end.
bool before(const Point& p, const Point& q)
{
    // Compares by the exact sign of the difference, x first and then y. For example, (1, 5) comes
    // before (2, 0), and (1, 0) comes before (1, 3).
    const int byX = (p.x - q.x).sign();
    return byX < 0 || (byX == 0 && (p.y - q.y).sign() < 0);
}

// The line a·x + b·y = c is the line u·x + v·y + w = 0.
bool sameLine(const ConicLine& line, const std::array<Rational, 3>& l)
{
    // The lines are the same when (a, b, c) is proportional to (u, v, −w). Cross-multiplying each
    // pair avoids division and handles zero components. For example, 2x + 4y = 6 against x + 2y −
    // 3 = 0 gives 2·2 = 4·1, 2·3 = 6·1 and 4·3 = 6·2.
    const Surd u(l[0]);
    const Surd v(l[1]);
    const Surd w(Rational(-l[2]));
    return line.a * v == line.b * u && line.a * w == line.c * u && line.b * w == line.c * v;
}

TEST(ConicProperties, EllipsesAndHyperbolasGiveBackTheirFociAndA)
{
    Draw draw;
    // Even rounds build ellipses and odd rounds build hyperbolas.
    for (int round = 0; round < 150; ++round) {
        const Point f1{draw.fraction(), draw.fraction()};
        Point f2{draw.fraction(), draw.fraction()};
        // Coincident foci are moved apart, so c > 0.
        if (f1.x == f2.x && f1.y == f2.y) {
            f2.x += Surd(1);
        }
        // c is half the distance between the foci. The foci are rational, so rationalPart holds
        // the whole squared distance.
        const Rational cSquared = squaredDistance(f1, f2).rationalPart() / 4;
        const bool isEllipse = round % 2 == 0;
        // An ellipse needs a² > c², so a positive amount is added. A hyperbola needs 0 < a² < c²,
        // so a² is c² times k/10 with k in 1..9; for example, c² = 5 and k = 3 give 3/2.
        const Rational aSquared = isEllipse ? Rational(cSquared + draw.positive())
                                            : Rational(cSquared * draw.whole(1, 9) / 10);
        // |PF₁| ± |PF₂| = 2a squared twice: 16a²|PF₂|² = (4a² + |PF₂|² − |PF₁|²)², and
        // |PF₂|² − |PF₁|² = αx + βy + γ.
        const Rational fx1 = f1.x.rationalPart(), fy1 = f1.y.rationalPart();
        const Rational fx2 = f2.x.rationalPart(), fy2 = f2.y.rationalPart();
        // Expanding (x − fx₂)² − (x − fx₁)², and the same in y, gives α = 2(fx₁ − fx₂), β = 2(fy₁
        // − fy₂) and γ = fx₂² + fy₂² − fx₁² − fy₁².
        const Rational alpha = 2 * (fx1 - fx2), beta = 2 * (fy1 - fy2);
        const Rational gamma = fx2 * fx2 + fy2 * fy2 - fx1 * fx1 - fy1 * fy1;
        const Rational k = 4 * aSquared + gamma;
        const Rational sixteen = 16 * aSquared;
        // These are the coefficients of 16a²|PF₂|² − (αx + βy + k)² = 0 with k = 4a² + γ. For
        // example, the x coefficient is −2·16a²·fx₂ from |PF₂|² minus 2αk from the square. The
        // random factor is checked not to matter.
        const ConicEquation equation = scaled(
            {sixteen - alpha * alpha, -2 * alpha * beta, sixteen - beta * beta, -2 * sixteen * fx2 - 2 * alpha * k,
             -2 * sixteen * fy2 - 2 * beta * k, sixteen * (fx2 * fx2 + fy2 * fy2) - k * k},
            draw.nonZero());
        SCOPED_TRACE(round);
        const ConicAnalysis analysis = *analyseConic(equation);
        ASSERT_EQ(analysis.kind, isEllipse ? ConicKind::Ellipse : ConicKind::Hyperbola) << analysis.text.toStdString();

        std::vector<Point> foci{f1, f2};
        // The constructed foci are sorted with before(), so they can be compared pairwise with the
        // order the analysis is expected to use.
        std::sort(foci.begin(), foci.end(), before);
        const std::vector<Point> shownFoci = exactPoints(analysis, QStringLiteral("焦点"));
        ASSERT_EQ(shownFoci.size(), 2U);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(shownFoci[i].x, foci[i].x);
            EXPECT_EQ(shownFoci[i].y, foci[i].y);
        }
        // The centre is expected to be the first key point, at the midpoint of the foci.
        const Point centre = exactPoint(analysis.keyPoints.front());
        EXPECT_EQ(centre.x, Surd(Rational((fx1 + fx2) / 2)));
        EXPECT_EQ(centre.y, Surd(Rational((fy1 + fy2) / 2)));
        const Surd a = measure(analysis, QStringLiteral("a"));
        const Surd c = measure(analysis, QStringLiteral("c"));
        const Surd b = measure(analysis, QStringLiteral("b"));
        EXPECT_EQ(a * a, Surd(aSquared));
        EXPECT_EQ(c * c, Surd(cSquared));
        // b² is a² − c² for an ellipse and c² − a² for a hyperbola.
        EXPECT_EQ(b * b, isEllipse ? Surd(aSquared) - Surd(cSquared) : Surd(cSquared) - Surd(aSquared));
        // e = c/a is checked as e·a = c, which avoids dividing surds.
        EXPECT_EQ(measure(analysis, QStringLiteral("e")) * a, c);

        // On the curve; the ends of the real axis are a − c and a + c (c − a, c + a) from the foci,
        // so |PF₁| ± |PF₂| = 2a; the ends of the minor axis are a from both foci.
        const std::vector<Point> vertices = exactPoints(analysis, QStringLiteral("顶点"));
        // An ellipse has four vertices, the ends of both axes; a hyperbola has only the two ends
        // of its real axis.
        ASSERT_EQ(vertices.size(), isEllipse ? 4U : 2U);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_TRUE(valueAt(equation, vertices[i]).isZero());
            std::array<Surd, 2> distances{squaredDistance(vertices[i], f1), squaredDistance(vertices[i], f2)};
            if (i < 2) {
                // The same pair of squared distances serves both kinds, since (c − a)² = (a − c)².
                const Surd near = (a - c) * (a - c), far = (a + c) * (a + c);
                EXPECT_TRUE((distances[0] == near && distances[1] == far) ||
                            (distances[0] == far && distances[1] == near));
            } else {
                EXPECT_EQ(distances[0], a * a);
                EXPECT_EQ(distances[1], a * a);
            }
        }
        // The two real-axis ends must come in before() order.
        EXPECT_TRUE(before(vertices[0], vertices[1]));

        // Asymptotes: through the centre, along directions where the square terms vanish.
        if (!isEllipse) {
            ASSERT_EQ(analysis.lines.size(), 2U);
            for (const ConicLine& line : analysis.lines) {
                // Each asymptote must pass through the centre, that is, a·x₀ + b·y₀ = c.
                EXPECT_EQ(line.a * centre.x + line.b * centre.y, line.c);
                // (b, −a) points along the line a·x + b·y = c. The quadratic part being zero along
                // it marks an asymptotic direction.
                const Point along{line.b, -line.a};
                EXPECT_TRUE((Surd(equation.xx) * along.x * along.x + Surd(equation.xy) * along.x * along.y +
                             Surd(equation.yy) * along.y * along.y)
                                .isZero());
            }
        }
    }
}

TEST(ConicProperties, ParabolasGiveBackTheirFocusAndDirectrix)
{
    Draw draw;
    for (int round = 0; round < 150; ++round) {
        const Rational fx = draw.fraction(), fy = draw.fraction();
        std::array<Rational, 3> directrix{draw.fraction(), draw.fraction(), draw.fraction()};  // u·x + v·y + w = 0
        // A directrix with u = v = 0 is no line, so u or v is set to 1, chosen by the round.
        if (sgn(directrix[0]) == 0 && sgn(directrix[1]) == 0) {
            directrix[round % 2] = 1;
        }
        const Rational& u = directrix[0];
        const Rational& v = directrix[1];
        // The offset is the directrix expression evaluated at the focus. Zero would put the focus
        // on the directrix, so w is raised by 1, which makes the offset exactly 1.
        Rational offset = u * fx + v * fy + directrix[2];
        if (sgn(offset) == 0) {
            directrix[2] += 1;
            offset = 1;
        }
        // (u² + v²)|PF|² = (u·x + v·y + w)²
        const Rational n = u * u + v * v;
        const Rational& w = directrix[2];
        // These are the coefficients of n|PF|² − (ux + vy + w)² = 0. For example, xx = n − u² = v²
        // and the x coefficient is −2n·fx − 2uw.
        const ConicEquation equation = scaled({n - u * u, -2 * u * v, n - v * v, -2 * n * fx - 2 * u * w,
                                               -2 * n * fy - 2 * v * w, n * (fx * fx + fy * fy) - w * w},
                                              draw.nonZero());
        SCOPED_TRACE(round);
        const ConicAnalysis analysis = *analyseConic(equation);
        ASSERT_EQ(analysis.kind, ConicKind::Parabola) << analysis.text.toStdString();
        const std::vector<Point> foci = exactPoints(analysis, QStringLiteral("焦点"));
        ASSERT_EQ(foci.size(), 1U);
        EXPECT_EQ(foci[0].x, Surd(fx));
        EXPECT_EQ(foci[0].y, Surd(fy));
        ASSERT_EQ(analysis.lines.size(), 1U);
        EXPECT_EQ(analysis.lines[0].name, QStringLiteral("准线"));
        EXPECT_TRUE(sameLine(analysis.lines[0], directrix)) << analysis.text.toStdString();
        const Surd p = measure(analysis, QStringLiteral("p"));
        // p is the distance from the focus to the directrix, |offset|/√n. For example, the line x
        // = 0 with focus (2, 0) gives offset 2, n = 1 and p² = 4.
        EXPECT_EQ(p * p, Surd(Rational(offset * offset / n)));
        // The vertex: on the curve, as far from the focus as from the directrix, p/2 each.
        const std::vector<Point> vertices = exactPoints(analysis, QStringLiteral("顶点"));
        ASSERT_EQ(vertices.size(), 1U);
        const Point& vertex = vertices[0];
        EXPECT_TRUE(valueAt(equation, vertex).isZero());
        const Surd toLine = Surd(u) * vertex.x + Surd(v) * vertex.y + Surd(w);
        // The squared distance to the line is toLine²/n, so equality with |VF|² is checked after
        // multiplying by n.
        EXPECT_EQ(squaredDistance(vertex, foci[0]) * Surd(n), toLine * toLine);
        // The vertex is p/2 from the focus, so 4|VF|² = p².
        EXPECT_EQ(squaredDistance(vertex, foci[0]) * Surd(4), p * p);
    }
}

TEST(ConicProperties, CirclesGiveBackTheirCentreAndRadius)
{
    Draw draw;
    for (int round = 0; round < 60; ++round) {
        const Rational h = draw.fraction(), k = draw.fraction();
        const Rational rSquared = draw.positive();
        // (x − h)² + (y − k)² − r² expands to x² + y² − 2hx − 2ky + h² + k² − r², with no x·y
        // term.
        const ConicEquation equation = scaled({1, 0, 1, -2 * h, -2 * k, h * h + k * k - rSquared}, draw.nonZero());
        SCOPED_TRACE(round);
        const ConicAnalysis analysis = *analyseConic(equation);
        ASSERT_EQ(analysis.kind, ConicKind::Circle);
        const Point centre = exactPoint(analysis.keyPoints.front());
        EXPECT_EQ(centre.x, Surd(h));
        EXPECT_EQ(centre.y, Surd(k));
        const Surd r = measure(analysis, QStringLiteral("r"));
        EXPECT_EQ(r * r, Surd(rSquared));
    }
}

TEST(ConicProperties, ProductsOfLinesGiveBackTheLines)
{
    Draw draw;
    for (int round = 0; round < 150; ++round) {
        std::array<Rational, 3> l1{draw.fraction(), draw.fraction(), draw.fraction()};
        std::array<Rational, 3> l2{draw.fraction(), draw.fraction(), draw.fraction()};
        // A factor with u = v = 0 would be a constant rather than a line, so u is set to 1.
        for (std::array<Rational, 3>* each : {&l1, &l2}) {
            if (sgn((*each)[0]) == 0 && sgn((*each)[1]) == 0) {
                (*each)[0] = 1;
            }
        }
        // Every third round makes l₂ a multiple of l₁ in u and v. When the round is also even, w
        // is scaled the same way, giving the same line; otherwise w is random and may still
        // coincide, which is why "same" is computed below rather than assumed.
        if (round % 3 == 0) {  // parallel ones, now and then the same line
            const Rational by = draw.nonZero();
            l2 = {l1[0] * by, l1[1] * by, round % 2 == 0 ? l1[2] * by : draw.fraction()};
        }
        SCOPED_TRACE(round);
        const ConicAnalysis analysis = *analyseConic(scaled(product(l1, l2), draw.nonZero()));
        // The lines cross exactly when the determinant u₁v₂ − v₁u₂ is nonzero.
        const bool crossing = sgn(Rational(l1[0] * l2[1] - l1[1] * l2[0])) != 0;
        // Parallel lines are the same line when w is proportional too; this is checked by
        // cross-multiplying w against u and against v.
        const bool same = !crossing && l1[0] * l2[2] == l1[2] * l2[0] && l1[1] * l2[2] == l1[2] * l2[1];
        const ConicKind kind = crossing ? ConicKind::CrossingLines : same ? ConicKind::OneLine : ConicKind::ParallelLines;
        ASSERT_EQ(analysis.kind, kind);
        ASSERT_EQ(analysis.lines.size(), same ? 1U : 2U);
        const std::vector<ConicLine>& lines = analysis.lines;
        // The order of the lines is not fixed, so each reported line only has to match one factor.
        // For a single line, front and back are the same entry.
        EXPECT_TRUE(sameLine(lines[0], l1) || sameLine(lines[0], l2)) << analysis.text.toStdString();
        EXPECT_TRUE(sameLine(lines.back(), l1) || sameLine(lines.back(), l2)) << analysis.text.toStdString();
    }
}

TEST(ConicProperties, DefiniteFormsMeetTheirCentreOrNothing)
{
    Draw draw;
    for (int round = 0; round < 60; ++round) {
        // a(x − h)² + b(x − h)(y − k) + c(y − k)² + m with b² < 4ac.
        const Rational a = draw.whole(1, 5), c = draw.whole(1, 5);
        Rational b = draw.whole(-4, 4);
        // Halving b keeps the quadratic form positive-definite. For example, a = c = 1 and b = 4
        // gives 4 after one halving, which is not below 4, and 1 after a second; b = 3 becomes
        // 3/2.
        while (b * b >= 4 * a * c) {
            b /= 2;
        }
        const Rational h = draw.fraction(), k = draw.fraction();
        // With m = 0 only the centre satisfies the equation. With m ≥ 1 the definite form plus m
        // is never zero, so there is no graph.
        const Rational m = round % 2 == 0 ? Rational(0) : Rational(draw.whole(1, 4));
        // Expanding a(x − h)² + b(x − h)(y − k) + c(y − k)² + m gives x coefficient −2ah − bk, y
        // coefficient −bh − 2ck, and constant ah² + bhk + ck² + m.
        const ConicEquation equation{a,
                                     b,
                                     c,
                                     -2 * a * h - b * k,
                                     -b * h - 2 * c * k,
                                     a * h * h + b * h * k + c * k * k + m};
        SCOPED_TRACE(round);
        const ConicAnalysis analysis = *analyseConic(scaled(equation, draw.nonZero()));
        if (sgn(m) == 0) {
            EXPECT_EQ(analysis.kind, ConicKind::OnePoint);
            // The expected text is built with the same surd formatter, so only the wording around
            // the coordinates is under test.
            const QString centre = surdText(Surd(h), Notation::Textbook) + QStringLiteral(", ") +
                                   surdText(Surd(k), Notation::Textbook);
            EXPECT_EQ(analysis.text, QStringLiteral("一个点：(") + centre + u')');
        } else {
            EXPECT_EQ(analysis.kind, ConicKind::NoGraph);
            EXPECT_EQ(analysis.text, QStringLiteral("无图像"));
        }
    }
    // (x + y)² + 1 = 0: imaginary parallel lines.
    EXPECT_EQ(analyseConic({1, 2, 1, 0, 0, 1})->kind, ConicKind::NoGraph);
}

double distance(const ConicPoint& p, const ConicPoint& q)
{
    // Uses only the approximate double coordinates, so it works whether or not exact ones exist.
    return std::hypot(p.x.approximate - q.x.approximate, p.y.approximate - q.y.approximate);
}

// Random whole coefficients, mostly turned by angles without exact cosines:
// exact elements satisfy the definitions exactly, the rest to 1e-9.
TEST(ConicProperties, RandomEquationsHaveElementsTrueToTheDefinitions)
{
    Draw draw;
    // Counts the vertices checked through doubles; the final check requires more than 50, so the
    // approximate path is really taken.
    int approximate = 0;
    for (int round = 0; round < 400; ++round) {
        // All six coefficients are whole numbers in −5..5. Equations that give no analysis are
        // skipped.
        const ConicEquation equation{draw.whole(-5, 5), draw.whole(-5, 5), draw.whole(-5, 5),
                                     draw.whole(-5, 5), draw.whole(-5, 5), draw.whole(-5, 5)};
        const std::optional<ConicAnalysis> analysis = analyseConic(equation);
        if (!analysis) {
            continue;
        }
        SCOPED_TRACE(analysis->text.toStdString());
        // Guards against non-finite doubles showing up in the printed text.
        EXPECT_FALSE(analysis->text.contains(QStringLiteral("inf")) || analysis->text.contains(QStringLiteral("nan")));
        for (const ConicLine& line : analysis->lines) {
            // Two points of each line lie on a degenerate conic; every line is exact.
            if (analysis->kind == ConicKind::CrossingLines || analysis->kind == ConicKind::ParallelLines ||
                analysis->kind == ConicKind::OneLine) {
                // These points lie on a·x + b·y = c only when the line is given with b = 1, or
                // with a = 1 when b = 0, so the test relies on lines coming in that form. For
                // example, with b = 1 the point (1, c − a) gives a + c − a = c.
                const Point p = line.b.isZero() ? Point{line.c, Surd()} : Point{Surd(), line.c};
                const Point q = line.b.isZero() ? Point{line.c, Surd(1)} : Point{Surd(1), line.c - line.a};
                EXPECT_TRUE(valueAt(equation, p).isZero() && valueAt(equation, q).isZero());
            }
        }
        if (analysis->kind != ConicKind::Ellipse && analysis->kind != ConicKind::Hyperbola) {
            continue;
        }
        // The first measure is taken as a. The key points are expected to be the centre, then the
        // two foci at indices 1 and 2, then the vertices from index 3 on, which gives 7 for an
        // ellipse and 5 for a hyperbola.
        const double a = analysis->measures[0].value.approximate;
        const auto& points = analysis->keyPoints;
        ASSERT_EQ(points.size(), analysis->kind == ConicKind::Ellipse ? 7U : 5U);
        // The tolerances grow with a: 1e-9·scale² for the equation's value and 1e-9·scale for
        // distances.
        const double scale = std::max({std::abs(a), 1.0});
        for (std::size_t i = 3; i < points.size(); ++i) {
            const ConicPoint& vertex = points[i];
            if (vertex.x.exact && vertex.y.exact) {
                EXPECT_TRUE(valueAt(equation, {*vertex.x.exact, *vertex.y.exact}).isZero());
            } else {
                ++approximate;
                const double x = vertex.x.approximate, y = vertex.y.approximate;
                const double value = nearestDouble(equation.xx) * x * x + nearestDouble(equation.xy) * x * y +
                                     nearestDouble(equation.yy) * y * y + nearestDouble(equation.x) * x +
                                     nearestDouble(equation.y) * y + nearestDouble(equation.constant);
                EXPECT_NEAR(value, 0, 1e-9 * scale * scale);
            }
            // The foci are read from key points 1 and 2.
            const double d1 = distance(vertex, points[1]);
            const double d2 = distance(vertex, points[2]);
            // The sum of the distances is 2a for an ellipse, including the minor-axis ends, which
            // are a from each focus; for a hyperbola the absolute difference is 2a.
            EXPECT_NEAR(analysis->kind == ConicKind::Ellipse ? d1 + d2 : std::abs(d1 - d2), 2 * a, 1e-9 * scale);
        }
    }
    EXPECT_GT(approximate, 50) << "the fallback is hardly exercised";
}

}  // namespace
}  // namespace molan::exact
