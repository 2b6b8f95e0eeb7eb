// Typed characters to keys, on a small table of keyboard forms.

#include "calculator/core/KeyboardTyping.h"

#include <gtest/gtest.h>

#include <array>

namespace molan::calculator {
namespace {

// Each enumerator is both a position in kForms and the key number keyForCharacter returns. Count
// sizes the table.
enum Key : std::size_t { Two, Minus, NegativeSign, Sine, ArcSine, Combinations, Bracket, Enter, Count };

// NegativeSign shares "-" with Minus but is marked WhereANumberStarts, so which key a "-" presses
// depends on the buffer before it. Enter is also reachable as the named key NamedKey::Enter.
constexpr std::array<KeyboardForm, Count> kForms{
    KeyboardForm{u"2"},
    KeyboardForm{u"-"},
    KeyboardForm{u"-", NamedKey::None, TypedWhere::WhereANumberStarts},
    KeyboardForm{u"sin"},
    KeyboardForm{u"asin arcsin"},
    KeyboardForm{u"C"},
    KeyboardForm{u"("},
    KeyboardForm{u"=", NamedKey::Enter},
};

// The keys pressed by typing `text` character by character into an empty buffer
// that gains a "2" for each Two pressed (enough to tell the two "-" apart).
std::vector<std::size_t> keysFor(KeyboardTyping& typing, const QString& text)
{
    std::vector<std::size_t> keys;
    QString buffer;
    for (const QChar c : text) {
        // Only a character that completes a form yields a key; letters that could still begin a
        // name yield nothing.
        if (const auto key = typing.keyForCharacter(c, buffer)) {
            keys.push_back(*key);
            // After a Two the buffer ends in "2", so a "-" subtracts. After any other key it ends
            // in a blank, so a "-" starts a number: "2--2" gives Two, Minus, NegativeSign, Two.
            buffer += *key == Two ? u"2"_qs : u" "_qs;
        }
    }
    return keys;
}

struct TypingCase {
    const char* name;
    const char16_t* typed;
    std::vector<std::size_t> keys;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, PressesTheKeysOfTheFormsTyped)
{
    // A fresh KeyboardTyping per row keeps waiting letters from one row out of the next.
    KeyboardTyping typing(kForms);
    EXPECT_EQ(keysFor(typing, QString::fromUtf16(GetParam().typed)), GetParam().keys);
}

// "asinarcsin" shows that each blank-separated name of one form presses the same key. "（２－２" shows
// that full-width characters press the keys of their ASCII forms.
INSTANTIATE_TEST_SUITE_P(
    Table, Typing,
    ::testing::Values(TypingCase{"oneCharacterForm", u"2", {Two}},
                      TypingCase{"nameWaitsForItsLastLetter", u"sin2", {Sine, Two}},
                      TypingCase{"eitherNameOfAKey", u"asinarcsin", {ArcSine, ArcSine}},
                      TypingCase{"upperCaseLetterAlone", u"2C2", {Two, Combinations, Two}},
                      TypingCase{"lettersSpellingNothingDropped", u"sx2", {Two}},
                      TypingCase{"brokenNameRestartsAtTheNewLetter", u"ssin", {Sine}},
                      TypingCase{"nonLetterDropsWaitingLetters", u"si2", {Two}},
                      TypingCase{"minusStartsANumber", u"-2", {NegativeSign, Two}},
                      TypingCase{"minusAfterANumberSubtracts", u"2-2", {Two, Minus, Two}},
                      TypingCase{"minusAfterAnOperatorStartsANumber", u"2--2", {Two, Minus, NegativeSign, Two}},
                      TypingCase{"fullWidthIsItsAsciiTwin", u"（２－２", {Bracket, Two, Minus, Two}},
                      TypingCase{"unknownCharacterIgnored", u"中2", {Two}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Typing, NamedKeysAndWaitingLetters)
{
    KeyboardTyping typing(kForms);
    // keyForNamed finds a form only through its NamedKey, so Space, which no form names, gives
    // nullopt.
    EXPECT_EQ(typing.keyForNamed(NamedKey::Enter), std::optional<std::size_t>(Enter));
    EXPECT_EQ(typing.keyForNamed(NamedKey::Space), std::nullopt);
    // 'a' and 's' return nothing but stay pending as "as". dropLastPendingLetter removes from the
    // end ("as" to "a"), and forgetPendingLetters empties the pending letters.
    EXPECT_EQ(typing.keyForCharacter(u'a', {}), std::nullopt);
    EXPECT_EQ(typing.keyForCharacter(u's', {}), std::nullopt);
    EXPECT_EQ(typing.pendingLetters(), u"as"_qs);
    typing.dropLastPendingLetter();
    EXPECT_EQ(typing.pendingLetters(), u"a"_qs);
    typing.forgetPendingLetters();
    EXPECT_EQ(typing.pendingLetters(), QString());
}

TEST(Typing, HintsNameEveryForm)
{
    // A hint joins a form's names with " 或 ", with Enter first for a named form. For NegativeSign
    // only the prefix is checked, and a form with no text gets the Tab hint.
    EXPECT_EQ(keyboardHint(kForms[Enter]), u"键盘：Enter 或 ="_qs);
    EXPECT_EQ(keyboardHint(kForms[ArcSine]), u"键盘：asin 或 arcsin"_qs);
    EXPECT_TRUE(keyboardHint(kForms[NegativeSign]).startsWith(u"键盘：-（"_qs));
    EXPECT_EQ(keyboardHint(KeyboardForm{}), u"键盘：Tab 移到此键，按空格或 Enter"_qs);
}

}  // namespace
}  // namespace molan::calculator
