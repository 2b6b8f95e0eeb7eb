// Parameters in the explorer's rows: which letters are read as parameters,
// how the row reads back, and the values the compiled formula takes.

#include "formula/Formula.h"
#include "formula/FormulaReading.h"
#include "formula/FormulaRow.h"

#include <gtest/gtest.h>

namespace molan::formula {
namespace {

// One explorer row. parameters holds the letters found, and reading is the whole line
// rowReadingLine must give.
struct ParameterCase {
    const char* name;
    const char16_t* typed;
    RowKind kind;
    const char16_t* parameters;  // in the panel's order
    const char16_t* reading;
};

class ParameterRows : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterRows, ReadTheLettersAsParameters)
{
    // fromUtf16 reads the char16_t literal up to its terminating zero.
    const QString typed = QString::fromUtf16(GetParam().typed);
    const RowResult read = readRow(typed);
    // If reading fails, the error code is printed and the case stops before row is taken from the
    // variant.
    ASSERT_TRUE(std::holds_alternative<ReadRow>(read)) << int(std::get<FormulaProblem>(read).error);
    const ReadRow& row = std::get<ReadRow>(read);
    EXPECT_EQ(row.kind, GetParam().kind);
    QString letters;
    // The parameter letters are joined into a QString so a mismatch prints readably.
    for (char16_t letter : row.parameters) {
        letters += QChar(letter);
    }
    EXPECT_EQ(letters, QString::fromUtf16(GetParam().parameters));
    // "0" and "2π" are the bounds of t or θ. Only the parametric and polar lines in the table show
    // them, e.g. "0 ≤ t ≤ 2π".
    EXPECT_EQ(rowReadingLine(row, typed, QStringLiteral("0"), QStringLiteral("2π")),
              QString::fromUtf16(GetParam().reading));
}

// Parameter order puts small letters before capitals, alphabetically within each: "B*x+b+a" lists
// a, b, B. Spelled omega and phi read as ω and φ. t is a parameter in a function row but not in
// the parametric row. x and y are never listed, and r is a parameter only in the circle, where it
// is not the polar radius.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParameterRows,
    ::testing::Values(
        ParameterCase{"quadratic", u"a*x^2+b*x", RowKind::Function, u"ab", u"读作 y = a·x² + b·x"},
        ParameterCase{"lineWithY", u"y = kx + 1", RowKind::Function, u"k", u"读作 y = k·x + 1"},
        ParameterCase{"sineGreek", u"A sin(ωx+φ)", RowKind::Function, u"Aωφ", u"读作 y = A·sin(ω·x + φ)"},
        ParameterCase{"sineSpelled", u"Asin(omega x + phi)", RowKind::Function, u"Aωφ", u"读作 y = A·sin(ω·x + φ)"},
        ParameterCase{"smallBeforeCapital", u"B*x+b+a", RowKind::Function, u"abB", u"读作 y = B·x + b + a"},
        ParameterCase{"tIsAParameterHere", u"t*x+T", RowKind::Function, u"tT", u"读作 y = t·x + T"},
        ParameterCase{"circleOfRadiusR", u"x^2+y^2=r^2", RowKind::Equation, u"r", u"读作 x² + y² = r²"},
        ParameterCase{"halfPlane", u"y>kx", RowKind::Inequality, u"k", u"读作 y > k·x"},
        ParameterCase{"ellipseByT", u"x=a cos t, y=b sin t", RowKind::Parametric, u"ab",
                      u"读作 x = a·cos(t)，y = b·sin(t)，0 ≤ t ≤ 2π"},
        ParameterCase{"cardioid", u"r=a(1+cos θ)", RowKind::Polar, u"a", u"读作 r = a·(1 + cos θ)，0 ≤ θ ≤ 2π"},
        ParameterCase{"noParameter", u"x^2", RowKind::Function, u"", u"读作 y = x²"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParameterRows, ALetterGluedToAFunctionIsStillNamed)
{
    // In the Row vocabulary, "sina" is one unknown name of 4 units starting at 0, not sin applied
    // to a parameter a. The reading line then names no parameter.
    EXPECT_EQ(tokenizeFormula(QStringLiteral("sina+x"), Vocabulary::Row).problem,
              (FormulaProblem{FormulaError::UnknownName, 0, 4}));
    EXPECT_EQ(readingLine(QStringLiteral("sina+x")).indexOf(QStringLiteral("含参数")), -1);
}

TEST(ParameterRows, NineLettersAreAllListed)
{
    // Nine distinct letters besides x are all kept; none is dropped.
    const ReadRow row = std::get<ReadRow>(readRow(QStringLiteral("a+b+c+d+f+g+h+k+m+x")));
    EXPECT_EQ(row.parameters.size(), 9u);
}

TEST(ParameterValuesTest, AreTakenWhenSet)
{
    const ReadRow row = std::get<ReadRow>(readRow(QStringLiteral("a*x^2+b*x")));
    // Only the row's first side is compiled, with its parameter letters. Until setParameters is
    // called, each parameter is 1.
    CompileResult compiled = compileFormula(row.first, row.parameters);
    auto& f = std::get<CompiledFormula>(compiled);
    EXPECT_EQ(f.valueAt(2.0), 6.0);  // a = b = 1 at first: 4 + 2
    ParameterValues values;
    values.set(u'a', 2.0);
    values.set(u'b', -3.0);
    // With a = 2 and b = −3 at x = 2: 2·4 − 3·2 = 2.
    f.setParameters(values);
    EXPECT_EQ(f.valueAt(2.0), 2.0);  // 2·4 − 3·2
    values.set(u'a', 0.0);
    values.set(u'b', 0.0);
    // With both at 0 the value is 0 at any x, checked at −5.
    f.setParameters(values);
    EXPECT_EQ(f.valueAt(-5.0), 0.0);
}

TEST(ParameterValuesTest, ReachEveryKind)
{
    const ReadRow polar = std::get<ReadRow>(readRow(QStringLiteral("r=a(1+cos θ)")));
    CompileResult r = compileFormula(polar.first, polar.parameters);
    ParameterValues values;
    values.set(u'a', 3.0);
    std::get<CompiledFormula>(r).setParameters(values);
    // A polar row is evaluated by its angle: r = 3(1 + cos 0) = 6.
    EXPECT_DOUBLE_EQ(std::get<CompiledFormula>(r).valueAtParameter(0.0), 6.0);
    const ReadRow circle = std::get<ReadRow>(readRow(QStringLiteral("x^2+y^2=r^2")));
    // For the circle, only the right side r^2 is compiled, as its second.
    CompileResult right = compileFormula(circle.second, circle.parameters);
    // values still holds a = 3. That letter is not in the circle, while r = −2 makes r² = 4 at any
    // point.
    values.set(u'r', -2.0);
    std::get<CompiledFormula>(right).setParameters(values);
    // valueAt takes two coordinates here; the right side does not depend on them.
    EXPECT_EQ(std::get<CompiledFormula>(right).valueAt(0.0, 0.0), 4.0);
}

// The grapher still refuses a parameter, and says where it can be changed.
TEST(GrapherReading, NamesTheParameterAndTheExplorer)
{
    // Without the Row vocabulary, a single letter a is an unknown name of length 1 at 0.
    EXPECT_EQ(tokenizeFormula(QStringLiteral("a*x")).problem, (FormulaProblem{FormulaError::UnknownName, 0, 1}));
    const QString line = readingLine(QStringLiteral("a*x^2"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("读作：无法读出，"))) << line.toStdString();
    // The grapher line still says it cannot read the row, then names the parameter and the
    // explorer.
    EXPECT_TRUE(line.endsWith(QStringLiteral("（含参数 a：可在 探索 中改变 a 的值）"))) << line.toStdString();
    // sinh is also an unknown name, but it is not taken as a parameter, so no parameter hint
    // appears.
    EXPECT_EQ(readingLine(QStringLiteral("sinh x")).indexOf(QStringLiteral("含参数")), -1);
}

}  // namespace
}  // namespace molan::formula
