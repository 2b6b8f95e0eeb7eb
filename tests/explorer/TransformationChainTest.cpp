// 变换说明 lines worked by hand, and each chain applied step by step to its
// basic curve, which must give back the typed function.

#include "explorer/core/TransformationText.h"
#include "formula/FormulaParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace molan::explorer {
namespace {

using Curve = std::function<double(double)>;
// Used by the truth curves and by the φ values given to the parameter lookup.
constexpr double kPi = std::numbers::pi;

// One table row: name becomes the test's name, typed is the row as a person writes it, line is the
// expected 变换说明 text, and truth is the same function written directly in C++ to check the chain
// against.
struct ChainCase {
    const char* name;
    const char16_t* typed;
    const char16_t* line;
    Curve truth;
};

// parsed must hold a ParsedFormula; if parsing fails, std::get throws std::bad_variant_access and
// the test errors. The default parameters are empty.
std::optional<TransformationChain> chainOf(const char16_t* typed, const ParameterValues& parameters = {})
{
    const formula::ParseResult parsed = formula::parseFormula(QString::fromUtf16(typed));
    const auto& read = std::get<formula::ParsedFormula>(parsed);
    return transformationChainOf(*read.root, parameters);
}

// Maps the chain's base to its plain curve; for Exponential the base number is read from the
// chain, so 0.5^x becomes pow(0.5, x). An enum value not listed falls through to an empty
// std::function.
Curve basic(const TransformationChain& chain)
{
    switch (chain.base) {
    case BaseCurve::Sine: return [](double x) { return std::sin(x); };
    case BaseCurve::Cosine: return [](double x) { return std::cos(x); };
    case BaseCurve::Square: return [](double x) { return x * x; };
    case BaseCurve::Cube: return [](double x) { return x * x * x; };
    case BaseCurve::Reciprocal: return [](double x) { return 1 / x; };
    case BaseCurve::SquareRoot: return [](double x) { return std::sqrt(x); };
    case BaseCurve::Absolute: return [](double x) { return std::fabs(x); };
    case BaseCurve::NaturalExp: return [](double x) { return std::exp(x); };
    case BaseCurve::Exponential: return [a = chain.baseNumber.value](double x) { return std::pow(a, x); };
    case BaseCurve::NaturalLog: return [](double x) { return std::log(x); };
    }
    return {};
}

// Each step as a textbook means it, on the function of the curve before it.
Curve applied(Curve f, const std::vector<TransformStep>& steps)
{
    // Each step wraps the curve built so far, so the steps compose in the listed order. Worked:
    // sin with ShiftX d = −π/3 gives sin(x + π/3); StretchX d = 1/2 then gives sin(2x + π/3);
    // StretchY d = 2 gives 2sin(2x + π/3). The other order, StretchX 1/2 then ShiftX −π/6, gives
    // sin(2(x + π/6)), the same curve.
    for (const TransformStep& step : steps) {
        const double d = step.amount.value;
        switch (step.kind) {
        case StepKind::ShiftX: f = [f, d](double x) { return f(x - d); }; break;
        case StepKind::StretchX: f = [f, d](double x) { return f(x / d); }; break;
        case StepKind::MirrorY: f = [f](double x) { return f(-x); }; break;
        case StepKind::StretchY: f = [f, d](double x) { return d * f(x); }; break;
        case StepKind::MirrorX: f = [f](double x) { return -f(x); }; break;
        case StepKind::ShiftY: f = [f, d](double x) { return f(x) + d; }; break;
        }
    }
    return f;
}

// Eight fixed x of both signs, none at a pole of the table's rows such as x = 1 or x = −2. Where
// the truth is NaN (outside the domain of √ or ln), the chain must be NaN too, so domains must
// agree as well as values; elsewhere the tolerance grows with |want|.
void expectSameCurve(const Curve& chained, const Curve& truth)
{
    for (double x : {-2.7, -1.3, -0.4, 0.35, 0.9, 1.6, 2.45, 3.8}) {
        const double want = truth(x);
        const double got = chained(x);
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << "x = " << x;
        } else {
            EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want))) << "x = " << x;
        }
    }
}

// Parameterized over the table; the fixture keeps no state of its own.
class ChainTable : public ::testing::TestWithParam<ChainCase> {};

