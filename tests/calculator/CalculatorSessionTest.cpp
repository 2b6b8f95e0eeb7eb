// The session on its own: it returns what a front end shows (the display,
// the messages, the result lines) and shows nothing itself.

#include "calculator/core/CalculatorSession.h"

#include <gtest/gtest.h>

namespace molan::calculator {
namespace {

// The session is built from references to state and dms. It is declared after them, so both are
// constructed before it.
struct Session {
    CalculatorState state;
    DmsCycle dms;
    CalculatorSession session{state, dms};

    // The keys go to the session one at a time, in the order given, as separate presses.
    void press(std::initializer_list<Key> keys)
    {
        for (const Key key : keys) {
            session.press(key);
        }
    }
};

// takeMessages drains the messages: the second call returns an empty list.
TEST(CalculatorSession, MessagesAreReturnedOnceEach)
{
    Session s;
    s.press({Key::Digit2, Key::Divide, Key::Digit0, Key::Calculate});
    EXPECT_EQ(s.session.takeMessages(), QStringList{u"除数不能是0"_qs});
    EXPECT_EQ(s.session.takeMessages(), QStringList{});
}

// displayWrites counts writes to the display. An unchanged count shows that the refused paste
// never rewrote it, not just that the text ended up the same.
TEST(CalculatorSession, ARefusedPasteLeavesTheDisplayAloneAndSaysWhy)
{
    Session s;
    s.press({Key::Digit5});
    const unsigned writes = s.session.displayWrites();
    s.session.paste(u"2x"_qs);
    EXPECT_EQ(s.session.takeMessages(),
              QStringList{u"粘贴的文字中有计算器不能输入的字符“x”（U+0078），没有粘贴。"_qs});
    EXPECT_EQ(s.session.display(), u"5"_qs);
    EXPECT_EQ(s.session.displayWrites(), writes);
}

TEST(CalculatorSession, CalculateReturnsTheResultLineItAdded)
{
    Session s;
    s.press({Key::Digit1, Key::Plus, Key::Digit2, Key::Separator, Key::Digit3, Key::Times, Key::Digit4});
    EXPECT_EQ(s.session.takeResultLines(), QStringList{});
    s.press({Key::Calculate});
    EXPECT_EQ(s.session.takeResultLines(), QStringList{u"\n=3 12"_qs});
    EXPECT_EQ(s.session.display(), u"1 + 2 3 × 4\r\n=3 12"_qs);
}

// state and dms outlive the first session. The second session's display starts empty and shows
// only the new mark, while the buffer still holds the "7°" typed before.
TEST(CalculatorSession, TheBufferOutlivesTheSessionAndTheDisplayDoesNot)
{
    CalculatorState state;
    DmsCycle dms;
    {
        CalculatorSession first(state, dms);
        first.press(Key::Digit7);
        first.press(Key::AngleMark);
    }
    CalculatorSession second(state, dms);
    second.press(Key::AngleMark);
    EXPECT_EQ(second.display(), u"＇"_qs);
    EXPECT_EQ(second.buffer(), u"7°＇"_qs);
}

// None of these four keys changes the display or the buffer, which both stay at "1".
TEST(CalculatorSession, KeysThatOpenWindowsWriteNothing)
{
    Session s;
    s.press({Key::Digit1, Key::Quit, Key::Converter, Key::Equations, Key::Grapher});
    EXPECT_EQ(s.session.display(), u"1"_qs);
    EXPECT_EQ(s.session.buffer(), u"1"_qs);
}

}  // namespace
}  // namespace molan::calculator
