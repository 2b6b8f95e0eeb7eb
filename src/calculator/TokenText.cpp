/*
 * Slices of a token's text in which the token rules find their arguments.
 */
#include "TokenRules.h"

namespace molan::calculator {

// k counts from 1: fromCharacter("sin30", 4) is "30".
QString fromCharacter(const QString& token, qsizetype k) { return token.mid(k - 1); }

QString afterFirst(const QString& token, QChar mark)
{
    const qsizetype at = token.indexOf(mark);
    return at < 0 ? token : token.mid(at + 1);
}

QString beforeFirst(const QString& token, QChar mark)
{
    const qsizetype at = token.indexOf(mark);
    return at < 0 ? token : token.left(at);
}

}  // namespace molan::calculator