// The line is built from the raw text and must match in full, including the 或者 part that gives the
// second order.
TEST_P(ChainTable, TextbookWords)
{
    EXPECT_EQ(transformationLine(QString::fromUtf16(GetParam().typed)), QString::fromUtf16(GetParam().line));
}

// otherOrder is empty when only one order is written, as for ω = 1; otherwise both orders must
// rebuild the typed function.
TEST_P(ChainTable, EachOrderAppliedToTheBasicCurveGivesTheRow)
{
    const std::optional<TransformationChain> chain = chainOf(GetParam().typed);
    ASSERT_TRUE(chain.has_value());
    expectSameCurve(applied(basic(*chain), chain->steps), GetParam().truth);
    if (!chain->otherOrder.empty()) {
        expectSameCurve(applied(basic(*chain), chain->otherOrder), GetParam().truth);
    }
}

// The last lambda names each instance by its name field, so the names must be unique and usable as
// test names.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChainTable,
    ::testing::Values(
        ChainCase{"sineBothOrders", u"2sin(2x+π/3)",
                  u"变换说明：由 y = sin x 的图像，先向左平移 π/3 个单位，再把横坐标缩短到原来的 1/2 倍（纵坐标不变），"
                  u"再把纵坐标伸长到原来的 2 倍（横坐标不变）；或者先把横坐标缩短到原来的 1/2 倍（纵坐标不变），"
                  u"再向左平移 π/6 个单位，再把纵坐标伸长到原来的 2 倍（横坐标不变）",
                  [](double x) { return 2 * std::sin(2 * x + kPi / 3); }},
        // ω = 1: the order does not matter, one order only.
        ChainCase{"sineShiftedUpAndRight", u"y = sin(x-π/6)+1",
                  u"变换说明：由 y = sin x 的图像，先向右平移 π/6 个单位，再向上平移 1 个单位",
                  [](double x) { return std::sin(x - kPi / 6) + 1; }},
        ChainCase{"cosineStretched", u"3cos(x/2)",
                  u"变换说明：由 y = cos x 的图像，先把横坐标伸长到原来的 2 倍（纵坐标不变），"
                  u"再把纵坐标伸长到原来的 3 倍（横坐标不变）",
                  [](double x) { return 3 * std::cos(x / 2); }},
        // Negative ω and A: reflections; cos(−2(x − π/8)) = cos(π/4 − 2x).
        ChainCase{"cosineBothMirrors", u"-0.5cos(π/4-2x)-1",
                  u"变换说明：由 y = cos x 的图像，先向左平移 π/4 个单位，再把横坐标缩短到原来的 1/2 倍（纵坐标不变），"
                  u"再作关于 y 轴对称的图像，再把纵坐标缩短到原来的 1/2 倍（横坐标不变），再作关于 x 轴对称的图像，"
                  u"再向下平移 1 个单位；或者先把横坐标缩短到原来的 1/2 倍（纵坐标不变），再作关于 y 轴对称的图像，"
                  u"再向右平移 π/8 个单位，再把纵坐标缩短到原来的 1/2 倍（横坐标不变），再作关于 x 轴对称的图像，"
                  u"再向下平移 1 个单位",
                  [](double x) { return -0.5 * std::cos(kPi / 4 - 2 * x) - 1; }},
        // ω = 1/√2 and A = √2.
        ChainCase{"surds", u"√(2)·sin(x/√(2))",
                  u"变换说明：由 y = sin x 的图像，先把横坐标伸长到原来的 √2 倍（纵坐标不变），"
                  u"再把纵坐标伸长到原来的 √2 倍（横坐标不变）",
                  [](double x) { return std::sqrt(2.0) * std::sin(x / std::sqrt(2.0)); }},
        // x² − 2x = (x − 1)² − 1
        ChainCase{"parabolaGeneralForm", u"x^2-2x",
                  u"变换说明：y = (x − 1)² − 1，顶点 (1, −1)；由 y = x² 的图像，先向右平移 1 个单位，再向下平移 1 个单位",
                  [](double x) { return x * x - 2 * x; }},
        // 2x² + 4x + 5 = 2(x + 1)² + 3
        ChainCase{"parabolaStretched", u"2x²+4x+5",
                  u"变换说明：y = 2(x + 1)² + 3，顶点 (−1, 3)；由 y = x² 的图像，先向左平移 1 个单位，"
                  u"再把纵坐标伸长到原来的 2 倍（横坐标不变），再向上平移 3 个单位",
                  [](double x) { return 2 * x * x + 4 * x + 5; }},
        ChainCase{"parabolaVertexForm", u"-(x-3)^2/2+1",
                  u"变换说明：y = −(1/2)(x − 3)² + 1，顶点 (3, 1)；由 y = x² 的图像，先向右平移 3 个单位，"
                  u"再把纵坐标缩短到原来的 1/2 倍（横坐标不变），再作关于 x 轴对称的图像，再向上平移 1 个单位",
                  [](double x) { return -(x - 3) * (x - 3) / 2 + 1; }},
        ChainCase{"parabolaMovedDown", u"x^2-2",
                  u"变换说明：y = x² − 2，顶点 (0, −2)；由 y = x² 的图像，向下平移 2 个单位",
                  [](double x) { return x * x - 2; }},
        ChainCase{"cube", u"(x+1)^3-2", u"变换说明：由 y = x³ 的图像，先向左平移 1 个单位，再向下平移 2 个单位",
                  [](double x) { return (x + 1) * (x + 1) * (x + 1) - 2; }},
        // (2x)³ = 8x³
        ChainCase{"cubeStretched", u"(2x)³", u"变换说明：由 y = x³ 的图像，把纵坐标伸长到原来的 8 倍（横坐标不变）",
                  [](double x) { return 8 * x * x * x; }},
        // (x + 1)/(x − 1) = 1 + 2/(x − 1)
        ChainCase{"reciprocalQuotient", u"(x+1)/(x-1)",
                  u"变换说明：由 y = 1/x 的图像，先向右平移 1 个单位，再把纵坐标伸长到原来的 2 倍（横坐标不变），"
                  u"再向上平移 1 个单位",
                  [](double x) { return (x + 1) / (x - 1); }},
        // 1/(2x + 4) = (1/2)·1/(x + 2)
        ChainCase{"reciprocalOfLinear", u"1/(2x+4)",
                  u"变换说明：由 y = 1/x 的图像，先向左平移 2 个单位，再把纵坐标缩短到原来的 1/2 倍（横坐标不变）",
                  [](double x) { return 1 / (2 * x + 4); }},
        ChainCase{"rootBothOrders", u"√(2x-1)",
                  u"变换说明：由 y = √x 的图像，先向右平移 1 个单位，再把横坐标缩短到原来的 1/2 倍（纵坐标不变）；"
                  u"或者先把横坐标缩短到原来的 1/2 倍（纵坐标不变），再向右平移 1/2 个单位",
                  [](double x) { return std::sqrt(2 * x - 1); }},
        ChainCase{"rootMirrored", u"sqrt(-x)", u"变换说明：由 y = √x 的图像，作关于 y 轴对称的图像",
                  [](double x) { return std::sqrt(-x); }},
        // −|2x + 2| = −2|x + 1|
        ChainCase{"absoluteValue", u"-|2x+2|",
                  u"变换说明：由 y = |x| 的图像，先向左平移 1 个单位，再把纵坐标伸长到原来的 2 倍（横坐标不变），"
                  u"再作关于 x 轴对称的图像",
                  [](double x) { return -std::fabs(2 * x + 2); }},
        ChainCase{"naturalExp", u"e^(x-1)", u"变换说明：由 y = eˣ 的图像，向右平移 1 个单位",
                  [](double x) { return std::exp(x - 1); }},
        ChainCase{"expMirrored", u"exp(-x)+1", u"变换说明：由 y = eˣ 的图像，先作关于 y 轴对称的图像，再向上平移 1 个单位",
                  [](double x) { return std::exp(-x) + 1; }},
        ChainCase{"powerOfTwo", u"2^(x+1)", u"变换说明：由 y = 2ˣ 的图像，向左平移 1 个单位",
                  [](double x) { return std::pow(2.0, x + 1); }},
        ChainCase{"powerOfAHalf", u"0.5^x-1", u"变换说明：由 y = (1/2)ˣ 的图像，向下平移 1 个单位",
                  [](double x) { return std::pow(0.5, x) - 1; }},
        ChainCase{"logarithmBothOrders", u"2ln(x/2-1)",
                  u"变换说明：由 y = ln x 的图像，先向右平移 1 个单位，再把横坐标伸长到原来的 2 倍（纵坐标不变），"
                  u"再把纵坐标伸长到原来的 2 倍（横坐标不变）；或者先把横坐标伸长到原来的 2 倍（纵坐标不变），"
                  u"再向右平移 2 个单位，再把纵坐标伸长到原来的 2 倍（横坐标不变）",
                  [](double x) { return 2 * std::log(x / 2 - 1); }}),
    [](const ::testing::TestParamInfo<ChainCase>& row) { return std::string(row.param.name); });

