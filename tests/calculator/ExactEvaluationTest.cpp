// 精确值 in the calculator's core: the exact value of a display line, and of
// the latest result, against values worked by hand (a textbook's table of
// sines; fractions and surds simplified on paper).

#include "calculator/core/ExactResult.h"

#include <gtest/gtest.h>

#include <string>

namespace molan::calculator {
namespace {

// A null form means that exactLineOf itself must refuse the line.
struct LineCase {
    const char* name;
    const char16_t* line;  // as the display shows it
    const char16_t* form;  // nullptr: no exact value
};

class ExactLineValue : public ::testing::TestWithParam<LineCase> {};

TEST_P(ExactLineValue, IsTheValueWorkedByHand)
{
    const LineCase& row = GetParam();
    // The line is taken in two steps: exactLineOf parses the display text and yields nothing when
    // the line cannot be taken exactly, then answerOf writes the form, which can still fail with
    // an error.
    const std::optional<ExactLine> line = exactLineOf(QString::fromUtf16(row.line));
    if (row.form == nullptr) {
        EXPECT_FALSE(line.has_value());
        return;
    }
    ASSERT_TRUE(line.has_value());
    const ExactAnswer answer = answerOf(*line);
    // An answer carries either a form or an error, so every row with a form must also report None.
    EXPECT_EQ(answer.error, ExactAnswerError::None);
    EXPECT_EQ(answer.form, QString::fromUtf16(row.form));
}

// Forms come out simplified: √12 = √(4·3) = 2√3, and 0.1 + 0.2 is exactly 3/10. Powers chain to
// the right, so 2^3^2 = 2^9 = 512, while a leading sign belongs to the base, so -2^2 = (−2)^2 = 4.
// Denesting follows from ((√6+√2)/2)^2 = (8+2√12)/4 = 2+√3. Blank-separated expressions each get
// their own form, and a negative form is written with U+2212.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExactLineValue,
    ::testing::Values(LineCase{"rootTwelve", u"√12", u"2√3"},
                      LineCase{"fraction", u"28 ÷ 3", u"28/3"},
                      LineCase{"decimalsAreExact", u"0.1 + 0.2", u"3/10"},
                      LineCase{"timesBeforePlus", u"1 + 2 × 3 - 4 ÷ 8", u"13/2"},
                      LineCase{"threeKindsOfBrackets", u"[2 + ｛3 × 2}] ÷ 4", u"2"},
                      LineCase{"openBracketClosedAtTheEnd", u"2 × (3 + 4", u"14"},
                      LineCase{"powers", u"2^-2", u"1/4"},
                      LineCase{"powersChainToTheRight", u"2^3^2", u"512"},
                      LineCase{"signTakesTheNumberBeforeThePower", u"-2^2", u"4"},
                      LineCase{"negatedRoot", u"-√4", u"\u22122"},
                      LineCase{"squareOfASum", u"(1 + √2)^2", u"3+2√2"},
                      LineCase{"denested", u"√(2 + √3)", u"(√6+√2)/2"},
                      LineCase{"rationalised", u"1 ÷ (√3 - √2)", u"√3+√2"},
                      LineCase{"factorial", u"5！", u"120"},
                      LineCase{"combinations", u"10C3", u"120"},
                      LineCase{"permutations", u"5A2", u"20"},
                      LineCase{"twoExpressions", u"1 + 2 3 × 4", u"3 12"},
                      LineCase{"negativeSecondExpression", u"2 -3", u"2 \u22123"},
                      LineCase{"afterAClear", u" 1 + 1", u"2"},
                      LineCase{"resultInExponentForm", u"1E+15 × 2", u"2000000000000000"}),
    [](const auto& row) { return std::string(row.param.name); });

// Degree arguments and radian multiples of ∏ both reach the table, and 44°60＇ adds 60 minutes to
// make 45°, whose sine is √2/2. Inverse functions answer in multiples of π, or in degrees when
// their argument was given in degrees, as arccos(cos60°) gives 60°.
INSTANTIATE_TEST_SUITE_P(
    Angles, ExactLineValue,
    ::testing::Values(LineCase{"sin15", u"sin15°", u"(√6\u2212√2)/4"},
                      LineCase{"cos36", u"cos36°", u"(1+√5)/4"},
                      LineCase{"tan75", u"tan75°", u"2+√3"},
                      LineCase{"sin18", u"sin18°", u"(\u22121+√5)/4"},
                      LineCase{"sin36", u"sin36°", u"√(10\u22122√5)/4"},
                      LineCase{"minutes", u"sin44°60＇", u"√2/2"},
                      LineCase{"squaredSine", u"sin(30°)^2", u"1/4"},
                      LineCase{"radians", u"sin(5 × ∏ ÷ 12)", u"(√6+√2)/4"},
                      LineCase{"cosPiOverThree", u"cos(∏ ÷ 3)", u"1/2"},
                      LineCase{"tanPiOverTen", u"tan(∏ ÷ 10)", u"√(25\u221210√5)/5"},
                      LineCase{"sinPi", u"sin∏", u"0"},
                      LineCase{"piOverThree", u"∏ ÷ 3", u"π/3"},
                      LineCase{"arcsin", u"arcsin0.5", u"π/6"},
                      LineCase{"arccos", u"arccos-0.5", u"2π/3"},
                      LineCase{"arctan", u"arctan-1", u"\u2212π/4"},
                      LineCase{"arcsinOfARoot", u"arcsin(√3 ÷ 2)", u"π/3"},
                      LineCase{"inDegrees", u"arccos(cos60°)", u"60°"},
                      LineCase{"negativeInDegrees", u"arcsin(sin(-30°))", u"\u221230°"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every line here must fail in exactLineOf itself, not later in answerOf. The reasons vary: values
// with no form the table covers (ln, log, e, sin20°), undefined values (tan90°, 1 ÷ 0, 0^0), forms
// the evaluator does not accept, such as an omitted × or an unopened bracket, and the empty line.
INSTANTIATE_TEST_SUITE_P(
    Refused, ExactLineValue,
    ::testing::Values(LineCase{"ln", u"ln2", nullptr}, LineCase{"log", u"log100", nullptr},
                      LineCase{"e", u"2 × e", nullptr}, LineCase{"notInTheTable", u"sin20°", nullptr},
                      LineCase{"wholeRadians", u"sin30", nullptr}, LineCase{"piOverSeven", u"sin(∏ ÷ 7)", nullptr},
                      LineCase{"tanOfARightAngle", u"tan90°", nullptr},
                      LineCase{"tanOfHalfPi", u"tan(∏ ÷ 2)", nullptr},
                      LineCase{"arcsinOutOfRange", u"arcsin2", nullptr},
                      LineCase{"arcsinOfAThird", u"arcsin(1 ÷ 3)", nullptr},
                      LineCase{"factorialOfAFraction", u"3.5！", nullptr},
                      LineCase{"factorialPastTheCalculator", u"151！", nullptr},
                      LineCase{"chooseMoreThanThere", u"5C6", nullptr},
                      LineCase{"omittedTimes", u"2(3 + 4)", nullptr}, LineCase{"rootOfNegative", u"√-4", nullptr},
                      LineCase{"divisionByZero", u"1 ÷ 0", nullptr}, LineCase{"zeroToTheZero", u"0^0", nullptr},
                      LineCase{"fractionalPower", u"2^0.5", nullptr},
                      LineCase{"powerTheCalculatorRefuses", u"2^1000", nullptr},
                      LineCase{"angleOutsideTrig", u"30° + 1", nullptr}, LineCase{"piPlusOne", u"∏ + 1", nullptr},
                      LineCase{"piSquared", u"∏ × ∏", nullptr}, LineCase{"mixedRadicals", u"1 + sin36°", nullptr},
                      LineCase{"emptyExpression", u"1  2", nullptr}, LineCase{"operatorAtTheEnd", u"5 + ", nullptr},
                      LineCase{"bracketNeverOpened", u"2)", nullptr}, LineCase{"nothing", u"", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExactLineLimits, LongFormsAreTooLong)
{
    // 2^199 has 60 digits, 2^200 has 61.
    const ExactAnswer sixtyDigits = answerOf(*exactLineOf(u"2^199"));
    EXPECT_EQ(sixtyDigits.form, u"803469022129495137770981046170581301261101496891396417650688");
    // The limit falls between a 60-digit and a 61-digit form; exactLineOf still accepts 2^200, and
    // only answerOf reports TooLong.
    EXPECT_EQ(answerOf(*exactLineOf(u"2^200")).error, ExactAnswerError::TooLong);
    const ExactAnswer eight = answerOf(*exactLineOf(u"√2 + √3 + √5 + √6 + √7 + √10 + √11 + √13"));
    // Eight different surds are allowed, and they come out with the larger radicands first; a
    // ninth surd below makes the form TooLong.
    EXPECT_EQ(eight.form, u"√13+√11+√10+√7+√6+√5+√3+√2");
    EXPECT_EQ(answerOf(*exactLineOf(u"√2 + √3 + √5 + √6 + √7 + √10 + √11 + √13 + √14")).error,
              ExactAnswerError::TooLong);
    // 150！ is an exact integer, but at 263 digits it is far past the limit.
    EXPECT_EQ(answerOf(*exactLineOf(u"150！")).error, ExactAnswerError::TooLong);
}

TEST(ExactLineLimits, DeepOrLongInputEndsQuickly)
{
    // Each of these must come back empty: 500 nested brackets, 300 signs, 150 nested sines, a
    // 1001-digit number, and a power whose exact value is too large even though the calculator's
    // rounded one is not.
    EXPECT_FALSE(exactLineOf(QString(500, u'(') + u'2').has_value());
    EXPECT_FALSE(exactLineOf(QString(300, u'-') + u'2').has_value());
    EXPECT_FALSE(exactLineOf(QStringLiteral("sin(").repeated(150) + QStringLiteral("30°")).has_value());
    EXPECT_FALSE(exactLineOf(QString(1001, u'7')).has_value());
    EXPECT_FALSE(exactLineOf(u"1.0000001^1000000").has_value()) << "the calculator computes it; exactly it is too large";
}

// The latest result, as 计算 leaves the display.
ExactAnswer afterResults(std::initializer_list<const char16_t*> displays, bool withoutMessages = true)
{
    // Each display is fed to resultShown in turn, as successive 计算 presses would leave it, and the
    // answer is asked for the last display; withoutMessages set to false stands for a press that
    // showed a message.
    LatestExactResult latest;
    QString display;
    for (const char16_t* shown : displays) {
        display = QString::fromUtf16(shown);
        latest.resultShown(display, withoutMessages);
    }
    return latest.answerFor(display);
}

TEST(LatestExactResult, IsTheExactValueOfTheLineAboveTheResult)
{
    // The exact value comes from the line typed above the =, not from the rounded digits after it,
    // and any line before a ↓ plays no part.
    EXPECT_EQ(afterResults({u"√12\r\n=3.46410161513775"}).form, u"2√3");
    EXPECT_EQ(afterResults({u"2 × 3\r\n=6↓\r\n√8\r\n=2.82842712474619"}).form, u"2√2");
    EXPECT_EQ(afterResults({u"1 + 2 3 × 4\r\n=3 12"}).form, u"3 12");
    // the calculator's cos 60° is off in the 15th digit; the exact value is not
    EXPECT_EQ(afterResults({u"cos60°\r\n=0.500000000000001"}).form, u"1/2");
    EXPECT_EQ(afterResults({u"150！\r\n=5.71338395644585E+262"}).error, ExactAnswerError::TooLong);
}

TEST(LatestExactResult, GoesOnExactlyOnlyFromAResultWrittenExactly)
{
    // Going on from 0.25 stays exact because 0.25 is 1/4 written out in full. By contrast,
    // 0.333333333333333 is only a rounding of 1/3, so going on from it gives no exact value, and
    // neither does going on from the cos60° result, whose digits are not 1/2.
    EXPECT_EQ(afterResults({u"1 ÷ 4\r\n=0.25", u"1 ÷ 4\r\n=0.25 × 8\r\n=2"}).form, u"2");
    // The 6 had a digit typed after it, so 65 is taken as written.
    EXPECT_EQ(afterResults({u"2 × 3\r\n=6", u"2 × 3\r\n=65\r\n=65"}).form, u"65") << "a digit typed after 6";
    EXPECT_EQ(afterResults({u"1 ÷ 3\r\n=0.333333333333333"}).form, u"1/3");
    EXPECT_EQ(afterResults({u"1 ÷ 3\r\n=0.333333333333333", u"1 ÷ 3\r\n=0.333333333333333 × 3\r\n=0.999999999999999"})
                  .error,
              ExactAnswerError::NoExactValue);
    EXPECT_EQ(afterResults({u"cos60°\r\n=0.500000000000001", u"cos60°\r\n=0.500000000000001 × 2\r\n=1"}).error,
              ExactAnswerError::NoExactValue);
    // without the result it went on from (the first 计算 is not known)
    EXPECT_EQ(afterResults({u"2 × 3\r\n=6 + 1\r\n=7"}).error, ExactAnswerError::NoExactValue);
}

TEST(LatestExactResult, NoneWhenTheCalculatorSaidSomethingElse)
{
    EXPECT_EQ(afterResults({u"ln2\r\n=0.693147180559945"}).error, ExactAnswerError::NoExactValue);
    EXPECT_EQ(afterResults({u"2 × 3\r\n=6"}, false).error, ExactAnswerError::NoExactValue) << "a message was shown";
    // ) reduced both «(2» of the buffer, so the calculator computed 1 + 2 × 2 + 1 × 3
    EXPECT_EQ(afterResults({u"1 + (2 × (2) + 1) × 3\r\n=8"}).error, ExactAnswerError::NoExactValue);
    // As in the row above, the shown result is not 8, the line's exact value, so no answer is
    // given.
    EXPECT_EQ(afterResults({u"5 + 3\r\n=5 3"}).error, ExactAnswerError::NoExactValue);
    // Nothing follows the =, so there is no result to go on from.
    EXPECT_EQ(afterResults({u"8 ÷ 0\r\n="}).error, ExactAnswerError::NoExactValue);
}

TEST(LatestExactResult, LastsWhileTheResultIsOnTheDisplay)
{
    LatestExactResult latest;
    // The stored answer holds only while the display still begins with the text it was computed
    // for. Text typed after it keeps the answer, while a clear or an altered result digit drops
    // it, as the three checks below show.
    EXPECT_EQ(latest.answerFor(u""_qs).error, ExactAnswerError::NoExactValue) << "nothing computed yet";
    latest.resultShown(u"28 ÷ 3\r\n=9.33333333333333"_qs, true);
    EXPECT_EQ(latest.answerFor(u"28 ÷ 3\r\n=9.33333333333333 + 1"_qs).form, u"28/3");
    EXPECT_EQ(latest.answerFor(u" "_qs).error, ExactAnswerError::NoExactValue) << "cleared";
    EXPECT_EQ(latest.answerFor(u"28 ÷ 3\r\n=9.3333333333333"_qs).error, ExactAnswerError::NoExactValue);
}

}  // namespace
}  // namespace molan::calculator
