// The number text rules on arbitrary text and arbitrary doubles.

#include "FuzzSupport.h"

#include "base/NumberText.h"

#include <cmath>

using namespace molan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ByteReader reader(data, size);
    const double value = reader.number();
    for (const QString& text : {formatNumber(value), formatSingle(value), formatNumberLed(value)}) {
        fuzz::checkShown(text, "number text");
        if (std::isfinite(value) && text != kNonFiniteText && parseNumberStrict(text) == std::nullopt) {
            std::abort();  // everything we write must read back
        }
    }
    (void)roundToInteger(value, IntWidth::Int16);
    (void)roundToInteger(value, IntWidth::Int32);
    (void)floorToInteger(value);

    const QString text = reader.rest();
    const double leading = parseLeadingNumber(text);
    if (!std::isfinite(leading)) {
        std::abort();  // reading never yields inf or nan
    }
    if (const auto strict = parseNumberStrict(text); strict && !std::isfinite(*strict)) {
        std::abort();
    }
    fuzz::checkShown(formatNumber(leading), "number text of a parsed value");
    return 0;
}