// Refused rows: sums and products not of one basic curve, a basic curve of a non-linear inner
// term, a bare line or basic curve with nothing to move (2x+1, sin x, x^2), a constant, zero
// coefficients, 1/(x−x), tan, a base of −2 or 1, an unfinished "2+", and extreme coefficients.
TEST(TransformationChain, RowsThatAreNoShiftedBasicCurveGiveNoLine)
{
    for (const char16_t* typed : {u"x^3+x", u"sin(x)^2", u"sin(x)+cos(x)", u"sin(x^2)", u"2x+1", u"sin x", u"x^2",
                                  u"7", u"1/x^2", u"ln(x)/x", u"0sin(x)", u"sin(0x)", u"1/(x-x)", u"tan(2x)",
                                  u"(-2)^x", u"1^x", u"2+", u"10^400x", u"sin(0.1^320x)"}) {
        // No line is an empty QString.
        EXPECT_EQ(transformationLine(QString::fromUtf16(typed)), QString()) << QString::fromUtf16(typed).toStdString();
    }
}

// A parameter of the row counts with its current value: a = 0.5 is the exact 1/2.
TEST(TransformationChain, ParametersTakeTheirCurrentValues)
{
    using formula::FormulaNode;
    // The tree is built by hand, bypassing the parser, so the letter a reaches
    // transformationChainOf as a plain Variable node.
    auto letter = [](char16_t name) {
        auto node = std::make_unique<FormulaNode>();
        node->kind = FormulaNode::Kind::Variable;
        node->variable = name;
        return node;
    };
    auto sine = std::make_unique<FormulaNode>();
    sine->kind = FormulaNode::Kind::Apply;
    sine->function = formula::Function::Sin;
    sine->left = letter(u'x');
    FormulaNode row;  // a·sin x
    row.kind = FormulaNode::Kind::Multiply;
    row.left = letter(u'a');
    row.right = std::move(sine);

    // Without a lookup the letter a has no value, so no chain. With a = −0.5 the negative
    // amplitude splits into a vertical shrink to 1/2 followed by the mirror in the x axis.
    EXPECT_FALSE(transformationChainOf(row).has_value());
    // The lookup answers only for a; every other name, x included, gets nullopt.
    const std::optional<TransformationChain> chain =
        transformationChainOf(row, [](char16_t name) { return name == u'a' ? std::optional(-0.5) : std::nullopt; });
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(transformationText(*chain), QStringLiteral("变换说明：由 y = sin x 的图像，先把纵坐标缩短到原来的 1/2 倍"
                                                         "（横坐标不变），再作关于 x 轴对称的图像"));
    // Applying the steps to sin must give −0.5·sin x at every test point.
    expectSameCurve(applied(basic(*chain), chain->steps), [](double x) { return -0.5 * std::sin(x); });
}

