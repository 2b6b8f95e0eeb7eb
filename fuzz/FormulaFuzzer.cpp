// A typed function and a domain through the whole chain a plot uses:
// rewriting, muparser, sampling, the frame's y range and the tracing. Faults
// must point into the typed text and read without "inf" or "nan"; every
// traced y must be finite.
//   input: first x (8 bytes), last x (8 bytes), a byte of pixel columns / 4, the text

#include "FuzzSupport.h"

#include "grapher/CurveTrace.h"
#include "grapher/FormulaMessages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace molan;
using namespace molan::grapher;

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void checkProblem(const FormulaProblem& problem, const QString& typed)
{
    require(problem.position >= 0 && problem.position <= typed.size(), "problem position inside the text");
    if (!fuzz::mentionsNonFinite(typed)) {
        fuzz::checkShown(formulaProblemText(problem, typed), "formula message");
    }
}

void trace(CompiledFormula& formula, double first, double last, int columns)
{
    const std::vector<CurvePoint> samples = sampleFormula(formula, first, last, curveSampleCount(columns));
    for (const CurvePoint& sample : samples) {
        require(std::isfinite(sample.x), "sample x finite");
    }
    const std::optional<double> largest = showableLargestY(samples);
    if (!largest || first >= last) {
        return;
    }
    require(std::isfinite(*largest) && *largest >= 0.0, "largest y finite");
    const double yUnit = std::floor(std::min(*largest, 1e300) / 6.0) + 1.0;
    const CurveView view{-6.9 * yUnit, 6.25 * yUnit, yUnit * 15.0 / 400.0};
    for (const CurvePolyline& line : traceCurve(formula, samples, view)) {
        require(!line.empty(), "no empty polyline");
        for (const CurvePoint& point : line) {
            require(std::isfinite(point.x) && std::isfinite(point.y), "traced point finite");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader reader(data, size);
    const double first = reader.number();
    const double last = reader.number();
    const int columns = reader.byte() * 4;
    const QString typed = reader.rest();
    CompileResult result = compileFormula(typed);
    if (const auto* problem = std::get_if<FormulaProblem>(&result)) {
        checkProblem(*problem, typed);
        return 0;
    }
    if (std::isfinite(first) && std::isfinite(last)) {  // the window refuses other domains
        trace(std::get<CompiledFormula>(result), first, last, columns);
    }
    return 0;
}
