/*
 * Keeps one Compiled record per row beside rows_, index for index, and rebuilds it in read() only
 * when a row's text or range changes. update() redraws every shown, readable row for a view: it
 * traces function curves, starts implicit pictures and advances them within a shared work budget,
 * then collects key points from the functions, from the meeting points of rows, and from conics.
 * After the points are sorted nearest the centre first, exact places are attached to them by
 * index. applyParameters pushes parameterValues_ into a row's compiled formulas after each read
 * and on every setParameterValues, and refine() continues any unfinished pictures while the window
 * is idle.
 */
#include "ExplorerScene.h"

#include "ConicRow.h"
#include "CurveCrossings.h"
#include "ExactKeyPoints.h"
#include "FormulaField.h"
#include "ImplicitPlot.h"
#include "KeyPointSearch.h"
#include "KeyPointText.h"
#include "ParametricTrace.h"
#include "formula/Formula.h"
#include "formula/FormulaMessages.h"
#include "formula/FormulaReading.h"
#include "formula/FormulaSampling.h"
#include "exact/ExactText.h"

#include <algorithm>
#include <cmath>

namespace molan::explorer {
namespace {

using formula::RowKind;

// First pictures of the equations share this much work (ImplicitPlot's
// units, about 6500 a millisecond for sin(xy) = 1/2 with parameters read),
// at most kFirstPictureWork a row, so that a redraw stays within about 20 ms
// for one row and, with the meeting points of every pair, 60 ms for eight;
// each refinement step while the window is idle shares kRefineWork.
constexpr std::int64_t kFirstPictureWork = 120'000;
// Caps the first budget across all rows: with three unfinished pictures the pool is min(3 ×
// 120'000, 200'000) = 200'000.
constexpr std::int64_t kFirstPicturesWork = 200'000;
// Used as both the per-row and the shared limit in refine(), so a lone unfinished picture gets up
// to 150'000 and several split that amount.
constexpr std::int64_t kRefineWork = 150'000;

// Appended in full-width parentheses to a row's reading line by noteWhatTheViewShows, once a
// finished picture or an empty curve proves it.
const QString kNothingInView = QStringLiteral("在当前范围内没有图像");
const QString kEverywhere = QStringLiteral("恒成立");

}  // namespace

// A row's compiled state, replaced wholesale by read(); which members are set depends on the row's
// kind and on how far reading got.
struct ExplorerScene::Compiled {
    std::optional<formula::CompiledFormula> formula;  // a function row
    // Set only in the branch that compiles the whole text, and only when exactRationalFunctionOf
    // accepts its parse.
    std::optional<ExactPlaces> exactPlaces;           // a function row that is a polynomial with exact coefficients
    std::optional<exact::ConicAnalysis> conic;        // an equation of the second degree
    bool everywhere = false;                           // a polynomial relation exactly true at every point
    formula::ReadRow row;                              // any other kind
    // The two sides of an equation or inequality, x(t) and y(t) of a parametric row, or r(θ) alone
    // in first for a polar row.
    std::optional<formula::CompiledFormula> first;
    std::optional<formula::CompiledFormula> second;
    // When present, applyParameters hands the values to the field alone instead of to first and
    // second.
    std::unique_ptr<FormulaField> field;
    // Shared with SceneRow::picture as a const view, so the row shows the same picture that
    // advancePictures keeps working on.
    std::shared_ptr<ImplicitPlot> picture;
    std::optional<double> from;  // the range, when its texts are numbers
    std::optional<double> to;
    QString reading;             // the 读作 line before the view's note
};

ExplorerScene::ExplorerScene() = default;
ExplorerScene::~ExplorerScene() = default;

void ExplorerScene::setRows(const std::vector<QString>& typed)
{
    // rows_ and compiled_ are resized together so that index i names the same row in both;
    // shrinking destroys the trailing Compiled records.
    const std::size_t count = std::min(typed.size(), static_cast<std::size_t>(kMaxRows));
    rows_.resize(count);
    compiled_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A slot added by the resize has no Compiled yet, so it is read even when its text matches
        // the stored one.
        if (compiled_[i] && rows_[i].typed == typed[i]) {
            continue;
        }
        rows_[i].typed = typed[i];
        read(i);
    }
}

void ExplorerScene::setRange(int row, const QString& from, const QString& to)
{
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    SceneRow& r = rows_[row];
    // An unchanged range keeps the compilation; any change re-reads the whole row, since the range
    // enters its reading line and problems.
    if (r.rangeFrom != from || r.rangeTo != to) {
        r.rangeFrom = from;
        r.rangeTo = to;
        read(static_cast<std::size_t>(row));
    }
}

