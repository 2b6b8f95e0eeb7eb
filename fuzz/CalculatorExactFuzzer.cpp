// 精确值's reader of a display line on arbitrary text: it ends, what it gives
// prints without "inf" or "nan", and a plain surd's textbook form, when
// short enough to be shown, reads back as the same value.

#include "FuzzSupport.h"

#include "calculator/core/ExactResult.h"
#include "exact/ExactReader.h"

#include <cmath>
#include <cstdlib>

using namespace molan;
using namespace molan::calculator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::textFrom(data, size);
    const std::optional<ExactLine> line = exactLineOf(text);
    if (!line) {
        return 0;
    }
    const ExactAnswer answer = answerOf(*line);
    fuzz::checkShown(answer.form, "精确值");
    for (const ExactValue& value : line->values) {
        if (!std::isfinite(approximate(value))) {
            std::abort();
        }
        if (value.timesPi || !value.number.isPlain()) {
            continue;
        }
        const QString form = exact::surdText(value.number.factor(), exact::Notation::Textbook);
        if (exact::isTooLong(form)) {
            continue;  // never shown, and past what the reader takes
        }
        const std::optional<exact::ExactForm> again = exact::readExactForm(form);
        if (!again || again->timesPi || !again->z.im.isZero() || !(again->z.re == value.number.factor())) {
            std::abort();
        }
    }
    return 0;
}
