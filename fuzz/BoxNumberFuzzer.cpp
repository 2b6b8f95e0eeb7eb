// The readers of the number boxes on arbitrary text: one box (equation
// coefficients, the grapher's five boxes) and the determinant's entry text
// for an order from 2 to 9.

#include "FuzzSupport.h"

#include "base/BoxNumber.h"
#include "base/NumberText.h"
#include "equations/core/DeterminantEntries.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

using namespace molan;

namespace {

void checkOneBox(const QString& text)
{
    if (const std::optional<double> value = readBoxNumber(text)) {
        if (!std::isfinite(*value)) {
            std::abort();  // a box never stands for inf or nan
        }
        // A box that holds a plain number reads as that number.
        const std::optional<double> strict = parseNumberStrict(text);
        if (strict && *strict != *value) {
            std::abort();
        }
        fuzz::checkShown(formatNumber(*value), "box value");
    }
    if (!std::isfinite(readBoxNumberOrLeading(text))) {
        std::abort();
    }
}

void checkEntries(const QString& text, int order)
{
    const equations::EntriesRead read = equations::readEntries(text, order);
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    const qsizetype entries = text.split(separators, Qt::SkipEmptyParts).size();
    const bool countRight = entries == static_cast<qsizetype>(order) * order;
    if ((read.error == equations::EntryError::WrongCount) == countRight) {
        std::abort();  // exactly order² entries, no more and no fewer
    }
    if (read.error == equations::EntryError::NotANumber &&
        (read.badEntry < 0 || read.badEntry >= order * order || readBoxNumber(read.badText))) {
        std::abort();
    }
    if (read.error == equations::EntryError::None) {
        for (int cell = 0; cell < order * order; ++cell) {
            if (!std::isfinite(read.matrix.cells[static_cast<std::size_t>(cell)])) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader reader(data, size);
    const int order = equations::kMinOrder + reader.byte() % (equations::kMaxOrder - equations::kMinOrder + 1);
    const QString text = reader.rest();
    checkOneBox(text);
    checkEntries(text, order);
    // Everything the program writes as a number reads back in a box.
    const double value = parseLeadingNumber(text);
    if (readBoxNumber(formatNumber(value)) != parseLeadingNumber(formatNumber(value))) {
        std::abort();
    }
    return 0;
}
