// A typed function and a domain through the whole chain a plot uses:
// reading, muparser, sampling, the frame's y range and the tracing, and the
// 读作 line and a value table from the first x with a step of |last x|.
// Faults must point into the typed text and nothing shown may read "inf" or
// "nan"; every traced y must be finite.
//   input: first x (8 bytes), last x (8 bytes), a byte of pixel columns / 4, the text

#include "FuzzSupport.h"

#include "formula/CurveTrace.h"
#include "formula/FormulaMessages.h"
#include "formula/FormulaReading.h"
#include "formula/ValueTable.h"
#include "formula/ValueText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace molan;
using namespace molan::formula;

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

void tabulate(CompiledFormula& formula, double start, double step)
{
    if (!std::isfinite(start) || !std::isfinite(step) || step == 0.0) {
        return;
    }
    step = std::abs(step);
    const std::vector<TableRow> rows = valueTable(formula, start, step, start + 300.0 * step);
    require(static_cast<int>(rows.size()) <= kMaxTableRows, "at most 201 rows");
    for (const TableRow& row : rows) {
        require(!std::isinf(row.y), "no infinite value");
        fuzz::checkShown(valueText(row.x) + valueText(row.y) + plainValueText(row.y), "table row");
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
    if (!fuzz::mentionsNonFinite(typed)) {
        fuzz::checkShown(readingLine(typed), "reading line");
    }
    CompileResult result = compileFormula(typed);
    if (const auto* problem = std::get_if<FormulaProblem>(&result)) {
        checkProblem(*problem, typed);
        return 0;
    }
    if (std::isfinite(first) && std::isfinite(last)) {  // the window refuses other domains
        trace(std::get<CompiledFormula>(result), first, last, columns);
    }
    tabulate(std::get<CompiledFormula>(result), first, last);
    return 0;
}
