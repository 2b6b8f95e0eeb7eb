#pragma once
// Typed characters to keypad keys, by the keyboard forms of the keypad's rows.
// A character that completes a form presses its key; a character that only
// begins a longer form (the "s" of "sin") waits with the others typed so far,
// and letters that can no longer spell a form are dropped.
//
//   "2" -> 2    "s", "i", "n" -> nothing, nothing, sin    "C" -> nCr
//   "s", "x" -> nothing, nothing (the "s" is dropped, "x" begins no form)
//   "（" -> (    "５" -> 5    (full-width characters are their ASCII twins)
//   "-" -> (-) at the start of a number, "-" after one

#include "KeyboardForm.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace molan::calculator {

class KeyboardTyping {
public:
    // The forms of the keypad's keys; a key is named by its index here.
    explicit KeyboardTyping(std::span<const KeyboardForm> forms);

    // The key the typed character presses, if any. `buffer` is the expression
    // buffer as it is before the press; it tells the two "-" keys apart.
    std::optional<std::size_t> keyForCharacter(QChar typed, const QString& buffer);

    // The key a key without text presses, if any.
    std::optional<std::size_t> keyForNamed(NamedKey key) const;

    const QString& pendingLetters() const { return pending_; }
    void dropLastPendingLetter() { pending_.chop(1); }
    void forgetPendingLetters() { pending_.clear(); }

private:
    struct TypedText {
        QString text;
        std::size_t key;
        TypedWhere where;
    };

    std::optional<std::size_t> completedKey(const QString& typed, const QString& buffer) const;
    bool beginsALongerText(const QString& typed) const;

    std::vector<TypedText> typedTexts_;
    std::vector<std::pair<NamedKey, std::size_t>> namedKeys_;
    QString pending_;
};

// The degree, minute or second mark a typed character stands for, whatever
// the 。,,, key would write next: ° is "°", ' and ＇ are "＇", " and ＂ are
// the double quote; empty for any other character.
QString typedAngleMark(QChar typed);

// True when the buffer ends in the middle of a number (a digit, a point, ！ or
// a degree mark), where a typed "-" subtracts rather than starts a negative number.
bool endsWithNumber(const QString& buffer);

}  // namespace molan::calculator
