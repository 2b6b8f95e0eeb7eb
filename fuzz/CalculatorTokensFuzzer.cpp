// The token pass in both modes and the flat passes on arbitrary text.

#include "FuzzSupport.h"

#include "calculator/core/BufferEvaluation.h"
#include "calculator/core/FlatArithmetic.h"
#include "calculator/core/EvalTokens.h"

using namespace molan;
using namespace molan::calculator;

namespace {

void checkRewrite(const Rewrite& rewrite, const char* where) { fuzz::checkShown(rewrite.text, where); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 400) {
        return 0;
    }
    const QString text = fuzz::textFrom(data, size);
    QString letters = text;
    letters.removeIf([](QChar c) { return !c.isLetter(); });
    if (fuzz::mentionsNonFinite(letters)) {
        return 0;  // such text passes through as typed, and brackets closed at 计算 may join its letters
    }
    checkRewrite(evalTokens(text, TokenMode::mainMode), "main token pass");
    checkRewrite(evalTokens(text, TokenMode::bracketMode), "bracket token pass");
    checkRewrite(evalFlat(text), "flat passes");
    checkRewrite(evaluateBuffer(text), "计算");
    const BracketReduction reduced = closeInnermostBracket(text);
    fuzz::checkShown(reduced.buffer, "bracket reduction");
    return 0;
}
