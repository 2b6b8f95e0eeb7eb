// The ellipse area and perimeter and the ellipsoid surface with arbitrary
// semi-axis texts.

#include "GrapherHarness.h"

using namespace molan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    static fuzz::GrapherHarness harness;
    // A box holding no number is quoted in its message; "inf" typed is no finding.
    harness.dialogs.inputMentionsNonFinite = fuzz::mentionsNonFinite(fuzz::textFrom(data, size));
    fuzz::ByteReader reader(data, size);
    harness.setText("Text7", reader.text(32));
    harness.setText("Text6", reader.text(32));
    harness.press("Command15");
    harness.press("Command2");
    harness.setText("Text1", reader.text(32));
    harness.setText("Text2", reader.text(32));
    harness.setText("Text3", reader.text(32));
    harness.press("Command1");
    harness.checkLabels();
    return 0;
}
