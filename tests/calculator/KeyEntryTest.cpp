// The window's keys reach its session: a click on a key, a key event typed on
// the keyboard, and a message the session raises shown through the dialogs as
// the program's plain message box. One row per path; the rules themselves are
// the session's table (SessionKeysTest).

#include "KeypadHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace molan::test {
namespace {

struct EntryCase {
    const char* name;
    const char16_t* typed;  // nullptr: not typed. "\n" Enter, "\b" Backspace, "\x1b" Esc, "↓" down arrow
    const char16_t* keys;   // nullptr: not pressed. Keypad faces separated by blanks
    const char16_t* display;
    const char16_t* buffer;
    const char16_t* message = nullptr;  // the one message box the entry shows, if any
};

void expectOutcome(Keypad& keypad, const EntryCase& row)
{
    EXPECT_EQ(keypad.display(), QString::fromUtf16(row.display));
    EXPECT_EQ(keypad.buffer(), QString::fromUtf16(row.buffer));
    std::vector<RecordedMessage> expected;
    if (row.message != nullptr) {
        expected.push_back({QString::fromUtf16(row.message), MessageStyle::Plain, kAppTitle});
    }
    EXPECT_EQ(keypad.dialogs().messages(), expected);
}

class KeyEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(KeyEntry, ShowsAndBuffersTheSameTypedOrPressed)
{
    const EntryCase& row = GetParam();
    if (row.keys != nullptr) {
        SCOPED_TRACE("pressed on the keypad");
        Keypad pressed;
        pressed.press(QString::fromUtf16(row.keys));
        expectOutcome(pressed, row);
    }
    if (row.typed != nullptr) {
        SCOPED_TRACE("typed on the keyboard");
        Keypad typed;
        typed.showActive();
        typeOnKeyboard([] { return QApplication::focusWidget(); }, QString::fromUtf16(row.typed));
        expectOutcome(typed, row);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, KeyEntry,
    ::testing::Values(
        EntryCase{"operatorsAndEnter", u"2*3+4\n", u"2 × 3 + 4 计算", u"2 × 3 + 4\r\n=10", u"10"},
        EntryCase{"zeroDivisorMessage", u"8/0\n", u"8 ÷ 0 计算", u"8 ÷ 0\r\n=", u"", u"除数不能是0"}),
    [](const auto& row) { return std::string(row.param.name); });

// Several messages from one 计算 open one after another, in the session's order.
TEST(KeyEntry, MessagesOpenInTheOrderTheSessionRaisedThem)
{
    Keypad keypad;
    keypad.press(u"9 ÷ 0 → arcsin 2 → 5 nCr 7 → 1 nAr 2 计算"_qs);
    EXPECT_EQ(keypad.display(), u"9 ÷ 0 arcsin2 5C7 1A2\r\n=arcsin2 5C7 1A2"_qs);
    const auto plain = [](const char16_t* text) {
        return RecordedMessage{QString::fromUtf16(text), MessageStyle::Plain, kAppTitle};
    };
    EXPECT_EQ(keypad.dialogs().messages(),
              (std::vector<RecordedMessage>{plain(u"溢出！"), plain(u"组合数输入错误或溢出！"),
                                            plain(u"排列数输入错误或溢出！"), plain(u"除数不能是0")}));
}

}  // namespace
}  // namespace molan::test
