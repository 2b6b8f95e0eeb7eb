// Typed rows through the 变换说明 chain: never a crash, never "inf" or "nan"
// in the line, and the chain, applied step by step to its basic curve, meets
// the row's own values wherever both are defined.
//   input: a length byte and the row's text

#include "FuzzSupport.h"

#include "explorer/core/TransformationText.h"
#include "formula/Formula.h"
#include "formula/FormulaParser.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace molan;
using namespace molan::explorer;

namespace {

double basic(const TransformationChain& chain, double x)
{
    switch (chain.base) {
    case BaseCurve::Sine: return std::sin(x);
    case BaseCurve::Cosine: return std::cos(x);
    case BaseCurve::Square: return x * x;
    case BaseCurve::Cube: return x * x * x;
    case BaseCurve::Reciprocal: return 1 / x;
    case BaseCurve::SquareRoot: return std::sqrt(x);
    case BaseCurve::Absolute: return std::fabs(x);
    case BaseCurve::NaturalExp: return std::exp(x);
    case BaseCurve::Exponential: return std::pow(chain.baseNumber.value, x);
    case BaseCurve::NaturalLog: return std::log(x);
    }
    return std::nan("");
}

// The steps undone on x from the last, then done on y from the first; the
// basic curve's argument goes to inner.
double chained(const TransformationChain& chain, const std::vector<TransformStep>& steps, double x, double& inner)
{
    double u = x;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        switch (step->kind) {
        case StepKind::ShiftX: u -= step->amount.value; break;
        case StepKind::StretchX: u /= step->amount.value; break;
        case StepKind::MirrorY: u = -u; break;
        default: break;
        }
    }
    inner = u;
    double y = basic(chain, u);
    for (const TransformStep& step : steps) {
        switch (step.kind) {
        case StepKind::StretchY: y *= step.amount.value; break;
        case StepKind::MirrorX: y = -y; break;
        case StepKind::ShiftY: y += step.amount.value; break;
        default: break;
        }
    }
    return y;
}

void checkOrder(const TransformationChain& chain, const std::vector<TransformStep>& steps,
                formula::CompiledFormula& row)
{
    double scale = 1;
    for (const TransformStep& step : steps) {
        scale += std::fabs(step.amount.value);
    }
    for (double x : {-3.71, -1.13, -0.29, 0.37, 1.61, 2.93}) {
        const double want = row.valueAt(x);
        double inner = 0;
        const double got = chained(chain, steps, x, inner);
        // Far out, a rounding of the argument changes sin and cos wholly.
        if (std::isfinite(want) && std::isfinite(got) && std::fabs(want) < 1e12 && std::fabs(inner) < 1e6 &&
            std::fabs(want - got) > 1e-6 * scale * (1 + std::fabs(want))) {
            std::fprintf(stderr, "broken: chain at %g gives %.17g, the row %.17g\n", x, got, want);
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const QString typed = in.text(64);
    const formula::ParseResult parsed = formula::parseFormula(typed);
    const auto* read = std::get_if<formula::ParsedFormula>(&parsed);
    if (read == nullptr || !read->root) {
        return 0;
    }
    const std::optional<TransformationChain> chain = transformationChainOf(*read->root);
    if (!chain) {
        return 0;
    }
    if (!fuzz::mentionsNonFinite(typed)) {
        fuzz::checkShown(transformationText(*chain), "变换说明 line");
    }
    formula::CompileResult compiled = formula::compileFormula(typed);
    if (auto* row = std::get_if<formula::CompiledFormula>(&compiled)) {
        checkOrder(*chain, chain->steps, *row);
        if (!chain->otherOrder.empty()) {
            checkOrder(*chain, chain->otherOrder, *row);
        }
    }
    return 0;
}