// A slider's value is shown as typed: π/3 as π/3, a long decimal as a decimal, never as a huge fraction.
TEST(TransformationChain, ParameterValuesAreShownAsAPersonSetThem)
{
    // Builds a lookup that answers only for φ, with the given value.
    const auto phiIs = [](double value) {
        return [value](char16_t name) { return name == u'φ' ? std::optional(value) : std::nullopt; };
    };
    EXPECT_EQ(transformationLine(QStringLiteral("sin(x+φ)"), phiIs(kPi / 3)),
              QStringLiteral("变换说明：由 y = sin x 的图像，向左平移 π/3 个单位"));
    EXPECT_EQ(transformationLine(QStringLiteral("sin(x+φ)"), phiIs(0.25)),
              QStringLiteral("变换说明：由 y = sin x 的图像，向左平移 1/4 个单位"));
    // Only the prefix and the absence of a slash are checked, so the exact decimal digits are left
    // open.
    const QString longDecimal = transformationLine(QStringLiteral("sin(x+φ)"), phiIs(0.1234567891234));
    EXPECT_TRUE(longDecimal.startsWith(QStringLiteral("变换说明："))) << longDecimal.toStdString();
    EXPECT_FALSE(longDecimal.contains(u'/')) << longDecimal.toStdString();
}

}  // namespace
}  // namespace molan::explorer
