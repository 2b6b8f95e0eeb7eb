/*
 * Evaluates calculator text in two passes, the token pass and then the flat pass. The errors of
 * both passes are kept in the order they were met.
 */
#include "BufferEvaluation.h"

#include "Blanks.h"
#include "EvalFlat.h"
#include "EvalTokens.h"

namespace molan::calculator {
namespace {

Rewrite evaluate(const QString& text, TokenMode mode)
{
    Rewrite tokens = evalTokens(text, mode);
    const Rewrite flat = evalFlat(tokens.text);
    tokens.errors.insert(tokens.errors.end(), flat.errors.begin(), flat.errors.end());
    return {withoutOuterBlanks(flat.text), tokens.errors};
}

}  // namespace

Rewrite evaluateBuffer(const QString& buffer) { return evaluate(buffer, TokenMode::mainMode); }

BracketReduction closeInnermostBracket(const QString& buffer)
{
    // The last "(" opens the innermost bracket, because everything after it is still unclosed.
    // With no "(", open is -1, so inner is the whole buffer.
    const qsizetype open = buffer.lastIndexOf(u'(');
    const QString inner = buffer.mid(open + 1);
    const Rewrite value = evaluate(inner, TokenMode::bracketMode);
    QString reduced = buffer;
    reduced.replace(u'(' + withoutOuterBlanks(inner), value.text);
    return {reduced, inner, value.errors};
}

}  // namespace molan::calculator
