// Rows of the explorer read whole: the kind, and the 读作 line of each kind.

#include "formula/FormulaReading.h"
#include "formula/Formula.h"
#include "formula/FormulaRow.h"

#include <gtest/gtest.h>

namespace molan::formula {
namespace {

// One table case: the test name, the text as typed, the kind readRow must report and the whole
// reading line expected back.
struct RowCase {
    const char* name;
    const char16_t* typed;
    RowKind kind;
    const char16_t* reading;
};

class ReadRowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(ReadRowTable, TellsTheKindAndReadsItBack)
{
    const QString typed = QString::fromUtf16(GetParam().typed);
    const RowResult read = readRow(typed);
    // If readRow refuses the text, the FormulaError is printed as an int, so a failing case shows
    // why it was refused before the variant is read.
    ASSERT_TRUE(std::holds_alternative<ReadRow>(read)) << int(std::get<FormulaProblem>(read).error);
    const ReadRow& row = std::get<ReadRow>(read);
    EXPECT_EQ(row.kind, GetParam().kind);
    // The range texts "0" and "2π" show up in the parametric and polar lines as 0 ≤ t ≤ 2π and 0 ≤
    // θ ≤ 2π. The equation, inequality and function lines in the table carry no range.
    EXPECT_EQ(rowReadingLine(row, typed, QStringLiteral("0"), QStringLiteral("2π")),
              QString::fromUtf16(GetParam().reading));
}

// The cases pin the reading rules. Sides are spaced around the sign, ^2 shows as ², and <= shows
// as ≤. x comes before y even when the parts are typed swapped, theta spelled out reads as θ, and
// a bare expression or f(x)= reads as y =.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadRowTable,
    ::testing::Values(
        RowCase{"circle", u"x^2+y^2=4", RowKind::Equation, u"读作 x² + y² = 4"},
        RowCase{"ellipse", u"x²/4+y²/3=1", RowKind::Equation, u"读作 x²/4 + y²/3 = 1"},
        RowCase{"parabola", u"y^2=4x", RowKind::Equation, u"读作 y² = 4x"},
        RowCase{"hyperbola", u"x*y=1", RowKind::Equation, u"读作 x·y = 1"},
        RowCase{"verticalLine", u"x=3", RowKind::Equation, u"读作 x = 3"},
        RowCase{"yOnBothSides", u"y = x + y/2", RowKind::Equation, u"读作 y = x + y/2"},
        RowCase{"above", u"y>x^2", RowKind::Inequality, u"读作 y > x²"},
        RowCase{"disc", u"x^2+y^2<=4", RowKind::Inequality, u"读作 x² + y² ≤ 4"},
        RowCase{"belowLineFullWidthSign", u"y≥2x+1", RowKind::Inequality, u"读作 y ≥ 2x + 1"},
        RowCase{"ellipseByT", u"x=2cos(t), y=sin(t)", RowKind::Parametric, u"读作 x = 2cos t，y = sin t，0 ≤ t ≤ 2π"},
        RowCase{"partsSwappedFullWidthComma", u"y=sin(t)，x=t", RowKind::Parametric,
                u"读作 x = t，y = sin t，0 ≤ t ≤ 2π"},
        RowCase{"cardioid", u"r=1+cos(θ)", RowKind::Polar, u"读作 r = 1 + cos θ，0 ≤ θ ≤ 2π"},
        RowCase{"spiralThetaSpelled", u"r=2theta", RowKind::Polar, u"读作 r = 2θ，0 ≤ θ ≤ 2π"},
        RowCase{"functionWithY", u"y=x^2", RowKind::Function, u"读作 y = x²"},
        RowCase{"functionAlone", u"x^2-2x", RowKind::Function, u"读作 y = x² − 2·x"},
        RowCase{"functionOfX", u"f(x)=x+1", RowKind::Function, u"读作 y = x + 1"}),
    [](const auto& row) { return std::string(row.param.name); });

// A text readRow must refuse, with the error and the index in the typed text it points at.
struct RefusedRow {
    const char* name;
    const char16_t* typed;
    FormulaError error;
    int position;
};

class RefusedRows : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedRows, NameWhatIsWrongAndWhere)
{
    const RowResult read = readRow(QString::fromUtf16(GetParam().typed));
    ASSERT_TRUE(std::holds_alternative<FormulaProblem>(read));
    EXPECT_EQ(std::get<FormulaProblem>(read).error, GetParam().error);
    EXPECT_EQ(std::get<FormulaProblem>(read).position, GetParam().position);
}

// Positions point at the offending character. In "x+y" and "x+θ" index 2 is the y or θ, in "1<x<2"
// index 3 is the second sign, and "x^2+y^2=" gives 8, its length, for the side missing at the end.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedRows,
    ::testing::Values(RefusedRow{"noRelation", u"x+y", FormulaError::MissingRelation, 2},
                      RefusedRow{"yInAParametricPart", u"x=cos(t)+y, y=t", FormulaError::WrongVariable, 9},
                      RefusedRow{"rInAPolarRow", u"r=r*θ", FormulaError::WrongVariable, 2},
                      RefusedRow{"thetaInAFunction", u"x+θ", FormulaError::MissingRelation, 2},
                      RefusedRow{"twoXParts", u"x=t, x=2t", FormulaError::ParametricForm, 5},
                      RefusedRow{"chainedInequality", u"1<x<2", FormulaError::MisplacedSymbol, 3},
                      RefusedRow{"nothingLeftOfTheSign", u"=4", FormulaError::MissingOperand, 0},
                      RefusedRow{"nothingRightOfTheSign", u"x^2+y^2=", FormulaError::MissingOperand, 8},
                      RefusedRow{"thetaInAnEquation", u"x=θ", FormulaError::WrongVariable, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// A function box (the grapher) still takes only x and refuses the rest as before.
TEST(FunctionVocabulary, StaysAsItWas)
{
    // tokenizeFormula alone keeps the single-variable vocabulary: y is an unknown name, = a
    // misplaced symbol, and < and θ unknown characters. Each line dereferences problem, so each
    // text must fail.
    EXPECT_EQ(tokenizeFormula(QStringLiteral("x+y")).problem->error, FormulaError::UnknownName);
    EXPECT_EQ(tokenizeFormula(QStringLiteral("x=1")).problem->error, FormulaError::MisplacedSymbol);
    EXPECT_EQ(tokenizeFormula(QStringLiteral("x<1")).problem->error, FormulaError::UnknownCharacter);
    EXPECT_EQ(tokenizeFormula(QStringLiteral("θ")).problem->error, FormulaError::UnknownCharacter);
}

TEST(RowFormulas, EvaluateTheirVariables)
{
    const ReadRow row = std::get<ReadRow>(readRow(QStringLiteral("x^2+y^2=4")));
    // For the circle, row.first compiles to x² + y², which valueAt(3, 4) gives as 9 + 16 = 25.
    CompileResult left = compileFormula(row.first);
    ASSERT_TRUE(std::holds_alternative<CompiledFormula>(left));
    EXPECT_EQ(std::get<CompiledFormula>(left).valueAt(3.0, 4.0), 25.0);
    const ReadRow polar = std::get<ReadRow>(readRow(QStringLiteral("r=1+cos(θ)")));
    CompileResult r = compileFormula(polar.first);
    // For the polar row the compiled side is 1 + cos θ, read through valueAtParameter: at θ = 0 it
    // is 1 + 1 = 2.
    EXPECT_DOUBLE_EQ(std::get<CompiledFormula>(r).valueAtParameter(0.0), 2.0);
}

}  // namespace
}  // namespace molan::formula
