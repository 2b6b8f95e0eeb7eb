// The four equation solvers with arbitrary coefficient texts, and the
// determinant with an order from 2 to 9 and arbitrary entry text, all through
// the real window.

#include "FuzzSupport.h"
#include "RecordingDialogs.h"

#include "equations/window/HlsWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <memory>

using namespace molan;

namespace {

// One solver: the button that runs it and the boxes it reads, in fill order. The array has 12
// slots, so a shorter list leaves null slots at its end, and solve stops at the first null.
struct Solver {
    const char16_t* button;
    std::array<const char16_t*, 12> boxes;
};

// The first input byte picks one of these four solvers. The index one past the end picks the
// determinant instead.
const std::array kSolvers{
    Solver{u"Command1", {u"Text1", u"Text2", u"Text3"}},
    Solver{u"Command3", {u"Text13", u"Text12", u"Text11", u"Text14"}},
    Solver{u"Command2", {u"Text7", u"Text6", u"Text5", u"Text10", u"Text9", u"Text8"}},
    Solver{u"Command6", {u"Text20", u"Text21", u"Text22", u"Text23", u"Text24", u"Text25", u"Text26", u"Text27",
                         u"Text28", u"Text29", u"Text30", u"Text31"}},
};

struct Harness {
    QTemporaryDir home;  // the result file goes here, not into the real home
    fuzz::RecordingDialogs dialogs;
    equations::EquationsState state;
    equations::DeterminantSettings determinant;
    std::unique_ptr<equations::HlsWindow> window;

    Harness()
    {
        // HOME has to be set before the window is built, so that the result file is written into
        // the temporary directory.
        qputenv("HOME", home.path().toUtf8());
        window = std::make_unique<equations::HlsWindow>(state, determinant, dialogs);
    }

    void press(const char16_t* button) const
    {
        // A name the window does not have is skipped without pressing anything.
        if (auto* key = window->findChild<QPushButton*>(QString::fromUtf16(button))) {
            key->click();
        }
    }
};

void solve(Harness& harness, const Solver& solver, fuzz::ByteReader& reader)
{
    // Each box in turn takes its own length byte and up to 24 bytes of text.
    for (const char16_t* name : solver.boxes) {
        if (name == nullptr) {
            break;
        }
        if (auto* box = harness.window->findChild<QLineEdit*>(QString::fromUtf16(name))) {
            box->setText(reader.text(24));
        }
    }
    harness.press(solver.button);
}

void determinant(Harness& harness, fuzz::ByteReader& reader)
{
    // The byte modulo 8 gives 0 to 7, so the order is 2 to 9. For example, byte 13 gives 13 % 8 =
    // 5 and the order "7".
    const QString order = QString::number(2 + reader.byte() % 8);
    // This answer has to be in place before Command7 is pressed, so the order dialog returns it.
    harness.dialogs.answer = [order] { return order; };
    harness.press(u"Command7");
    if (auto* entries = harness.window->findChild<QPlainTextEdit*>(QStringLiteral("Text32"))) {
        entries->setPlainText(reader.text(255));
    }
    harness.press(u"Command8");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    static Harness harness;
    // The harness is static and lives across inputs, so the log is cleared before each one.
    harness.press(u"Command4");  // 清除: start from an empty log
    const bool mentionsNonFinite = fuzz::mentionsNonFinite(fuzz::textFrom(data, size));
    harness.dialogs.inputMentionsNonFinite = mentionsNonFinite;
    fuzz::ByteReader reader(data, size);
    // There are four solvers, so this is modulo 5. For example, byte 9 gives 9 % 5 = 4, which
    // equals kSolvers.size() and runs the determinant.
    const std::uint8_t choice = reader.byte() % (kSolvers.size() + 1);
    if (choice == kSolvers.size()) {
        determinant(harness, reader);
    } else {
        solve(harness, kSolvers[choice], reader);
    }
    // The log is checked only when the raw input itself holds no "inf" or "nan".
    if (!mentionsNonFinite) {
        fuzz::checkShown(harness.window->logText(), "solution log");
    }
    return 0;
}
