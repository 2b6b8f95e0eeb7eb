// The converter window driven by bytes: option clicks and toggles (as a
// screen reader sends them), typed characters, pastes and backspaces. The
// output never shows inf or nan, the input never keeps a second point or a
// lower-case letter, and the checked options are the bases in use.

#include "FuzzSupport.h"
#include "RecordingDialogs.h"

#include "radix/window/ShsqWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace molan;

namespace {

// Caps the actions taken from one input at 64, however long the input is.
constexpr std::size_t kMostSteps = 64;
constexpr std::size_t kLongestPaste = 64;

// Members initialise in declaration order: dialogs and state must come before the window built on
// them, and the window before the two lookups that search its children.
struct Harness {
    fuzz::RecordingDialogs dialogs;
    radix::ConverterState state;
    std::unique_ptr<radix::ShsqWindow> window = std::make_unique<radix::ShsqWindow>(state, dialogs);
    QLineEdit* input = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QLineEdit* output = window->findChild<QLineEdit*>(QStringLiteral("Text2"));

    void clickOption(const QString& group, int index) const
    {
        // index % 4 maps any index onto the buttons named group + 0…3; action 30 in the loop gives
        // 30 / 5 = 6 and 6 % 4 = 2, so "Option1_2".
        window->findChild<QRadioButton*>(group + QString::number(index % 4))->click();
    }

    void toggleOption(const QString& group, int index) const
    {
        // Unlike click(), toggle() emits toggled without clicked, as an accessibility action can.
        window->findChild<QRadioButton*>(group + QString::number(index % 4))->toggle();
    }

    // Each of the four buttons in both groups must be checked exactly when its index equals
    // state.SrcBase or state.DstBase; the first mismatch fails.
    bool optionsShowTheBasesInUse() const
    {
        for (int k = 0; k < 4; ++k) {
            const auto* source = window->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(k));
            const auto* target = window->findChild<QRadioButton*>(QStringLiteral("Option2_%1").arg(k));
            if (source->isChecked() != (state.SrcBase == k) || target->isChecked() != (state.DstBase == k)) {
                return false;
            }
        }
        return true;
    }

    void press(int key, const QString& text) const
    {
        // Key code 0 makes the character arrive only as the event's text.
        QKeyEvent keyPress(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers at once, so check() sees the edit's effect.
        QApplication::sendEvent(input, &keyPress);
    }

    void check() const
    {
        const QString text = input->text();
        // An input that spells inf or nan may rightly show it in the output, so the output is
        // checked only otherwise.
        if (!fuzz::mentionsNonFinite(text)) {
            fuzz::checkShown(output->text(), "converter output");  // the same base shows the input as it is
        }
        // Any of the three broken invariants aborts, which the fuzzer records as a finding.
        if (text.count(u'.') > 1 || text != text.toUpper() || !optionsShowTheBasesInUse()) {
            std::abort();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    // One window lives for the whole fuzzing run, so its input text and state carry over from
    // earlier inputs.
    static Harness harness;
    // Each input starts by clicking the options of a default-constructed ConverterState's bases,
    // whatever earlier inputs left checked.
    harness.clickOption(QStringLiteral("Option1_"), radix::ConverterState{}.SrcBase);
    harness.clickOption(QStringLiteral("Option2_"), radix::ConverterState{}.DstBase);
    fuzz::ByteReader reader(data, size);
    for (std::size_t step = 0; step < kMostSteps && !reader.empty(); ++step) {
        const std::uint8_t action = reader.byte();
        // The action byte's remainder by 6 picks the action and its higher part picks the button;
        // for toggles, 41 gives 41 % 6 = 5, 41 / 6 = 6 (even, so "Option1_") and 41 / 12 = 3, so
        // "Option1_3".
        switch (action % 6) {
        case 0:
            harness.clickOption(QStringLiteral("Option1_"), action / 5);
            break;
        case 1:
            harness.clickOption(QStringLiteral("Option2_"), action / 5);
            break;
        case 2:
            // The next byte becomes one character in the range 0–255, so lower-case letters, a
            // second point and control characters can all be typed.
            harness.press(0, QString(QChar(reader.byte())));
            break;
        case 3:
            // Up to 64 characters go in at the cursor at once, as a paste does.
            harness.input->insert(reader.text(kLongestPaste));
            break;
        case 4:
            harness.press(Qt::Key_Backspace, QString());
            break;
        default:
            harness.toggleOption((action / 6) % 2 == 0 ? QStringLiteral("Option1_") : QStringLiteral("Option2_"),
                                 action / 12);
            break;
        }
        // Checking after every step ties a broken invariant to the action that caused it.
        harness.check();
    }
    // The dialogs record every message; clearing the lists keeps them from growing across inputs.
    harness.dialogs.messages.clear();
    harness.dialogs.titles.clear();
    return 0;
}
