#include "ExplorerScene.h"

#include "ExactKeyPoints.h"
#include "KeyPointSearch.h"
#include "KeyPointText.h"
#include "formula/FormulaMessages.h"
#include "formula/FormulaReading.h"
#include "formula/FormulaSampling.h"

#include <algorithm>
#include <cmath>

namespace molan::explorer {

struct ExplorerScene::Compiled {
    std::optional<formula::CompiledFormula> formula;
    std::optional<ExactPlaces> exactPlaces;  // a polynomial or a quotient of them, with exact coefficients
};

ExplorerScene::ExplorerScene() = default;
ExplorerScene::~ExplorerScene() = default;

void ExplorerScene::setRows(const std::vector<QString>& typed)
{
    const std::size_t count = std::min(typed.size(), static_cast<std::size_t>(kMaxRows));
    rows_.resize(count);
    compiled_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        SceneRow& row = rows_[i];
        if (compiled_[i] && row.typed == typed[i]) {
            continue;
        }
        row.typed = typed[i];
        row.curve.clear();
        compiled_[i] = std::make_unique<Compiled>();
        row.readingLine = formula::readingLine(row.typed);
        formula::CompileResult result = formula::compileFormula(row.typed);
        if (auto* ready = std::get_if<formula::CompiledFormula>(&result)) {
            compiled_[i]->formula.emplace(std::move(*ready));
            const formula::ParseResult parsed = formula::parseFormula(row.typed);
            if (const auto* read = std::get_if<formula::ParsedFormula>(&parsed)) {
                if (std::optional<ExactRationalFunction> exact = exactRationalFunctionOf(*read->root)) {
                    compiled_[i]->exactPlaces.emplace(std::move(*exact));
                }
            }
        } else if (row.readingLine.startsWith(QStringLiteral("读作"))) {
            // Read, yet refused when compiled: say why, as the reading would.
            row.readingLine = QStringLiteral("还不能读：") +
                              formula::formulaProblemText(std::get<formula::FormulaProblem>(result), row.typed);
        }
        row.readable = compiled_[i]->formula.has_value();
    }
}

void ExplorerScene::setShown(int row, bool shown)
{
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        rows_[row].shown = shown;
    }
}

void ExplorerScene::update(const ExplorerView& view)
{
    const ViewRect& r = view.rect();
    const formula::CurveView band{r.yMin, r.yMax, view.yPerPixel()};
    const int samples = formula::curveSampleCount(view.widthPixels());
    std::vector<ExploredFunction> functions;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        SceneRow& row = rows_[i];
        row.curve.clear();
        if (!row.shown || !row.readable) {
            continue;
        }
        formula::CompiledFormula* f = &*compiled_[i]->formula;
        row.curve = formula::traceCurve(*f, formula::sampleFormula(*f, r.xMin, r.xMax, samples), band);
        functions.push_back({static_cast<int>(i), [f](double x) { return f->valueAt(x); }});
    }
    keyPoints_ = nearestCentreFirst(
        findKeyPoints(functions, r.xMin, r.xMax, view.widthPixels(), &keyPointsNotFound_), r);
    exactPlaces_.assign(keyPoints_.size(), ExactPlace{});
    for (const ExploredFunction& f : functions) {
        if (const std::optional<ExactPlaces>& exact = compiled_[static_cast<std::size_t>(f.row)]->exactPlaces) {
            exact->apply(keyPoints_, exactPlaces_, f.row);
        }
    }
}

}  // namespace molan::explorer