namespace {

// A side with no root yields nothing and leaves problem untouched; a refused side overwrites
// problem, so when both sides fail, the second side's text is kept.
std::optional<formula::CompiledFormula> compiled(const formula::ParsedFormula& part, QString& problem,
                                                 const QString& typed, const std::vector<char16_t>& parameters)
{
    if (!part.root) {
        return std::nullopt;
    }
    formula::CompileResult result = formula::compileFormula(part, parameters);
    if (auto* ready = std::get_if<formula::CompiledFormula>(&result)) {
        return std::move(*ready);
    }
    problem = formula::formulaProblemText(std::get<formula::FormulaProblem>(result), typed);
    return std::nullopt;
}

}  // namespace

void ExplorerScene::read(std::size_t i)
{
    // Derived output is cleared first so that a failed read leaves no stale curve, picture, conic
    // line or parameter letters behind.
    SceneRow& row = rows_[i];
    row.curve.clear();
    row.picture.reset();
    row.conicLine.clear();
    row.parameters.clear();
    compiled_[i] = std::make_unique<Compiled>();
    Compiled& c = *compiled_[i];
    formula::RowResult read = formula::readRow(row.typed);
    if (auto* problem = std::get_if<formula::FormulaProblem>(&read)) {
        // An unreadable text is treated as an unreadable function row, which update() and
        // crossingRows() skip.
        row.kind = RowKind::Function;
        row.readable = false;
        c.reading = QStringLiteral("读作：无法读出，") + formula::formulaProblemText(*problem, row.typed);
        row.readingLine = c.reading;
        return;
    }
    c.row = std::move(std::get<formula::ReadRow>(read));
    row.kind = c.row.kind;
    row.strict = c.row.relation == formula::Relation::Less || c.row.relation == formula::Relation::Greater;
    // Too many parameters: row.parameters stays empty from the clear above, so parameters() and
    // setParameterValues ignore this row's letters.
    if (c.row.parameters.size() > static_cast<std::size_t>(formula::kMaxParameters)) {
        row.readable = false;
        c.reading = QStringLiteral("还不能画：参数有 %1 个，最多 %2 个")
                        .arg(c.row.parameters.size())
                        .arg(formula::kMaxParameters);
        row.readingLine = c.reading;
        return;
    }
    row.parameters = c.row.parameters;
    // A function whose right side was read is compiled with its parameter letters; this path
    // builds no exact places.
    if (row.kind == RowKind::Function && c.row.first.root) {
        QString problem;
        c.formula = compiled(c.row.first, problem, row.typed, c.row.parameters);
        c.reading = problem.isEmpty() ? formula::rowReadingLine(c.row, row.typed, {}, {})
                                      : QStringLiteral("还不能读：") + problem;
        row.readable = c.formula.has_value();
        row.readingLine = c.reading;
        applyParameters(i);
        return;
    }
    // Otherwise the whole text is compiled without a parameter list, and a fresh parse is tried as
    // an exact rational function for ExactPlaces.
    if (row.kind == RowKind::Function) {
        c.reading = formula::readingLine(row.typed);
        formula::CompileResult result = formula::compileFormula(row.typed);
        if (auto* ready = std::get_if<formula::CompiledFormula>(&result)) {
            c.formula.emplace(std::move(*ready));
            const formula::ParseResult parsed = formula::parseFormula(row.typed);
            if (const auto* function = std::get_if<formula::ParsedFormula>(&parsed)) {
                if (std::optional<ExactRationalFunction> exact = exactRationalFunctionOf(*function->root)) {
                    c.exactPlaces.emplace(std::move(*exact));
                }
            }
        } else if (c.reading.startsWith(QStringLiteral("读作"))) {
            // Read, yet refused when compiled: say why, as the reading would.
            c.reading = QStringLiteral("还不能读：") +
                        formula::formulaProblemText(std::get<formula::FormulaProblem>(result), row.typed);
        }
        // Readable exactly when a compiled formula exists; the reading line may still say why it
        // could not be compiled.
        row.readable = c.formula.has_value();
        row.readingLine = c.reading;
        return;
    }
    // Both sides share one problem string, and any problem left at the check below blocks drawing.
    QString problem;
    c.first = compiled(c.row.first, problem, row.typed, c.row.parameters);
    c.second = compiled(c.row.second, problem, row.typed, c.row.parameters);
    c.reading = formula::rowReadingLine(c.row, row.typed, row.rangeFrom.trimmed(), row.rangeTo.trimmed());
    // The range checks run in order: not numbers, not increasing, wider than 10⁶. From 0 to 2π
    // passes, while from 5 to 5 fails the second check; when only one end is a number, the message
    // names the other end.
    const bool hasRange = row.kind == RowKind::Parametric || row.kind == RowKind::Polar;
    if (hasRange) {
        c.from = formula::constantValue(row.rangeFrom);
        c.to = formula::constantValue(row.rangeTo);
        const QString name = row.kind == RowKind::Polar ? QStringLiteral("θ") : QStringLiteral("t");
        if (!c.from || !c.to) {
            problem = QStringLiteral("“%1 %2”不是数").arg(name, c.from ? QStringLiteral("到") : QStringLiteral("从"));
        } else if (!(*c.from < *c.to)) {
            problem = QStringLiteral("%1 从 必须小于 %1 到").arg(name);
        } else if (*c.to - *c.from > 1e6) {
            problem = QStringLiteral("%1 的范围太大，最多 10⁶").arg(name);
        }
    }
    if (!problem.isEmpty()) {
        c.reading = QStringLiteral("还不能画：") + problem;
    } else if (row.kind == RowKind::Equation || row.kind == RowKind::Inequality) {
        c.field = std::make_unique<FormulaField>(c.row, *c.first, *c.second);
        // An undecided answer from holdsEverywhere counts as false.
        c.everywhere = holdsEverywhere(c.row).value_or(false);
        if (const std::optional<exact::ConicEquation> conic = conicEquationOf(c.row)) {
            c.conic = exact::analyseConic(*conic);
            // An analysis that yields nothing clears the conic line.
            row.conicLine = c.conic ? c.conic->text : QString();
        }
    }
    row.readable = problem.isEmpty();
    row.readingLine = c.reading;
    // Parameters are applied even to a row with a problem, so the formulas compiled so far hold
    // the current values.
    applyParameters(i);
}

