// The exact-number reader on arbitrary text: whatever it reads, both of its
// printings read back as the same value whenever the form is short enough to
// be shown at all.
// The same text in a number box is exact only when it reads as the double
// the box reads (a plain decimal is the nearest double to its exact value).

#include "FuzzSupport.h"

#include "base/BoxNumber.h"
#include "exact/ExactBoxNumber.h"
#include "exact/ExactReader.h"
#include "exact/ExactText.h"

#include <cstdlib>

using namespace molan;

namespace {

void checkRoundTrip(const exact::ExactForm& form)
{
    for (exact::Notation notation : {exact::Notation::Textbook, exact::Notation::Ascii}) {
        QString text = exact::complexText(form.z, notation);
        if (form.timesPi) {
            if (!form.z.im.isZero() || !form.z.re.isRational()) {
                continue;  // only rational multiples of π have a printing
            }
            text = exact::piMultipleText(form.z.re.rationalPart(), notation);
        }
        if (text.size() > exact::kLongestReadText || exact::isTooLong(exact::complexText(form.z, exact::Notation::Textbook))) {
            continue;  // never shown, so never read back
        }
        const std::optional<exact::ExactForm> again = exact::readExactForm(text);
        if (!again || !(*again == form)) {
            std::abort();
        }
    }
}

void checkBox(const QString& text)
{
    const std::optional<exact::Rational> exactValue = exact::readExactBoxNumber(text);
    const std::optional<double> value = readBoxNumber(text);
    if (exactValue && !value) {
        std::abort();  // never exact where the box refuses the text
    }
    if (exactValue && !text.contains(u'/') && !text.contains(u'／') && exact::nearestDouble(*exactValue) != *value) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::textFrom(data, size);
    if (const std::optional<exact::ExactForm> form = exact::readExactForm(text)) {
        checkRoundTrip(*form);
    }
    checkBox(text);
    return 0;
}
