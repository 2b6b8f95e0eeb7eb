#pragma once
// One token of the buffer read in full, as a chain of signs, functions and
// powers on numbers. Every character must be read: what a reading would skip
// is a refusal, never a silently different number.
//
//   "sin30°15＇" -> sine of 30.25°      "2^3^2" -> 2^9 = 512 (powers chain to the right)
//   "√2^2"       -> (√2)^2 = 2          "sin30°^2" -> 0.25 (a function, like the sign
//   "-√4"        -> -2                                    of -2^2, takes the number next to it)
//   "5C2" -> 10   "5！" -> 120   "3.5！" -> FactorialNotWhole   "2√4" -> MissingTimes

#include "TokenRules.h"

#include <QString>
#include <QStringView>

namespace molan::calculator {

// The token's value, or why it has none.
TokenValue evaluateTokenText(const QString& token, GuardValues& read);

// How many characters at the start of the text make a number, as a token
// holds one: digits with at most one point, then an exponent only when
// digits follow its letter. 0 when no digit comes first.
//   "2.5E-3+1" -> 6    "5E" -> 1    ".5" -> 2    "E5" -> 0
qsizetype numberLength(QStringView text);

// A number (sign included) and nothing else: "5", "-3", "1E+15".
bool isPlainNumber(const QString& token);

// An angle with its marks and nothing else: "30°", "-30°15＇", "20\"".
bool isAngleAlone(const QString& token);

// A token that names a function or carries a function sign anywhere: "sin",
// "cos", "tan", "ln", "log", "√", "^", "C", "A", "！".
bool carriesFunction(const QString& token);

// Where a key wrote a value right after another one ("2(", "∏∏", ")5"): the
// buffer holds this mark between them, so that the token is refused.
inline constexpr char16_t kOmittedTimes = u'×';

}  // namespace molan::calculator
