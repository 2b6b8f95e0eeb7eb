// What an expression shows and leaves in the buffer, whether its keys are
// pressed on the keypad or typed on a keyboard (full-width characters of a
// Chinese input method included). A row gives the keypad faces, the typed
// characters, or both; both ways must end with the texts written out here.

#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

struct EntryCase {
    const char* name;
    const char16_t* typed;  // nullptr: not typed. "\n" Enter, "\b" Backspace, "\x1b" Esc, "↓" down arrow
    const char16_t* keys;   // nullptr: not pressed. Keypad faces separated by blanks
    const char16_t* display;
    const char16_t* buffer;
    const char16_t* message = nullptr;  // the one message box the entry shows, if any
};

void expectOutcome(Keypad& keypad, const EntryCase& row)
{
    EXPECT_EQ(keypad.display(), QString::fromUtf16(row.display));
    EXPECT_EQ(keypad.buffer(), QString::fromUtf16(row.buffer));
    EXPECT_EQ(keypad.dialogs().messageTexts(),
              row.message == nullptr ? QStringList{} : QStringList{QString::fromUtf16(row.message)});
}

class KeyEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(KeyEntry, ShowsAndBuffersTheSameTypedOrPressed)
{
    const EntryCase& row = GetParam();
    if (row.keys != nullptr) {
        SCOPED_TRACE("pressed on the keypad");
        Keypad pressed;
        pressed.press(QString::fromUtf16(row.keys));
        expectOutcome(pressed, row);
    }
    if (row.typed != nullptr) {
        SCOPED_TRACE("typed on the keyboard");
        Keypad typed;
        typed.showActive();
        typeOnKeyboard([] { return QApplication::focusWidget(); }, QString::fromUtf16(row.typed));
        expectOutcome(typed, row);
    }
}

// π and e as the buffer holds them.
#define PI_TEXT u"3.14159265358979"
#define E_TEXT u"2.71828182845905"

INSTANTIATE_TEST_SUITE_P(
    Calculator, KeyEntry,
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

}  // namespace
}  // namespace molan::test