void ExplorerScene::applyParameters(std::size_t i)
{
    Compiled& c = *compiled_[i];
    if (c.field) {
        c.field->setParameters(parameterValues_);  // and its two sides
        return;
    }
    // Only reached without a field; each formula that compiled takes the values.
    for (std::optional<formula::CompiledFormula>* f : {&c.formula, &c.first, &c.second}) {
        if (f->has_value()) {
            (*f)->setParameters(parameterValues_);
        }
    }
}

bool ExplorerScene::setParameterValues(const formula::ParameterValues& values)
{
    // Compares against the old values before storing them; only letters of readable rows count, so
    // a change that affects only unreadable rows returns false.
    bool changed = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        for (char16_t letter : rows_[i].parameters) {
            changed = changed || (rows_[i].readable && values[letter] != parameterValues_[letter]);
        }
    }
    parameterValues_ = values;
    // Every row takes the new values, including unreadable ones, so they are current when a later
    // read makes the row drawable.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        applyParameters(i);
    }
    return changed;
}

std::vector<char16_t> ExplorerScene::parameters() const
{
    // Letters are gathered across all rows before sorting, so a letter used by several rows
    // appears once per row before sortParameters.
    std::vector<char16_t> letters;
    for (const SceneRow& row : rows_) {
        letters.insert(letters.end(), row.parameters.begin(), row.parameters.end());
    }
    formula::sortParameters(letters);
    return letters;
}

void ExplorerScene::setShown(int row, bool shown)
{
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        rows_[row].shown = shown;
    }
}

// Called only for shown, readable rows, which for parametric and polar rows guarantees the range
// ends that are dereferenced here.
void ExplorerScene::drawRow(std::size_t i, const ExplorerView& view)
{
    SceneRow& row = rows_[i];
    Compiled& c = *compiled_[i];
    switch (row.kind) {
    case RowKind::Function:
        break;  // drawn with the key points, in update()
    case RowKind::Parametric: {
        formula::CompiledFormula& x = *c.first;
        formula::CompiledFormula& y = *c.second;
        row.curve = traceParametric([&x, &y](double t) { return PlanePoint{x.valueAtParameter(t), y.valueAtParameter(t)}; },
                                    *c.from, *c.to, view)
                        .lines;
        break;
    }
    case RowKind::Polar: {
        formula::CompiledFormula& r = *c.first;
        row.curve = tracePolar([&r](double theta) { return r.valueAtParameter(theta); }, *c.from, *c.to, view).lines;
        break;
    }
    case RowKind::Equation:
    case RowKind::Inequality:
        // A new picture is made for every view; it starts unfinished and is worked on by
        // advancePictures.
        c.picture = std::make_shared<ImplicitPlot>(*c.field, c.field->relation(), view);
        if (c.everywhere) {
            c.picture->holdEverywhere();
        }
        row.picture = c.picture;
        break;  // worked on by advancePictures()
    }
    noteWhatTheViewShows(i);
}

