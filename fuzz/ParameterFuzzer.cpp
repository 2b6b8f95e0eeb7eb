// Rows with parameters under random slider moves, typed boxes and 播放:
// every redraw must finish, every traced point be finite, and no point of a
// function row drawn where the reader, compiling the row afresh with the
// same values, calls it undefined. Texts shown never read "inf" or "nan".
//   input: a byte of rows (1 … 8), each row a length byte and its text, then
//   operations of four bytes: kind, letter, then two argument bytes

#include "FuzzSupport.h"

#include "explorer/core/ExplorerScene.h"
#include "explorer/core/ParameterList.h"
#include "formula/Formula.h"
#include "formula/FormulaRow.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace molan;
using namespace molan::explorer;

namespace {

constexpr int kMaxOperations = 10;

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Texts a student might type into the boxes, good and bad.
const QString kTyped[] = {QStringLiteral("0"),    QStringLiteral("-1"),   QStringLiteral("π/3"), QStringLiteral("1e5"),
                          QStringLiteral("1e-9"), QStringLiteral("abc"),  QStringLiteral(""),    QStringLiteral("-2π"),
                          QStringLiteral("1/0"),  QStringLiteral("10^300"), QStringLiteral("√2"), QStringLiteral("1000000")};

// The function rows read and compiled again, apart from the scene.
void checkAgainstReader(const ExplorerScene& scene, const formula::ParameterValues& values, bool nonFiniteTyped)
{
    for (const SceneRow& row : scene.rows()) {
        if (!nonFiniteTyped) {
            fuzz::checkShown(row.readingLine, "读作 line");
        }
        for (const auto& line : row.curve) {
            for (const auto& point : line) {
                require(std::isfinite(point.x) && std::isfinite(point.y), "traced point finite");
            }
        }
        if (row.kind != formula::RowKind::Function || !row.readable || row.curve.empty()) {
            continue;
        }
        const formula::RowResult read = formula::readRow(row.typed);
        const auto* readRow = std::get_if<formula::ReadRow>(&read);
        require(readRow != nullptr, "a drawn row reads");
        formula::CompileResult compiled = readRow->first.root
                                              ? formula::compileFormula(readRow->first, readRow->parameters)
                                              : formula::compileFormula(row.typed);
        auto* f = std::get_if<formula::CompiledFormula>(&compiled);
        require(f != nullptr, "a drawn row compiles");
        f->setParameters(values);
        for (const auto& line : row.curve) {
            for (const auto& point : line) {
                require(std::isfinite(f->valueAt(point.x)), "drawn only where the reader says defined");
            }
        }
    }
}

void operate(fuzz::ByteReader& in, ParameterList& list)
{
    const std::uint8_t kind = in.byte() % 4;
    const std::uint8_t which = in.byte();
    const std::uint8_t a = in.byte();
    const std::uint8_t b = in.byte();
    if (list.listed().empty()) {
        return;
    }
    const char16_t letter = list.listed()[which % list.listed().size()];
    switch (kind) {
    case 0: list.moveTo(letter, (a * 256 + b) % (list.lastPosition(letter) + 2) - 1); break;
    case 1:
        for (int i = 0; i < 1 + a % 8; ++i) {
            list.playStep(letter);
        }
        break;
    default:
        list.type(letter, static_cast<ParameterBox>(a % 4), kTyped[b % std::size(kTyped)]);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader in(data, size);
    const int rows = 1 + in.byte() % kMaxRows;
    std::vector<QString> typed;
    bool nonFiniteTyped = false;
    for (int i = 0; i < rows; ++i) {
        typed.push_back(in.text(48));
        nonFiniteTyped = nonFiniteTyped || fuzz::mentionsNonFinite(typed.back());
    }
    ExplorerScene scene;
    scene.setRows(typed);
    ParameterList list;
    list.setUsed(scene.parameters());
    ExplorerView view(200, 140);
    for (int step = 0; step <= kMaxOperations; ++step) {
        const formula::ParameterValues values = list.values();
        scene.setParameterValues(values);
        scene.update(view);
        checkAgainstReader(scene, values, nonFiniteTyped);
        for (char16_t letter : list.listed()) {
            const ParameterSetting& s = list.setting(letter);
            require(s.min < s.max && s.step > 0 && s.step <= s.max - s.min, "a good setting");
            require(s.value >= s.min && s.value <= s.max, "the value within its range");
            require(list.position(letter) >= 0 && list.position(letter) <= list.lastPosition(letter), "slider inside");
        }
        if (in.empty()) {
            break;
        }
        operate(in, list);
    }
    return 0;
}
