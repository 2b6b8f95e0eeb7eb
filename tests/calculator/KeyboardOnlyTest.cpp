// Expressions typed as a keyboard-only user types them, full-width characters
// of a Chinese input method included, give the same display, buffer and
// messages as the same expressions pressed on the keypad.

#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

// One row pairs an expression as a keyboard user types it with the same expression as keypad faces
// separated by blanks. The test compares the two windows with each other, not with fixed strings,
// so a row needs no expected display.
struct SameAsKeypadCase {
    const char* name;
    const char16_t* typed;  // "\n" Enter, "\b" Backspace, "\x1b" Esc, "↓" down arrow
    const char16_t* keys;   // the keypad faces
};

class KeyboardOnly : public ::testing::TestWithParam<SameAsKeypadCase> {};

// Two separate windows keep either run from affecting the other. Only the typed one is shown and
// made active, because typeOnKeyboard sends each character to whatever QApplication::focusWidget()
// returns at that moment.
TEST_P(KeyboardOnly, TypingGivesWhatTheKeypadGives)
{
    Keypad typed;
    typed.showActive();
    typeOnKeyboard([] { return QApplication::focusWidget(); }, QString::fromUtf16(GetParam().typed));
    Keypad pressed;
    pressed.press(QString::fromUtf16(GetParam().keys));
    // Messages are compared as whole recorded lists, so the count, order, text, style and title of
    // the message boxes must all match.
    EXPECT_EQ(typed.display(), pressed.display());
    EXPECT_EQ(typed.buffer(), pressed.buffer());
    // Each generated test is named after its row's name field. In "backspaceAndEscape" the literal
    // is split after \x1b because a hex escape would otherwise swallow the following 4 as another
    // hex digit. In "newLine", Enter ends the first expression and ↓ starts the next.
    EXPECT_EQ(typed.dialogs().messages(), pressed.dialogs().messages());
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyboardOnly,
    ::testing::Values(
        SameAsKeypadCase{"sineInAProduct", u"2*sin(30)=", u"2 × sin ( 3 0 ) 计算"},
        SameAsKeypadCase{"negativeExponentInBrackets", u"2^(-1)\n", u"2 ^ ( (-) 1 ) 计算"},
        SameAsKeypadCase{"negativeExponent", u"2^-1\n", u"2 ^ (-) 1 计算"},
        SameAsKeypadCase{"negativeStartAndSubtraction", u"-3+5-1\n", u"(-) 3 + 5 - 1 计算"},
        SameAsKeypadCase{"degrees", u"sin30°×cos60°\n", u"sin 3 0 。,,, × cos 6 0 。,,, 计算"},
        SameAsKeypadCase{"degreesAndMinutes", u"tan30°15'\n", u"tan 3 0 。,,, 1 5 。,,, 计算"},
        SameAsKeypadCase{"inverseFunctions", u"asin0.5 arccos1 atan1\n",
                         u"arcsin 0 · 5 → arccos 1 → arctan 1 计算"},
        SameAsKeypadCase{"counting", u"5C2 5A2 5!\n", u"5 nCr 2 → 5 nAr 2 → 5 ！ 计算"},
        SameAsKeypadCase{"rootOfABracket", u"sqrt(2+2)+√9\n", u"√ ( 2 + 2 ) + √ 9 计算"},
        SameAsKeypadCase{"constants", u"pi*e-π\n", u"∏ × e - ∏ 计算"},
        SameAsKeypadCase{"logarithms", u"ln1+log100\n", u"ln 1 + log 1 0 0 计算"},
        SameAsKeypadCase{"squareAndCurlyBrackets", u"[1+{2*3}]/7\n", u"[ 1 + { 2 × 3 } ] ÷ 7 计算"},
        SameAsKeypadCase{"backspaceAndEscape", u"12\b3+9\x1b" u"4+4\n", u"1 2 ← 3 + 9 ↑ 4 + 4 计算"},
        SameAsKeypadCase{"newLine", u"9\n↓1+1\n", u"9 计算 ↓ 1 + 1 计算"},
        SameAsKeypadCase{"zeroDivisorMessage", u"8/0\n", u"8 ÷ 0 计算"},
        SameAsKeypadCase{"refusedTokenMessage", u"asin2+1\n", u"arcsin 2 + 1 计算"},
        SameAsKeypadCase{"fullWidthBrackets", u"（1+2）*3\n", u"( 1 + 2 ) × 3 计算"},
        SameAsKeypadCase{"fullWidthPoint", u"0。5+1\n", u"0 · 5 + 1 计算"},
        SameAsKeypadCase{"fullWidthDigitsAndSigns", u"（１２＋３）＊２－４／２＾２\n",
                         u"( 1 2 + 3 ) × 2 - 4 ÷ 2 ^ 2 计算"},
        SameAsKeypadCase{"fullWidthSquareAndCurly", u"［１＋｛２｝］．５！\n", u"[ 1 + { 2 } ] · 5 ！ 计算"},
        SameAsKeypadCase{"fullWidthFactorialAndStop", u"３！＋０．５\n", u"3 ！ + 0 · 5 计算"},
        SameAsKeypadCase{"fullWidthMinusStartsANumber", u"（－２）＊３\n", u"( (-) 2 ) × 3 计算"}),
    [](const auto& row) { return std::string(row.param.name); });

// The table only checks that both routes agree; this checks actual numbers. "（1+2）*3" with
// full-width brackets gives 9, the blank separates a second expression, and "0。5+1" reads the
// full-width stop as a decimal point, giving 1.5.
TEST(KeyboardOnly, FullWidthExpressionsGiveTheirResults)
{
    Keypad typed;
    typed.showActive();
    typeOnKeyboard([] { return QApplication::focusWidget(); }, u"（1+2）*3 0。5+1\n"_qs);
    EXPECT_EQ(typed.buffer(), u"9 1.5"_qs);
}

}  // namespace
}  // namespace molan::test