// 在当前范围内没有图像 or 恒成立 after the reading, once the view's picture says so.
void ExplorerScene::noteWhatTheViewShows(std::size_t i)
{
    SceneRow& row = rows_[i];
    const Compiled& c = *compiled_[i];
    // The line is reset to the plain reading first, so repeated calls never stack notes.
    row.readingLine = c.reading;
    if (!row.readable || !row.shown || row.kind == RowKind::Function) {
        return;
    }
    bool nothing = false;
    bool everywhere = false;
    if (c.picture) {
        // An unfinished picture gets no note yet; the note is added when a later advance finishes
        // it.
        if (!c.picture->finished()) {
            return;
        }
        // Nothing is noted when the picture either proves the view empty or finished without
        // drawing anything.
        nothing = c.picture->proof() == ViewProof::Nothing || c.picture->nothingDrawn();
        everywhere = c.picture->proof() == ViewProof::Everywhere;
    } else {
        nothing = row.curve.empty();
    }
    if (everywhere) {
        row.readingLine += u'（' + kEverywhere + u'）';
    } else if (nothing) {
        row.readingLine += u'（' + kNothingInView + u'）';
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
        row.picture.reset();
        // Old pictures are dropped so that advancePictures and refining() see only the pictures
        // drawn for this view.
        compiled_[i]->picture.reset();
        if (!row.shown || !row.readable) {
            noteWhatTheViewShows(i);
            continue;
        }
        if (row.kind != RowKind::Function) {
            drawRow(i, view);
            continue;
        }
        // A readable function row always has a compiled formula, set in read().
        formula::CompiledFormula* f = &*compiled_[i]->formula;
        row.curve = formula::traceCurve(*f, formula::sampleFormula(*f, r.xMin, r.xMax, samples), band);
        // The lambda holds a pointer into this row's Compiled, which stays valid until the row is
        // read again.
        functions.push_back({static_cast<int>(i), [f](double x) { return f->valueAt(x); }});
    }
    advancePictures(kFirstPictureWork, kFirstPicturesWork);
    keyPoints_ = findKeyPoints(functions, r.xMin, r.xMax, view.widthPixels(), &keyPointsNotFound_);
    std::vector<KeyPoint> crossings = findCrossings(crossingRows(), view);
    keyPoints_.insert(keyPoints_.end(), crossings.begin(), crossings.end());
    addConicPoints(r);
    // Sorting comes before exactPlaces_ is sized, because apply and placeConicPoints both write by
    // index into the sorted order.
    keyPoints_ = nearestCentreFirst(std::move(keyPoints_), r);
    exactPlaces_.assign(keyPoints_.size(), ExactPlace{});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Only shown rows lend exact places; every other key point keeps the default ExactPlace.
        if (rows_[i].shown && compiled_[i]->exactPlaces) {
            compiled_[i]->exactPlaces->apply(keyPoints_, exactPlaces_, static_cast<int>(i));
        }
    }
    // Conic points get their exact text last, after the polynomial rows have placed theirs.
    placeConicPoints();
}

// The shown rows as the search for their meeting points takes them; inequalities have none.
std::vector<CrossingRow> ExplorerScene::crossingRows()
{
    std::vector<CrossingRow> out;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Compiled& c = *compiled_[i];
        const SceneRow& row = rows_[i];
        if (!row.shown || !row.readable) {
            continue;
        }
        CrossingRow crossing;
        crossing.row = static_cast<int>(i);
        switch (row.kind) {
        case RowKind::Function: {
            formula::CompiledFormula* f = &*c.formula;
            crossing.function = [f](double x) { return f->valueAt(x); };
            break;
        }
        case RowKind::Parametric: {
            formula::CompiledFormula* x = &*c.first;
            formula::CompiledFormula* y = &*c.second;
            crossing.shape = CrossingRow::Shape::Curve;
            crossing.curve = [x, y](double t) { return PlanePoint{x->valueAtParameter(t), y->valueAtParameter(t)}; };
            break;
        }
        case RowKind::Polar: {
            formula::CompiledFormula* radius = &*c.first;
            crossing.shape = CrossingRow::Shape::Curve;
            crossing.curve = polarCurve([radius](double theta) { return radius->valueAtParameter(theta); });
            break;
        }
        case RowKind::Equation:
            // An equation true everywhere has no curve to meet, so it is left out like an
            // inequality.
            if (c.everywhere) {
                continue;  // every point of the plane, no meeting points
            }
            crossing.shape = CrossingRow::Shape::Equation;
            crossing.field = c.field.get();
            break;
        case RowKind::Inequality:
            continue;
        }
        // Only curves carry the t or θ range that their search samples over.
        if (crossing.shape == CrossingRow::Shape::Curve) {
            crossing.from = *c.from;
            crossing.to = *c.to;
        }
        out.push_back(std::move(crossing));
    }
    return out;
}

