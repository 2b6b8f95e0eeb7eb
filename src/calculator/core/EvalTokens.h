#pragma once
// evalTokens, the token pass: every blank-separated token that carries a function is
// replaced by its value, so that only flat arithmetic is left.
//
//   "sin30° + 5C2 "  ->  "0.5 + 10   "   (every token followed by one blank)
//   "arcsin2 "       ->  "arcsin2  "     with the Overflow error
//
// Each token is read in full (TokenGrammar.h); the two modes differ only in
// the guard that drops every token after an argument too large.

#include "Rewrite.h"

namespace molan::calculator {

enum class TokenMode {
    mainMode,     // 计算: guard on |x| and |y| above 1e101
    bracketMode,  // closing a bracket: guard on |x| above 1e201
};

Rewrite evalTokens(const QString& text, TokenMode mode);

}  // namespace molan::calculator
