#include "exact/ConicAnalysis.h"
#include "exact/ExactText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

namespace molan::exact {

// Defined with the surd tests.
void PrintTo(const Surd& value, std::ostream* out);

namespace {

Rational ratio(const char* text)
{
    Rational value(text);
    value.canonicalize();
    return value;
}

Surd root(long n) { return *Surd::squareRootOf(Rational(n)); }

ConicEquation equationOf(const std::array<const char*, 6>& coefficients)
{
    return {ratio(coefficients[0]), ratio(coefficients[1]), ratio(coefficients[2]),
            ratio(coefficients[3]), ratio(coefficients[4]), ratio(coefficients[5])};
}

struct ConicCase {
    const char* name;
    std::array<const char*, 6> coefficients;  // x², xy, y², x, y, 1
    ConicKind kind;
    const char16_t* text;
};

void PrintTo(const ConicCase& row, std::ostream* out) { *out << row.name; }

class ConicTable : public ::testing::TestWithParam<ConicCase> {};

// Every line worked by hand from the equation in the comment.
TEST_P(ConicTable, NamesTheKindAndItsElements)
{
    const ConicCase& row = GetParam();
    const std::optional<ConicAnalysis> analysis = analyseConic(equationOf(row.coefficients));
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->kind, row.kind);
    EXPECT_EQ(analysis->text, QString::fromUtf16(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Conics, ConicTable,
    ::testing::Values(
        // (x − 1)² + (y + 2)² = 9
        ConicCase{"circle", {"1", "0", "1", "-2", "4", "-4"}, ConicKind::Circle, u"圆：圆心 (1, \u22122)，半径 r = 3"},
        // x² + y² = 2, written as −x² − y² + 2 = 0
        ConicCase{"circleNegated", {"-1", "0", "-1", "0", "0", "2"}, ConicKind::Circle, u"圆：圆心 (0, 0)，半径 r = √2"},
        // x²/4 + y²/3 = 1
        ConicCase{"ellipse",
                  {"1/4", "0", "1/3", "0", "0", "-1"},
                  ConicKind::Ellipse,
                  u"椭圆：a = 2，b = √3，c = 1，e = 1/2，焦点 (\u22121, 0)、(1, 0)，"
                  u"顶点 (\u22122, 0)、(2, 0)、(0, \u2212√3)、(0, √3)"},
        // x²/3 + y²/4 = 1: the major axis is the y axis
        ConicCase{"ellipseUpright",
                  {"1/3", "0", "1/4", "0", "0", "-1"},
                  ConicKind::Ellipse,
                  u"椭圆：a = 2，b = √3，c = 1，e = 1/2，焦点 (0, \u22121)、(0, 1)，"
                  u"顶点 (0, \u22122)、(0, 2)、(\u2212√3, 0)、(√3, 0)"},
        // (x − 1)²/4 + (y + 2)² = 1
        ConicCase{"ellipseShifted",
                  {"1/4", "0", "1", "-1/2", "4", "13/4"},
                  ConicKind::Ellipse,
                  u"椭圆：中心 (1, \u22122)，a = 2，b = 1，c = √3，e = √3/2，焦点 (1\u2212√3, \u22122)、(1+√3, \u22122)，"
                  u"顶点 (\u22121, \u22122)、(3, \u22122)、(1, \u22123)、(1, \u22121)"},
        // x² + xy + y² = 3: in axes turned 45°, x'²/2 + 3y'²/2 = 3, so a² = 6 along
        // y = −x, b² = 2 along y = x, c² = 4; a vertex (√3, −√3) gives 3 − 3 + 3 = 3.
        ConicCase{"ellipseTurned",
                  {"1", "1", "1", "0", "0", "-3"},
                  ConicKind::Ellipse,
                  u"椭圆：a = √6，b = √2，c = 2，e = √6/3，焦点 (\u2212√2, √2)、(√2, \u2212√2)，"
                  u"顶点 (\u2212√3, √3)、(√3, \u2212√3)、(\u22121, \u22121)、(1, 1)"},
        // x²/4 − y²/5 = 1
        ConicCase{"hyperbola",
                  {"1/4", "0", "-1/5", "0", "0", "-1"},
                  ConicKind::Hyperbola,
                  u"双曲线：a = 2，b = √5，c = 3，e = 3/2，焦点 (\u22123, 0)、(3, 0)，顶点 (\u22122, 0)、(2, 0)，"
                  u"渐近线 y = ±(√5/2)x"},
        // (y − 1)²/9 − (x + 2)²/16 = 1, times 144
        ConicCase{"hyperbolaShiftedUpright",
                  {"-9", "0", "16", "-36", "-32", "-164"},
                  ConicKind::Hyperbola,
                  u"双曲线：中心 (\u22122, 1)，a = 3，b = 4，c = 5，e = 5/3，焦点 (\u22122, \u22124)、(\u22122, 6)，"
                  u"顶点 (\u22122, \u22122)、(\u22122, 4)，渐近线 y \u2212 1 = ±(3/4)(x + 2)"},
        // xy = 1: the rectangular hyperbola on y = x
        ConicCase{"rectangular",
                  {"0", "1", "0", "0", "0", "-1"},
                  ConicKind::Hyperbola,
                  u"双曲线：a = √2，b = √2，c = 2，e = √2，焦点 (\u2212√2, \u2212√2)、(√2, √2)，"
                  u"顶点 (\u22121, \u22121)、(1, 1)，渐近线 x = 0、y = 0"},
        // xy = −2: on y = −x, a² = b² = 4, c = 2√2
        ConicCase{"rectangularOtherWay",
                  {"0", "1", "0", "0", "0", "2"},
                  ConicKind::Hyperbola,
                  u"双曲线：a = 2，b = 2，c = 2√2，e = √2，焦点 (\u22122, 2)、(2, \u22122)，"
                  u"顶点 (\u2212√2, √2)、(√2, \u2212√2)，渐近线 x = 0、y = 0"},
        // (x − 1)(y − 1) = 1
        ConicCase{"rectangularShifted",
                  {"0", "1", "0", "-1", "-1", "0"},
                  ConicKind::Hyperbola,
                  u"双曲线：中心 (1, 1)，a = √2，b = √2，c = 2，e = √2，焦点 (1\u2212√2, 1\u2212√2)、(1+√2, 1+√2)，"
                  u"顶点 (0, 0)、(2, 2)，渐近线 x = 1、y = 1"},
        // y² = 4x
        ConicCase{"parabola",
                  {"0", "0", "1", "-4", "0", "0"},
                  ConicKind::Parabola,
                  u"抛物线：p = 2，焦点 (1, 0)，准线 x = \u22121，顶点 (0, 0)"},
        // (x + 2)² = −8(y − 1)
        ConicCase{"parabolaDownShifted",
                  {"1", "0", "0", "4", "8", "-4"},
                  ConicKind::Parabola,
                  u"抛物线：p = 4，焦点 (\u22122, \u22121)，准线 y = 3，顶点 (\u22122, 1)"},
        // (x − y)² = 8(x + y): on y = x, distance from the focus (1, 1) to x + y + 2 = 0 is 2√2;
        // (3, −1) lies on it, 2√2 from both.
        ConicCase{"parabolaTurned",
                  {"1", "-2", "1", "-8", "-8", "0"},
                  ConicKind::Parabola,
                  u"抛物线：p = 2√2，焦点 (1, 1)，准线 y = \u2212x \u2212 2，顶点 (0, 0)"},
        ConicCase{"crossing", {"1", "0", "-1", "0", "0", "0"}, ConicKind::CrossingLines, u"两条相交直线：y = \u2212x、y = x"},
        // x(y − 1) = 0
        ConicCase{"crossingShifted", {"0", "1", "0", "-1", "0", "0"}, ConicKind::CrossingLines, u"两条相交直线：x = 0、y = 1"},
        // (2x − y − 1)(x + y − 2) = 0: slopes −1 and 2 through (1, 1)
        ConicCase{"crossingTurned",
                  {"2", "1", "-1", "-5", "1", "2"},
                  ConicKind::CrossingLines,
                  u"两条相交直线：y = \u2212x + 2、y = 2x \u2212 1"},
        ConicCase{"parallel", {"1", "0", "0", "0", "0", "-1"}, ConicKind::ParallelLines, u"两条平行直线：x = \u22121、x = 1"},
        // (x − y)² = 1
        ConicCase{"parallelTurned",
                  {"1", "-2", "1", "0", "0", "-1"},
                  ConicKind::ParallelLines,
                  u"两条平行直线：y = x \u2212 1、y = x + 1"},
        // y² = 2: irrational intercepts
        ConicCase{"parallelIrrational",
                  {"0", "0", "1", "0", "0", "-2"},
                  ConicKind::ParallelLines,
                  u"两条平行直线：y = \u2212√2、y = √2"},
        ConicCase{"oneLine", {"1", "0", "0", "0", "0", "0"}, ConicKind::OneLine, u"一条直线：x = 0"},
        // (x + y − 1)² = 0
        ConicCase{"oneLineTurned", {"1", "2", "1", "-2", "-2", "1"}, ConicKind::OneLine, u"一条直线：y = \u2212x + 1"},
        ConicCase{"point", {"1", "0", "1", "0", "0", "0"}, ConicKind::OnePoint, u"一个点：(0, 0)"},
        // (x − 1)² + 2(y + 1)² = 0
        ConicCase{"pointShifted", {"1", "0", "2", "-2", "4", "3"}, ConicKind::OnePoint, u"一个点：(1, \u22121)"},
        ConicCase{"noGraph", {"1", "0", "1", "0", "0", "1"}, ConicKind::NoGraph, u"无图像"},
        // x² + 1 = 0: the lines are imaginary
        ConicCase{"noGraphParallel", {"1", "0", "0", "0", "0", "1"}, ConicKind::NoGraph, u"无图像"},
        // 2x² + 2xy + y² = 1: λ = (3 ± √5)/2, a = 1/√λ₋ = (1+√5)/2, b = (√5−1)/2, but
        // c = ⁴√5 and the axis turns by an angle whose cosine is no surd. Digits from
        // the eigenvectors to 40 places.
        ConicCase{"noSurdForTheFoci",
                  {"2", "2", "1", "0", "0", "-1"},
                  ConicKind::Ellipse,
                  u"椭圆：a = (1+√5)/2，b = (\u22121+√5)/2，c ≈ 1.495348781，e ≈ 0.9241763718，"
                  u"焦点 (≈\u22120.7861513778, ≈1.27201965)、(≈0.7861513778, ≈\u22121.27201965)，"
                  u"顶点 (≈\u22120.8506508084, ≈1.37638192)、(≈0.8506508084, ≈\u22121.37638192)、"
                  u"(≈\u22120.5257311121, ≈\u22120.3249196962)、(≈0.5257311121, ≈0.3249196962)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ConicAnalysis, NeedsASquareTerm)
{
    EXPECT_FALSE(analyseConic(equationOf({"0", "0", "0", "2", "3", "-1"})).has_value());
}

TEST(ConicAnalysis, GivesTheKeyPointsWithExactCoordinates)
{
    // xy = 1
    const ConicAnalysis analysis = *analyseConic(equationOf({"0", "1", "0", "0", "0", "-1"}));
    struct Expected {
        const char16_t* name;
        Surd x;
        Surd y;
    };
    const std::array<Expected, 5> expected{{{u"中心", Surd(), Surd()},
                                            {u"焦点", -root(2), -root(2)},
                                            {u"焦点", root(2), root(2)},
                                            {u"顶点", Surd(-1), Surd(-1)},
                                            {u"顶点", Surd(1), Surd(1)}}};
    ASSERT_EQ(analysis.keyPoints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ConicPoint& point = analysis.keyPoints[i];
        EXPECT_EQ(point.name, QString::fromUtf16(expected[i].name));
        EXPECT_EQ(point.x.exact, expected[i].x);
        EXPECT_EQ(point.y.exact, expected[i].y);
        EXPECT_EQ(point.x.approximate, expected[i].x.nearestDouble());
        EXPECT_EQ(point.y.approximate, expected[i].y.nearestDouble());
    }
    EXPECT_EQ(conicPointText(analysis.keyPoints[1]), QStringLiteral("(\u2212√2, \u2212√2)"));
    // The asymptotes x = 0 and y = 0 as a·x + b·y = c.
    ASSERT_EQ(analysis.lines.size(), 2U);
    EXPECT_EQ(analysis.lines[0].name, QStringLiteral("渐近线"));
    const auto coefficients = [](const ConicLine& line) { return std::tuple(line.a, line.b, line.c); };
    EXPECT_EQ(coefficients(analysis.lines[0]), std::tuple(Surd(1), Surd(), Surd()));
    EXPECT_EQ(coefficients(analysis.lines[1]), std::tuple(Surd(), Surd(1), Surd()));
    const std::vector<ConicMeasure>& measures = analysis.measures;
    ASSERT_EQ(measures.size(), 4U);
    EXPECT_EQ(measures[2].name, QStringLiteral("c"));
    EXPECT_EQ(measures[2].value.exact, Surd(2));
}

TEST(ConicAnalysis, GivesTheNearestDoubleWhereNoSurdIsExact)
{
    // 2x² + 2xy + y² = 1, the focus in the fourth quadrant, to 40 places from the eigenvectors.
    const ConicAnalysis analysis = *analyseConic(equationOf({"2", "2", "1", "0", "0", "-1"}));
    const ConicPoint& focus = analysis.keyPoints[2];
    EXPECT_EQ(focus.name, QStringLiteral("焦点"));
    EXPECT_FALSE(focus.x.exact.has_value());
    EXPECT_NEAR(focus.x.approximate, 0.7861513777574232860695585, 1e-15);
    EXPECT_NEAR(focus.y.approximate, -1.272019649514068964252781, 1e-15);
    EXPECT_EQ(conicPointText(focus), QStringLiteral("(≈0.7861513778, ≈\u22121.27201965)"));
}

Rational powerOfTen(long exponent)
{
    Integer power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    return exponent < 0 ? Rational(Rational(1) / Rational(power)) : Rational(power);
}

TEST(ConicAnalysis, KeepsFarValuesFiniteAndNamesTheKindOnlyPastTheDoubleRange)
{
    // x² + y² = 2·10⁶²⁰: r = √2·10³¹⁰ is exact but too long to print, and no double holds it.
    const ConicAnalysis huge = *analyseConic({1, 0, 1, 0, 0, Rational(-2 * powerOfTen(620))});
    EXPECT_EQ(huge.text, QStringLiteral("圆"));
    ASSERT_EQ(huge.keyPoints.size(), 1U);
    EXPECT_EQ(huge.keyPoints[0].x.approximate, 0.0);
    // x² + xy + y² = 3·10⁻⁶⁰⁰: the ellipse of the table scaled by 10⁻³⁰⁰, too long to print exactly.
    const ConicAnalysis small = *analyseConic({1, 1, 1, 0, 0, Rational(-3 * powerOfTen(-600))});
    EXPECT_TRUE(small.text.startsWith(QStringLiteral("椭圆：a ≈ 2.449489743×10⁻³⁰⁰，"))) << small.text.toStdString();
    // 2x² + 2xy + y² = 10⁶⁰⁰: c² = √5·10⁶⁰⁰ is past the double range, c = ⁴√5·10³⁰⁰ is not.
    const ConicAnalysis far = *analyseConic({2, 2, 1, 0, 0, Rational(-powerOfTen(600))});
    const ConicPoint& focus = far.keyPoints[2];
    EXPECT_NEAR(focus.x.approximate / 1e300, 0.7861513777574232860695585, 1e-14);
    EXPECT_NEAR(focus.y.approximate / 1e300, -1.272019649514068964252781, 1e-14);
    EXPECT_FALSE(far.text.contains(QStringLiteral("inf")) || far.text.contains(QStringLiteral("nan")))
        << far.text.toStdString();
}

}  // namespace
}  // namespace molan::exact