namespace {

KeyPointKind conicPointKind(const QString& name)
{
    if (name == QStringLiteral("焦点")) {
        return KeyPointKind::Focus;
    }
    // Any name other than 焦点 or 中心 is taken as a vertex.
    return name == QStringLiteral("中心") ? KeyPointKind::Centre : KeyPointKind::Vertex;
}

// A number with no exact form gives empty text.
QString exactText(const exact::ConicNumber& n)
{
    return n.exact ? exact::surdText(*n.exact, exact::Notation::Textbook) : QString();
}

}  // namespace

// The centre, foci and vertices of the shown conics that lie in the view.
void ExplorerScene::addConicPoints(const ViewRect& view)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::optional<exact::ConicAnalysis>& conic = compiled_[i]->conic;
        if (!rows_[i].shown || !rows_[i].readable || !conic) {
            continue;
        }
        for (const exact::ConicPoint& p : conic->keyPoints) {
            const double x = p.x.approximate;
            const double y = p.y.approximate;
            // The view's bounds are closed, so a point lying on its edge is kept.
            if (x >= view.xMin && x <= view.xMax && y >= view.yMin && y <= view.yMax) {
                // The -1 fills the second row index, since a conic point belongs to one row alone.
                keyPoints_.push_back({conicPointKind(p.name), static_cast<int>(i), -1, x, y});
            }
        }
    }
}

// Their exact coordinates, found again by place once the points are sorted.
void ExplorerScene::placeConicPoints()
{
    for (std::size_t k = 0; k < keyPoints_.size(); ++k) {
        const KeyPoint& point = keyPoints_[k];
        if (point.kind != KeyPointKind::Focus && point.kind != KeyPointKind::Vertex &&
            point.kind != KeyPointKind::Centre) {
            continue;
        }
        for (const exact::ConicPoint& p : compiled_[static_cast<std::size_t>(point.row)]->conic->keyPoints) {
            // Matched by exact equality of the doubles, which holds because addConicPoints copied
            // these same approximations; the first match with both coordinates exact wins.
            if (p.x.approximate == point.x && p.y.approximate == point.y && p.x.exact && p.y.exact) {
                exactPlaces_[k] = {exactText(p.x), exactText(p.y)};
                break;
            }
        }
    }
}

// The unfinished pictures share `shared` work, at most `perRow` each: in
// rounds of equal slices, so work one finishes early goes to the others.
void ExplorerScene::advancePictures(std::int64_t perRow, std::int64_t shared)
{
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (compiled_[i]->picture && !compiled_[i]->picture->finished()) {
            open.push_back(i);
        }
    }
    // Example: two open pictures with perRow 120'000 and shared 200'000 give a pool of 200'000 and
    // slices of 100'000; if one picture finishes after 30'000, spent is 130'000 and the other then
    // gets a slice of 70'000.
    std::int64_t pool = std::min(perRow * static_cast<std::int64_t>(open.size()), shared);
    while (pool > 0 && !open.empty()) {
        // The slice is at least 1, so a pool smaller than the number of open pictures still gives
        // each picture some work.
        const std::int64_t slice = std::max<std::int64_t>(pool / static_cast<std::int64_t>(open.size()), 1);
        std::int64_t spent = 0;
        for (const std::size_t i : open) {
            ImplicitPlot& picture = *compiled_[i]->picture;
            const std::int64_t before = picture.workDone();
            picture.advance(slice);
            spent += picture.workDone() - before;
        }
        std::erase_if(open, [this](std::size_t i) { return compiled_[i]->picture->finished(); });
        // A round in which no picture did any work ends the loop, so it cannot spin without
        // progress.
        if (spent <= 0) {
            break;
        }
        pool -= spent;
    }
    // Every row with a picture is noted again; rows whose pictures are still unfinished keep their
    // plain reading.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (compiled_[i]->picture) {
            noteWhatTheViewShows(i);
        }
    }
}

bool ExplorerScene::refine()
{
    advancePictures(kRefineWork, kRefineWork);
    // True while some picture remains unfinished, so the caller keeps calling refine() while the
    // window is idle.
    return refining();
}

bool ExplorerScene::refining() const
{
    return std::any_of(compiled_.begin(), compiled_.end(),
                       [](const auto& c) { return c && c->picture && !c->picture->finished(); });
}

}  // namespace molan::explorer
