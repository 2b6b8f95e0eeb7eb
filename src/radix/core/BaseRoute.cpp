/*
 * Routes a conversion by base pair: equal bases copy the text, a decimal source goes straight to
 * DToS, and otherwise SToD then DToS check the number before bit regrouping gives the exact
 * digits.
 */
#include "BaseRoute.h"

#include "BitRegrouping.h"

#include <array>
#include <optional>

namespace molan::radix {

std::int16_t baseOfIndex(BaseIndex index)
{
    constexpr std::array<std::int16_t, 4> kBases{2, 8, 10, 16};
    // Out-of-range indexes fall back to 10.
    return index < kBases.size() ? kBases[index] : std::int16_t{10};
}

ConversionResult convertBetweenBases(QStringView text, BaseIndex source, BaseIndex target)
{
    if (baseOfIndex(source) == baseOfIndex(target)) {
        return {text.toString()};
    }
    if (baseOfIndex(source) == 10) {
        return DToS(text, baseOfIndex(target));
    }
    ConversionResult decimal = SToD(baseOfIndex(source), text);
    if (baseOfIndex(target) == 10 || decimal.failed()) {
        return decimal;
    }
    ConversionResult throughDecimal = DToS(decimal.text, baseOfIndex(target));
    if (throughDecimal.failed()) {
        return throughDecimal;
    }
    // Pasted "12" in binary fails regrouping, keeping "4".
    if (std::optional<QString> exact = regroupBits(text, baseOfIndex(source), baseOfIndex(target))) {
        return {*exact};
    }
    return throughDecimal;
}

}  // namespace molan::radix
