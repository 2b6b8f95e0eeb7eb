#include "BufferEvaluation.h"

#include "Blanks.h"
#include "FlatArithmetic.h"
#include "EvalTokens.h"
#include "TokenGrammar.h"

#include <QStringList>

namespace molan::calculator {
namespace {

Rewrite evaluate(const QString& text, TokenMode mode)
{
    Rewrite tokens = evalTokens(text, mode);
    const Rewrite flat = evalFlat(tokens.text);
    tokens.errors.insert(tokens.errors.end(), flat.errors.begin(), flat.errors.end());
    return {withoutOuterBlanks(flat.text), tokens.errors};
}

// Brackets still open at 计算 are closed first, innermost first, as a school
// calculator does: "2 × (3 + 4" is 2 × 7.
Rewrite withBracketsClosed(const QString& buffer)
{
    Rewrite closed{buffer, {}};
    for (qsizetype open = closed.text.lastIndexOf(u'('); open >= 0; open = closed.text.lastIndexOf(u'(')) {
        const Rewrite inner = evaluate(closed.text.mid(open + 1), TokenMode::bracketMode);
        closed.errors.insert(closed.errors.end(), inner.errors.begin(), inner.errors.end());
        closed.text = closed.text.left(open) + inner.text;
    }
    return closed;
}

// A product left unwritten is refused once. Its mark looks like a ×, so the
// result writes it as the × key does, and the next 计算 takes it as the
// student's own ("3×2" -> "3 × 2"); a mark with nothing before it goes.
QString withOmittedTimesWritten(const QString& text)
{
    QStringList tokens = text.split(u' ');
    for (QString& token : tokens) {
        if (token.size() < 2 || !token.contains(kOmittedTimes)) {
            continue;  // the × key's own ×, or no mark
        }
        if (token.front() == kOmittedTimes) {
            token.remove(0, 1);
        }
        token.replace(kOmittedTimes, QStringLiteral(" × "));
    }
    return tokens.join(u' ');
}

}  // namespace

Rewrite evaluateBuffer(const QString& buffer)
{
    const Rewrite closed = withBracketsClosed(buffer);
    Rewrite result = evaluate(closed.text, TokenMode::mainMode);
    result.errors.insert(result.errors.begin(), closed.errors.begin(), closed.errors.end());
    result.text = withOmittedTimesWritten(result.text);
    return result;
}

BracketReduction closeInnermostBracket(const QString& buffer)
{
    const qsizetype open = buffer.lastIndexOf(u'(');
    const QString inner = buffer.mid(open + 1);
    const Rewrite value = evaluate(inner, TokenMode::bracketMode);
    QString reduced = buffer;
    reduced.replace(u'(' + withoutOuterBlanks(inner), value.text);
    return {reduced, inner, value.errors};
}

}  // namespace molan::calculator
