// The display keeps its newest line in view once the text is taller than it.

#include "KeypadHarness.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

QImage shown(Keypad& keypad) { return child<QLabel>(&keypad.window(), u"Label1"_qs)->grab().toImage(); }

// Twelve results, each on two lines: far more than the display's height.
void fillPastTheBottom(Keypad& keypad)
{
    for (int i = 0; i < 12; ++i) {
        keypad.press(u"1 + 1 计算 ↓"_qs);
    }
}

TEST(DisplayScroll, KeysTypedBelowTheBottomAreSeen)
{
    Keypad keypad;
    keypad.showActive();
    fillPastTheBottom(keypad);
    const QImage before = shown(keypad);
    keypad.press(u"7"_qs);
    EXPECT_NE(shown(keypad), before) << "the 7 was written out of sight";
    const QImage withSeven = shown(keypad);
    keypad.press(u"计算"_qs);
    EXPECT_NE(shown(keypad), withSeven) << "the result line was written out of sight";
}

TEST(DisplayScroll, ClearingShowsTheTextFromTheTopAgain)
{
    Keypad fresh;
    fresh.showActive();
    fresh.press(u"↑ 8"_qs);

    Keypad scrolled;
    scrolled.showActive();
    fillPastTheBottom(scrolled);
    scrolled.press(u"↑ 8"_qs);
    EXPECT_EQ(shown(scrolled), shown(fresh));
}

}  // namespace
}  // namespace molan::test
