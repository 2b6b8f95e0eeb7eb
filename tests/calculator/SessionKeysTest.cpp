// The calculator's rules as a person meets them, on a session with no window:
// what keys pressed on the keypad or characters typed on a keyboard (the
// full-width ones of a Chinese input method included) show and leave in the
// buffer, what 计算 and the closing brackets write, which messages they raise
// in which order, and what a paste types or refuses. The window's own tests
// check only that clicks, key events, the clipboard and message boxes reach
// the session.

#include "SessionDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::test {
namespace {

struct EntryCase {
    const char* name;
    const char16_t* typed;  // nullptr: not typed. "\n" Enter, "\b" Backspace, "\x1b" Esc, "↓" down arrow
    const char16_t* keys;   // nullptr: not pressed. Keypad faces separated by blanks
    const char16_t* display;
    const char16_t* buffer;
    const char16_t* message = nullptr;  // the one message the entry raises, if any
};

void expectOutcome(const SessionDriver& calculator, const EntryCase& row)
{
    EXPECT_EQ(calculator.display(), QString::fromUtf16(row.display));
    EXPECT_EQ(calculator.buffer(), QString::fromUtf16(row.buffer));
    EXPECT_EQ(calculator.messages(),
              row.message == nullptr ? QStringList{} : QStringList{QString::fromUtf16(row.message)});
}

// A row gives the keypad faces, the typed characters, or both; both ways must
// end with the texts written out in the row.
class KeyEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(KeyEntry, ShowsAndBuffersTheSameTypedOrPressed)
{
    const EntryCase& row = GetParam();
    if (row.keys != nullptr) {
        SCOPED_TRACE("pressed on the keypad");
        SessionDriver pressed;
        pressed.press(QString::fromUtf16(row.keys));
        expectOutcome(pressed, row);
    }
    if (row.typed != nullptr) {
        SCOPED_TRACE("typed on the keyboard");
        SessionDriver typed;
        typed.typeOnKeyboard(QString::fromUtf16(row.typed));
        expectOutcome(typed, row);
    }
}

// π and e as the buffer holds them.
#define PI_TEXT u"3.14159265358979"
#define E_TEXT u"2.71828182845905"

INSTANTIATE_TEST_SUITE_P(
    Session, KeyEntry,
    ::testing::Values(
        // Digits, operators and names
        EntryCase{"digitsAndPoint", u"12.50346789", u"1 2 · 5 0 3 4 6 7 8 9", u"12.50346789", u"12.50346789"},
        EntryCase{"operatorsBetweenBlanks", u"2*3+4-1/2", u"2 × 3 + 4 - 1 ÷ 2", u"2 × 3 + 4 - 1 ÷ 2",
                  u"2 × 3 + 4 - 1 ÷ 2"},
        EntryCase{"timesAndDivideSigns", u"2×3÷4·5", u"2 × 3 ÷ 4 · 5", u"2 × 3 ÷ 4.5", u"2 × 3 ÷ 4.5"},
        EntryCase{"powerAndFactorial", u"2^3 4!", u"2 ^ 3 → 4 ！", u"2^3 4！", u"2^3 4！"},
        EntryCase{"functions", u"sin cos tan arcsin arccos arctan ln log √",
                  u"sin → cos → tan → arcsin → arccos → arctan → ln → log → √",
                  u"sin cos tan arcsin arccos arctan ln log √", u"sin cos tan arcsin arccos arctan ln log √"},
        EntryCase{"inverseNamesShortOrLong", u"asin arcsin acos arccos atan arctan", nullptr,
                  u"arcsin arcsin arccos arccos arctan arctan", u"arcsin arcsin arccos arccos arctan arctan"},
        EntryCase{"lettersSpellingNothingDoNothing", u"xyz", nullptr, u"", u""},
        EntryCase{"backspaceTakesBackAWaitingLetter", u"2s\bin", nullptr, u"2", u"2"},
        EntryCase{"combinationsAndPermutations", u"10C3 6A2", u"1 0 nCr 3 → 6 nAr 2", u"10C3 6A2", u"10C3 6A2"},
        EntryCase{"lowerCaseCAndAAreNotCounting", u"5c2 5a2", nullptr, u"52 52", u"52 52"},
        EntryCase{"separator", u"1 2", u"1 → 2", u"1 2", u"1 2"},
        // The negative sign
        EntryCase{"negativeSign", u"-2^2", u"(-) 2 ^ 2", u"-2^2", u"-2^2"},
        EntryCase{"minusStartsANumberAfterAnOperator", u"-2--3", u"(-) 2 - (-) 3", u"-2 - -3", u"-2 - -3"},
        EntryCase{"minusAfterBracketAndPower", u"2^(-1", u"2 ^ ( (-) 1", u"2^(-1", u"2^(-1"},
        EntryCase{"minusAfterAFunctionName", u"sin-3", u"sin (-) 3", u"sin-3", u"sin-3"},
        // Constants show symbols but buffer values
        EntryCase{"constants", u"pi+e", u"∏ + e", u"∏ + e", PI_TEXT u" + " E_TEXT},
        EntryCase{"squareRootPiAndE", u"sqrt √pi π e", u"√ → √ ∏ → ∏ → e", u"√ √∏ ∏ e",
                  u"√ √" PI_TEXT u" " PI_TEXT u" " E_TEXT},
        // A value right after another keeps the omitted × visible to the evaluation.
        EntryCase{"constantAfterConstant", u"πe", u"∏ e", u"∏e", PI_TEXT u"×" E_TEXT},
        EntryCase{"digitAfterClosedBracket", u"(2)5", u"( 2 ) 5", u"(2)5", u"2×5"},
        EntryCase{"bracketAfterNumber", u"2(3", u"2 ( 3", u"2(3", u"2×(3"},
        EntryCase{"bracketsAllOpenWithParenthesis", u"([{", u"( [ {", u"([｛", u"((("},
        EntryCase{"factorialIsFullWidth", u"5!", u"5 ！", u"5！", u"5！"},
        // Degree marks: the key cycles, a typed mark is the mark it shows
        EntryCase{"degreeCycle", nullptr, u"sin 3 0 。,,, 。,,, 。,,, 。,,,", u"sin30°＇\"°", u"sin30°＇\"°"},
        EntryCase{"timesRestartsDegreeCycle", nullptr, u"。,,, × 。,,,", u"° × °", u"° × °"},
        EntryCase{"degreeMarks", u"sin30°15'", u"sin 3 0 。,,, 1 5 。,,,", u"sin30°15＇", u"sin30°15＇"},
        // New line, clearing and deleting
        EntryCase{"newLineKeepsDisplayRestartsBuffer", u"1↓2", u"1 ↓ 2", u"1↓\r\n2", u" 2"},
        EntryCase{"clear", u"1+2\x1b", u"1 + 2 ↑", u" ", u" "},
        EntryCase{"clearThenType", u"1\x1b" u"2", u"1 ↑ 2", u" 2", u" 2"},
        EntryCase{"deletingTheBracketDropsTheMark", u"2(\b3", u"2 ( ← 3", u"23", u"23"},
        EntryCase{"deleteAfterOperatorKeepsItsBlank", u"5+\b3", u"5 + ← 3", u"53", u"5 3"},
        EntryCase{"deleteDigitAfterOperator", u"5+3\b", u"5 + 3 ←", u"5 +", u"5 + "},
        EntryCase{"deleteDigitThenType", u"5+3\b4", u"5 + 3 ← 4", u"5 +4", u"5 + 4"},
        EntryCase{"deleteOperatorLeavesLeadingBlank", u"5+\b", u"5 + ←", u"5", u"5 "},
        EntryCase{"deletePiClears", u"pi\b", u"∏ ←", u" ", u" "},
        EntryCase{"deleteEClears", u"e\b", u"e ←", u" ", u" "},
        EntryCase{"deleteInsideFunctionName", u"sin\b", u"sin ←", u"si", u"si"},
        EntryCase{"deleteOnlyBracket", u"(\b", u"( ←", u"", u""},
        EntryCase{"deleteBracketAfterOperator", u"2*(\b", u"2 × ( ←", u"2 ×", u"2 × "},
        EntryCase{"deleteFullWidthBrace", u"{\b", u"{ ←", u"", u""},
        EntryCase{"deleteAfterNewLineClearsEverything", u"1↓\b", u"1 ↓ ←", u" ", u" "},
        EntryCase{"deleteOnEmptyClears", u"\b", u"←", u" ", u" "},
        // Evaluation by Enter, = or 计算
        EntryCase{"operatorsAndEnter", u"2*3+4\n", u"2 × 3 + 4 计算", u"2 × 3 + 4\r\n=10", u"10"},
        EntryCase{"equalsEvaluates", u"8/2-1=", u"8 ÷ 2 - 1 计算", u"8 ÷ 2 - 1\r\n=3", u"3"},
        EntryCase{"allBracketsClose", u"(1+[2+{3}])", u"( 1 + [ 2 + { 3 } ] )", u"(1 + [2 + ｛3}])", u"6"},
        EntryCase{"sineInRadiansInAProduct", u"2*sin(30)=", u"2 × sin ( 3 0 ) 计算",
                  u"2 × sin(30)\r\n=-1.97606324818572", u"-1.97606324818572"},
        EntryCase{"negativeExponentInBrackets", u"2^(-1)\n", u"2 ^ ( (-) 1 ) 计算", u"2^(-1)\r\n=0.5", u"0.5"},
        EntryCase{"negativeExponent", u"2^-1\n", u"2 ^ (-) 1 计算", u"2^-1\r\n=0.5", u"0.5"},
        EntryCase{"negativeStartAndSubtraction", u"-3+5-1\n", u"(-) 3 + 5 - 1 计算", u"-3 + 5 - 1\r\n=1", u"1"},
        EntryCase{"degrees", u"sin30°×cos60°\n", u"sin 3 0 。,,, × cos 6 0 。,,, 计算",
                  u"sin30° × cos60°\r\n=0.25", u"0.25"},
        // A typed exponent is written out as a paste writes it.
        EntryCase{"typedExponent", u"1E5+1\n", nullptr, u"100000 + 1\r\n=100001", u"100001"},
        EntryCase{"typedExponentEndedByEnter", u"2.5E-3\n", nullptr, u"0.0025\r\n=0.0025", u"0.0025"},
        EntryCase{"backspaceInsideExponent", u"2E-\b\b3\n", nullptr, u"23\r\n=23", u"23"},
        EntryCase{"degreesAndMinutes", u"tan30°15'\n", u"tan 3 0 。,,, 1 5 。,,, 计算",
                  u"tan30°15＇\r\n=0.58318276339698", u"0.58318276339698"},
        EntryCase{"inverseFunctions", u"asin0.5 arccos1 atan1\n", u"arcsin 0 · 5 → arccos 1 → arctan 1 计算",
                  u"arcsin0.5 arccos1 arctan1\r\n=0.523598775598299 0 0.785398163397448",
                  u"0.523598775598299 0 0.785398163397448"},
        EntryCase{"counting", u"5C2 5A2 5!\n", u"5 nCr 2 → 5 nAr 2 → 5 ！ 计算", u"5C2 5A2 5！\r\n=10 20 120",
                  u"10 20 120"},
        EntryCase{"rootOfABracket", u"sqrt(2+2)+√9\n", u"√ ( 2 + 2 ) + √ 9 计算", u"√(2 + 2) + √9\r\n=5", u"5"},
        EntryCase{"constantsEvaluated", u"pi*e-π\n", u"∏ × e - ∏ 计算", u"∏ × e - ∏\r\n=5.39814156908378",
                  u"5.39814156908378"},
        EntryCase{"logarithms", u"ln1+log100\n", u"ln 1 + log 1 0 0 计算", u"ln1 + log100\r\n=2", u"2"},
        EntryCase{"squareAndCurlyBrackets", u"[1+{2*3}]/7\n", u"[ 1 + { 2 × 3 } ] ÷ 7 计算",
                  u"[1 + ｛2 × 3}] ÷ 7\r\n=1", u"1"},
        EntryCase{"backspaceAndEscape", u"12\b3+9\x1b" u"4+4\n", u"1 2 ← 3 + 9 ↑ 4 + 4 计算", u" 4 + 4\r\n=8", u"8"},
        EntryCase{"newLineAfterAResult", u"9\n↓1+1\n", u"9 计算 ↓ 1 + 1 计算", u"9\r\n=9↓\r\n1 + 1\r\n=2", u"2"},
        EntryCase{"zeroDivisorMessage", u"8/0\n", u"8 ÷ 0 计算", u"8 ÷ 0\r\n=", u"", u"除数不能是0"},
        EntryCase{"refusedTokenMessage", u"asin2+1\n", u"arcsin 2 + 1 计算", u"arcsin2 + 1\r\n=1", u"1", u"溢出！"},
        // Full-width characters of a Chinese input method
        EntryCase{"fullWidthBrackets", u"（1+2）*3\n", u"( 1 + 2 ) × 3 计算", u"(1 + 2) × 3\r\n=9", u"9"},
        EntryCase{"fullWidthPoint", u"0。5+1\n", u"0 · 5 + 1 计算", u"0.5 + 1\r\n=1.5", u"1.5"},
        EntryCase{"fullWidthDigitsAndSigns", u"（１２＋３）＊２－４／２＾２\n", u"( 1 2 + 3 ) × 2 - 4 ÷ 2 ^ 2 计算",
                  u"(12 + 3) × 2 - 4 ÷ 2^2\r\n=29", u"29"},
        // The point after a closed bracket gets the omitted ×: 计算 refuses it once and writes it out.
        EntryCase{"fullWidthSquareAndCurly", u"［１＋｛２｝］．５！\n", u"[ 1 + { 2 } ] · 5 ！ 计算",
                  u"[1 + ｛2}].5！\r\n=3 × .5！", u"3 × .5！", u"乘号不能省略！"},
        EntryCase{"fullWidthFactorialAndStop", u"３！＋０．５\n", u"3 ！ + 0 · 5 计算", u"3！ + 0.5\r\n=6.5", u"6.5"},
        EntryCase{"fullWidthMinusStartsANumber", u"（－２）＊３\n", u"( (-) 2 ) × 3 计算", u"(-2) × 3\r\n=-6",
                  u"-6"}),
    [](const auto& row) { return std::string(row.param.name); });

#undef PI_TEXT
#undef E_TEXT

const QString kOverflowText = u"溢出！"_qs;
const QString kZeroDivisorText = u"除数不能是0"_qs;
const QString kCombinationsText = u"组合数输入错误或溢出！"_qs;
const QString kPermutationsText = u"排列数输入错误或溢出！"_qs;

const QString* const overflow = &kOverflowText;
const QString* const zero = &kZeroDivisorText;
const QString* const combinations = &kCombinationsText;
const QString* const permutations = &kPermutationsText;

struct EvaluationCase {
    const char* name;
    const char16_t* keys;
    const char16_t* display;
    const char16_t* buffer;
    std::vector<const QString*> messages;
};

class Evaluation : public ::testing::TestWithParam<EvaluationCase> {};

TEST_P(Evaluation, UpdatesDisplayAndBufferAndRaisesMessagesInOrder)
{
    const EvaluationCase& row = GetParam();
    SessionDriver calculator;
    calculator.press(QString::fromUtf16(row.keys));
    EXPECT_EQ(calculator.display(), QString::fromUtf16(row.display));
    EXPECT_EQ(calculator.buffer(), QString::fromUtf16(row.buffer));
    QStringList expected;
    for (const QString* message : row.messages) {
        expected << *message;
    }
    EXPECT_EQ(calculator.messages(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Compute, Evaluation,
    ::testing::Values(
        EvaluationCase{"productBeforeSum", u"2 × 3 + 4 计算", u"2 × 3 + 4\r\n=10", u"10", {}},
        EvaluationCase{"newLineKeepsEarlierResult", u"2 × 3 计算 ↓ 1 + 1 计算", u"2 × 3\r\n=6↓\r\n1 + 1\r\n=2",
                       u"2", {}},
        EvaluationCase{"emptyBuffer", u"计算", u"\r\n=", u"", {}},
        EvaluationCase{"twiceRepeatsTheResult", u"3 + 7 计算 计算", u"3 + 7\r\n=10\r\n=10", u"10", {}},
        EvaluationCase{"digitExtendsTheResult", u"3 + 7 计算 5", u"3 + 7\r\n=105", u"105", {}},
        EvaluationCase{"deleteTakesTheOmittedTimesAlong", u"↑ ) 5 ← 3 计算", u" )3\r\n=3", u"3", {}},
        EvaluationCase{"zeroDivisorLeavesNothing", u"8 ÷ 0 计算", u"8 ÷ 0\r\n=", u"", {zero}},
        EvaluationCase{"messagesFollowTheEvaluationOrder", u"9 ÷ 0 → arcsin 2 → 5 nCr 7 → 1 nAr 2 计算",
                       u"9 ÷ 0 arcsin2 5C7 1A2\r\n=arcsin2 5C7 1A2", u"arcsin2 5C7 1A2",
                       {overflow, combinations, permutations, zero}}),
    [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Brackets, Evaluation,
    ::testing::Values(
        EvaluationCase{"innerSum", u"2 × ( 3 + 4 )", u"2 × (3 + 4)", u"2 × 7", {}},
        EvaluationCase{"braceShowsFullWidthOpener", u"{ 2 + 3 }", u"｛2 + 3}", u"5", {}},
        EvaluationCase{"squareClosesRoundBracket", u"( 2 + 3 ]", u"(2 + 3]", u"5", {}},
        EvaluationCase{"bracketRefusalKeepsToken", u"( 5 nAr 7 )", u"(5A7)", u"5A7", {permutations}}),
    [](const auto& row) { return std::string(row.param.name); });

// 计算 clears the help away and shows the buffer, keys pressed over the help
// included, so that the next result follows from what is on the screen.
TEST(SessionEvaluation, HelpTextIsClearedToTheBufferThenTheBufferIsEvaluated)
{
    SessionDriver calculator;
    calculator.press(u"2 + 帮助 3 计算"_qs);
    EXPECT_EQ(calculator.display(), u"2 + 3"_qs);
    EXPECT_EQ(calculator.buffer(), u"2 + 3"_qs);
    calculator.press(u"计算"_qs);
    EXPECT_EQ(calculator.display(), u"2 + 3\r\n=5"_qs);
    EXPECT_EQ(calculator.buffer(), u"5"_qs);
}

TEST(SessionEvaluation, HelpOverAnEmptyBufferClearsToABlank)
{
    SessionDriver calculator;
    calculator.press(u"帮助 计算"_qs);
    EXPECT_EQ(calculator.display(), u" "_qs);
    EXPECT_EQ(calculator.buffer(), u""_qs);
}

struct PastedValueCase {
    const char* name;
    const char16_t* pasted;
    const char16_t* result;  // the buffer after 计算, worked by hand
};

class PastedValue : public ::testing::TestWithParam<PastedValueCase> {};

TEST_P(PastedValue, ComputesWhatTheTextSays)
{
    SessionDriver calculator;
    calculator.paste(QString::fromUtf16(GetParam().pasted));
    calculator.press(u"计算"_qs);
    EXPECT_EQ(calculator.buffer(), QString::fromUtf16(GetParam().result)) << calculator.display().toStdString();
    EXPECT_EQ(calculator.messages(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Session, PastedValue,
    ::testing::Values(
        // 9 − 8
        PastedValueCase{"minusSignSubtracts", u"3²\u22122³", u"1"},
        // 2 − 7, the dash between numbers subtracting
        PastedValueCase{"enDashSubtracts", u"2\u20137", u"-5"},
        // a leading minus sign is the negative sign: −4 + 1
        PastedValueCase{"leadingMinusSignIsNegative", u"\u22124+1", u"-3"},
        // the calculator's own results come back as themselves (× 1 writes them anew)
        PastedValueCase{"largeResultRoundTrips", u"1.21932631112635E+17*1", u"1.21932631112635E+17"},
        PastedValueCase{"smallResultRoundTrips", u"2.5E-05*1", u"2.5E-05"},
        // 0.000025 × 4 = 0.0001; 1E+15 ÷ 4 = 250000000000000
        PastedValueCase{"smallResultInAProduct", u"2.5E-05×4", u"0.0001"},
        PastedValueCase{"largeResultInAQuotient", u"1E+15/4", u"250000000000000"},
        // 2^0.5E+1 = 2^5: the exponent form stays one operand
        PastedValueCase{"exponentFormAsAPower", u"2^0.5E+1", u"32"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedPasteCase {
    const char* name;
    const char16_t* pasted;  // nullptr for 1001 sevens
    const char16_t* message;
};

class RefusedPaste : public ::testing::TestWithParam<RefusedPasteCase> {};

TEST_P(RefusedPaste, SaysWhyAndTypesNothing)
{
    SessionDriver calculator;
    calculator.press(u"5 +"_qs);
    calculator.paste(GetParam().pasted != nullptr ? QString::fromUtf16(GetParam().pasted) : QString(1001, u'7'));
    EXPECT_EQ(calculator.display(), u"5 + "_qs);
    EXPECT_EQ(calculator.buffer(), u"5 + "_qs);
    EXPECT_EQ(calculator.messages(), QStringList{QString::fromUtf16(GetParam().message)});
}

INSTANTIATE_TEST_SUITE_P(
    Session, RefusedPaste,
    ::testing::Values(
        RefusedPasteCase{"hash", u"1+2#3", u"粘贴的文字中有计算器不能输入的字符“#”（U+0023），没有粘贴。"},
        RefusedPasteCase{"variable", u"2x", u"粘贴的文字中有计算器不能输入的字符“x”（U+0078），没有粘贴。"},
        RefusedPasteCase{"chinese", u"1加1", u"粘贴的文字中有计算器不能输入的字符“加”（U+52A0），没有粘贴。"},
        RefusedPasteCase{"halfAName", u"si30", u"粘贴的文字中有计算器不能输入的字符“s”（U+0073），没有粘贴。"},
        // 17 × 301 digits and 16 blanks: 5133 keys to type
        RefusedPasteCase{"overFiveThousandDigits", u"1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300 1E+300",
                         u"粘贴的数写成数字后超过 5000 个字符，没有粘贴。请分几次粘贴。"},
        RefusedPasteCase{"overAThousandCharacters", nullptr,
                         u"粘贴的文字超过 1000 个字符，没有粘贴。请分几次粘贴。"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::test
