/*
 * Writes a transformation chain as the 变换说明 line in a textbook's words, and finds the chain for a
 * typed row. transformationLine reads the row, asks transformationChainOf for its chain and passes
 * it to transformationText. transformationText joins the vertex form if there is one, the base
 * curve, the steps in order and, when given, the other order. Numbers go through numberText, which
 * writes them exactly where it can and as a decimal otherwise. A step's direction comes from the
 * amount's sign, and its size from the magnitude.
 */
#include "TransformationText.h"

#include "exact/ExactText.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaRow.h"
#include "formula/ValueText.h"

#include <QStringList>

#include <algorithm>

namespace molan::explorer {
namespace {

const QString kMinus = QStringLiteral("\u2212");

QString numberText(const ChainNumber& n)
{
    // Exact text is tried only for a pure surd or a pure multiple of π. A number with both parts,
    // such as 1 + π/2, matches neither branch, leaves text empty and falls back to the decimal.
    if (n.exact) {
        QString text;
        if (sgn(n.piTimes) == 0) {
            text = exact::surdText(n.plain, exact::Notation::Textbook);
        } else if (n.plain.isZero()) {
            text = exact::piMultipleText(n.piTimes, exact::Notation::Textbook);
        }
        if (!text.isEmpty() && !exact::isTooLong(text)) {
            return text;
        }
    }
    return formula::valueText(n.value);
}

// The sign is dropped because callers write it as a direction word or as the + or − before a term.
QString sizeText(const ChainNumber& n) { return numberText(magnitudeOf(n)); }

// A number written before a bracket or a power: 2, (1/2), (√2).
QString factorText(const QString& text)
{
    // Only digits and dots, or π alone, stand bare; anything else is bracketed. So 2 stays 2,
    // while a = 1/2 gives (1/2)(x − 1)² rather than 1/2(x − 1)².
    const bool plainDigits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
    return plainDigits || text == QStringLiteral("π") ? text : u'(' + text + u')';
}

QString baseText(const TransformationChain& chain)
{
    switch (chain.base) {
    case BaseCurve::Sine: return QStringLiteral("y = sin x");
    case BaseCurve::Cosine: return QStringLiteral("y = cos x");
    case BaseCurve::Square: return QStringLiteral("y = x²");
    case BaseCurve::Cube: return QStringLiteral("y = x³");
    case BaseCurve::Reciprocal: return QStringLiteral("y = 1/x");
    case BaseCurve::SquareRoot: return QStringLiteral("y = √x");
    case BaseCurve::Absolute: return QStringLiteral("y = |x|");
    case BaseCurve::NaturalExp: return QStringLiteral("y = eˣ");
    case BaseCurve::Exponential: return QStringLiteral("y = ") + factorText(numberText(chain.baseNumber)) + u'ˣ';
    case BaseCurve::NaturalLog: return QStringLiteral("y = ln x");
    }
    return {};
}

QString stretchText(const QString& axis, const QString& other, const ChainNumber& s)
{
    // Factors above 1 stretch (伸长) and the rest shrink (缩短): a StretchX of 1/2 reads 把横坐标缩短到原来的
    // 1/2 倍（纵坐标不变）.
    return QStringLiteral("把%1坐标%2到原来的 %3 倍（%4坐标不变）")
        .arg(axis, s.value > 1 ? QStringLiteral("伸长") : QStringLiteral("缩短"), numberText(s), other);
}

QString stepText(const TransformStep& step)
{
    // A positive amount moves right or up, since ShiftX d gives f(x − d): the −π/3 of 2sin(2x+π/3)
    // becomes 向左平移 π/3 个单位. Stretches and mirrors ignore up.
    const bool up = signOf(step.amount) > 0;
    switch (step.kind) {
    case StepKind::ShiftX:
        return QStringLiteral("向%1平移 %2 个单位").arg(QChar(up ? u'右' : u'左')).arg(sizeText(step.amount));
    case StepKind::ShiftY:
        return QStringLiteral("向%1平移 %2 个单位").arg(QChar(up ? u'上' : u'下')).arg(sizeText(step.amount));
    case StepKind::StretchX: return stretchText(QStringLiteral("横"), QStringLiteral("纵"), step.amount);
    case StepKind::StretchY: return stretchText(QStringLiteral("纵"), QStringLiteral("横"), step.amount);
    case StepKind::MirrorX: return QStringLiteral("作关于 x 轴对称的图像");
    case StepKind::MirrorY: return QStringLiteral("作关于 y 轴对称的图像");
    }
    return {};
}

QString orderText(const std::vector<TransformStep>& steps)
{
    if (steps.size() == 1) {
        return stepText(steps.front());
    }
    QStringList parts;
    for (const TransformStep& step : steps) {
        parts << stepText(step);
    }
    return u'先' + parts.join(QStringLiteral("，再"));
}

// y = a(x − h)² + k，顶点 (h, k)
QString vertexText(const VertexForm& v)
{
    QString text = QStringLiteral("y = ");
    // The sign of a goes first and its size after, with a size of 1 left out, so a = −1, h = 1
    // gives y = −(x − 1)².
    if (signOf(v.a) < 0) {
        text += kMinus;
    }
    const QString a = sizeText(v.a);
    if (a != QStringLiteral("1")) {
        text += factorText(a);
    }
    if (signOf(v.h) == 0) {
        text += QStringLiteral("x²");
    } else {
        // A positive h is written with a minus inside the bracket: h = 1 gives (x − 1)², h = −2
        // gives (x + 2)², and a zero h gives plain x².
        text += QStringLiteral("(x %1 %2)²").arg(signOf(v.h) > 0 ? kMinus : QStringLiteral("+"), sizeText(v.h));
    }
    if (signOf(v.k) != 0) {
        text += QStringLiteral(" %1 %2").arg(signOf(v.k) > 0 ? QStringLiteral("+") : kMinus, sizeText(v.k));
    }
    return text + QStringLiteral("，顶点 (%1, %2)").arg(numberText(v.h), numberText(v.k));
}

}  // namespace

QString transformationText(const TransformationChain& chain)
{
    QString text = kTransformationPrefix;
    if (chain.vertex) {
        text += vertexText(*chain.vertex) + u'；';
    }
    text += QStringLiteral("由 %1 的图像，").arg(baseText(chain)) + orderText(chain.steps);
    if (!chain.otherOrder.empty()) {
        text += QStringLiteral("；或者") + orderText(chain.otherOrder);
    }
    return text;
}

QString transformationLine(const QString& typed, const ParameterValues& parameters)
{
    // A row with parameters is read as the explorer reads it, its letters part of the formula.
    const formula::RowResult read = formula::readRow(typed);
    const auto* row = std::get_if<formula::ReadRow>(&read);
    if (!row || row->kind != formula::RowKind::Function) {
        return {};
    }
    // parsed is filled only when the row carries no root of its own; formula then points either
    // into the row or into parsed.
    const formula::ParseResult parsed = row->first.root ? formula::ParseResult{} : formula::parseFormula(typed);
    const auto* formula = row->first.root ? &row->first : std::get_if<formula::ParsedFormula>(&parsed);
    if (!formula || !formula->root) {
        return {};
    }
    const std::optional<TransformationChain> chain = transformationChainOf(*formula->root, parameters);
    return chain ? transformationText(*chain) : QString();
}

}  // namespace molan::explorer
