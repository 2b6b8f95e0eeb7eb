// A family (for the typed function also its text) and five arbitrary box
// texts through 作图's checks and the plot, several plots in a row without
// clearing.

#include "GrapherHarness.h"

#include "grapher/core/Catalogue.h"

#include <QComboBox>

using namespace molan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    static fuzz::GrapherHarness harness;
    if (fuzz::mentionsNonFinite(fuzz::textFrom(data, size))) {
        return 0;  // such text may stand in a box as typed
    }
    harness.press("qingchu");  // each input starts from a cleared picture
    auto* families = harness.window->findChild<QComboBox*>(QStringLiteral("Combo1"));
    fuzz::ByteReader reader(data, size);
    for (int plot = 0; plot < 3 && !reader.empty(); ++plot) {
        const int family = reader.byte() % grapher::kFamilyCount;
        families->setCurrentIndex(family);
        emit families->activated(family);
        for (const char* box : {"x_min", "x_max", "a_num", "b_num", "c_num"}) {
            if (reader.byte() % 2 == 0) {
                harness.setText(box, reader.text(24));  // otherwise the family's default stays
            }
        }
        if (family == grapher::listIndexOf(grapher::CurveFamily::TypedFunction)) {
            harness.setText("hanshu", reader.text(64));
        }
        harness.press("hua");
        harness.checkLabels();
    }
    return 0;
}
