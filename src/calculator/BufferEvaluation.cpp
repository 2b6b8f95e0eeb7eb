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
    tokens.messages += flat.messages;
    return {withoutOuterBlanks(flat.text), tokens.messages};
}

}  // namespace

Rewrite evaluateBuffer(const QString& buffer) { return evaluate(buffer, TokenMode::mainMode); }

BracketReduction closeInnermostBracket(const QString& buffer)
{
    const qsizetype open = buffer.lastIndexOf(u'(');
    const QString inner = buffer.mid(open + 1);
    const Rewrite value = evaluate(inner, TokenMode::bracketMode);
    QString reduced = buffer;
    reduced.replace(u'(' + withoutOuterBlanks(inner), value.text);
    return {reduced, inner, value.messages};
}

}  // namespace molan::calculator
