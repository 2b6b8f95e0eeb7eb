// Calculator key sequences on a session, with no window: each byte presses
// one of the 48 keys (in the session's order of keys); a byte 0xFF ends the
// keys, and the rest of the input, as UTF-8 text, is pasted. Then 计算.

#include "FuzzSupport.h"

#include "calculator/core/CalculatorSession.h"

#include <algorithm>

using namespace molan;

namespace {

constexpr std::uint8_t kPasteFollows = 0xFF;

void check(calculator::CalculatorSession& session)
{
    fuzz::checkShown(session.display(), "calculator display");
    fuzz::checkShown(session.buffer(), "calculator buffer");
    for (const QString& message : session.takeMessages()) {
        fuzz::checkShown(message, "message box");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    calculator::CalculatorState state;
    calculator::DmsCycle dms;
    calculator::CalculatorSession session(state, dms);
    session.press(calculator::Key::ClearAll);  // start from a cleared display
    state.buffer.clear();
    std::size_t i = 0;
    for (; i < std::min<std::size_t>(size, 200) && data[i] != kPasteFollows; ++i) {
        session.press(static_cast<calculator::Key>(data[i] % calculator::kKeyCount));
        check(session);
    }
    if (i < size && data[i] == kPasteFollows) {
        session.paste(fuzz::textFrom(data + i + 1, size - i - 1));
        check(session);
    }
    session.press(calculator::Key::Calculate);
    check(session);
    return 0;
}
