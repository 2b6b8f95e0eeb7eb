// DToS and SToD on arbitrary text: a result is either the empty text with a
// failure, or digits of the base with at most one point, never inf or nan.
// Regrouped digits are digits of their base and regroup back to the same number.

#include "FuzzSupport.h"

#include "base/NumberText.h"
#include "radix/core/BitRegrouping.h"
#include "radix/core/DigitCharacters.h"
#include "radix/core/RadixConversion.h"

#include <array>
#include <cstdlib>
#include <optional>

using namespace molan;

namespace {

bool isDigitTextOfBase(const QString& text, std::int16_t base)
{
    qsizetype points = 0;
    for (const QChar c : text) {
        if (c == u'.') {
            ++points;
            continue;
        }
        const std::optional<int> value = radix::digitValue(c);
        if (!value || *value >= base) {
            return false;
        }
    }
    return points <= 1;
}

void checkResult(const radix::ConversionResult& result)
{
    if (result.failed() && !result.text.isEmpty()) {
        std::abort();  // a failure always hands back the empty text
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::array<std::int16_t, 3> kBases{2, 8, 16};
    fuzz::ByteReader reader(data, size);
    const std::int16_t base = kBases[reader.byte() % kBases.size()];
    const QString text = reader.rest();

    const radix::ConversionResult decimal = radix::SToD(base, text);
    checkResult(decimal);
    fuzz::checkShown(decimal.text, "SToD");
    if (!decimal.failed() && !parseNumberStrict(decimal.text)) {
        std::abort();  // the decimal text must read back
    }
    for (const QString& input : {text, decimal.text}) {
        const radix::ConversionResult digits = radix::DToS(input, base);
        checkResult(digits);
        if (!fuzz::mentionsNonFinite(input)) {
            fuzz::checkShown(digits.text, "DToS");
        }
        if (!isDigitTextOfBase(digits.text, base)) {
            std::abort();
        }
    }
    for (const std::int16_t target : kBases) {
        const std::optional<QString> regrouped = radix::regroupBits(text, base, target);
        if (!regrouped) {
            continue;
        }
        if (!isDigitTextOfBase(*regrouped, target) ||
            radix::regroupBits(*regrouped, target, base) != radix::regroupBits(text, base, base)) {
            std::abort();
        }
    }
    return 0;
}
