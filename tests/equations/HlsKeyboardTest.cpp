// The equation window driven from the keyboard alone: keys go to the focused
// control, as they do on a desktop.

#include "HlsHarness.h"
#include "SolverCase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

const QString kTab = QStringLiteral("\t");

TEST(HlsKeyboard, TabWalksEachEquationsBoxesThenItsSolveButton)
{
    Hls hls;
    hls.showActive();
    hls.focus(u"Text1");
    QStringList visited{hls.focusedName()};
    // Starting on Text1, 37 Tabs visit 37 more controls, giving the 38 names expected below; any
    // change in tab order, or in which controls take focus, shifts every later entry.
    for (int step = 0; step < 37; ++step) {
        hls.key(Qt::Key_Tab, kTab);
        visited << hls.focusedName();
    }
    // 计算行列式 is off until an order is given, so Tab passes it by.
    const QStringList expected{
        u"Text1"_qs,  u"Text2"_qs,  u"Text3"_qs,  u"Command1"_qs, u"Text13"_qs, u"Text12"_qs, u"Text11"_qs,
        u"Text14"_qs, u"Command3"_qs, u"Text16"_qs, u"Text17"_qs, u"Text18"_qs, u"Text15"_qs, u"Text19"_qs,
        u"Command5"_qs, u"Text7"_qs, u"Text6"_qs,  u"Text5"_qs,  u"Text10"_qs, u"Text9"_qs,  u"Text8"_qs,
        u"Command2"_qs, u"Text23"_qs, u"Text24"_qs, u"Text25"_qs, u"Text26"_qs, u"Text20"_qs, u"Text21"_qs,
        u"Text22"_qs, u"Text27"_qs, u"Text30"_qs, u"Text29"_qs, u"Text28"_qs, u"Text31"_qs, u"Command6"_qs,
        u"Command7"_qs, u"Text32"_qs, u"Command4"_qs};
    EXPECT_EQ(visited, expected);
}

// Each parameter pairs the test-name suffix with the key code sent to the open picture.
class PictureKey : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(PictureKey, ClosesTheQuarticPicture)
{
    Hls hls;
    hls.showActive();
    hls.focus(u"Command5");
    // Space on the focused Command5 presses it; the picture opens and takes the focus, which the
    // key under test must hand back to Command5.
    hls.key(Qt::Key_Space, QStringLiteral(" "));
    auto* picture = child<QLabel>(&hls.window(), QStringLiteral("Picture1"));
    ASSERT_TRUE(picture->isVisible());
    EXPECT_EQ(hls.focusedName(), QStringLiteral("Picture1"));

    hls.key(GetParam().second);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(hls.focusedName(), QStringLiteral("Command5"));
}

INSTANTIATE_TEST_SUITE_P(HlsKeyboard, PictureKey,
                         ::testing::Values(std::pair{"escape", int(Qt::Key_Escape)},
                                           std::pair{"enter", int(Qt::Key_Return)},
                                           std::pair{"keypadEnter", int(Qt::Key_Enter)},
                                           std::pair{"space", int(Qt::Key_Space)}),
                         [](const auto& row) { return std::string(row.param.first); });

TEST(HlsKeyboard, OtherKeysLeaveThePictureOpen)
{
    Hls hls;
    hls.showActive();
    hls.press(u"Command5");
    // A is not one of the four closing keys, so the picture stays shown.
    hls.key(Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(child<QWidget>(&hls.window(), QStringLiteral("Picture1"))->isVisible());
}

TEST(HlsKeyboard, DeterminantEntriesAreTypedStraightAfterTheOrder)
{
    Hls hls;
    hls.showActive();
    hls.focus(u"Command7");
    // The answer is queued before the key, because pressing Command7 asks for the order at once;
    // accepting it moves the focus to the entry box Text32.
    hls.dialogs.queueAnswer(QStringLiteral("2"));
    hls.key(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(hls.focusedName(), QStringLiteral("Text32"));

    typeText(QApplication::focusWidget(), QStringLiteral("1 2 3 4"));
    hls.key(Qt::Key_Tab, kTab);  // leaves the box instead of typing a tab
    auto* entries = child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text32"));
    EXPECT_EQ(entries->toPlainText(), QStringLiteral("1 2 3 4"));
    EXPECT_NE(hls.focusedName(), QStringLiteral("Text32"));
    // The accepted order is kept as a double in the harness's shared determinant settings.
    EXPECT_EQ(hls.determinant.detOrder, 2.0);
}

// Signs and digits typed with a Chinese input method count as their twins.
TEST(HlsKeyboard, FullWidthCoefficientsAreReadAsTheirTwins)
{
    Hls hls;
    hls.showActive();
    hls.focus(u"Text1");
    child<QLineEdit>(&hls.window(), QStringLiteral("Text1"))->clear();
    // The full-width minus and digit become -2 in Text1; in Text2, the full-width 5, ideographic
    // full stop and 5 become 5.5. Return solves, so the log must equal a direct solve of −2x² +
    // 5.5x − 1, with Text3 keeping its starting -1.
    typeText(QApplication::focusWidget(), QStringLiteral("－２"));
    hls.key(Qt::Key_Tab, kTab);  // Text2, all of it selected: typing replaces it
    typeText(QApplication::focusWidget(), QStringLiteral("５。５"));
    hls.key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(hls.log(), solveQuadratic(1, {-2, 5.5, -1}).text);
}

TEST(HlsKeyboard, FullWidthDeterminantEntriesArePastedAsTheirTwins)
{
    Hls hls;
    hls.showActive();
    hls.focus(u"Text32");
    QGuiApplication::clipboard()->setText(QStringLiteral("１ ２ ３ －４"));
    // Ctrl+V pastes the clipboard; the full-width digits and minus must land as ASCII.
    pressKey(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text32"))->toPlainText(),
              QStringLiteral("1 2 3 -4"));
}

// Today's cubic boxes are narrow: -12.75 must not show as "2.75".
TEST(HlsKeyboard, ACoefficientBoxLeftByTabShowsItsSign)
{
    Hls hls;
    hls.showActive();
    hls.focus(u"Text13");
    auto* box = child<QLineEdit>(&hls.window(), QStringLiteral("Text13"));
    box->clear();
    typeText(box, QStringLiteral("-12.75"));
    // The cursor ends after the six characters typed; leaving by Tab must move it back to 0, so
    // the start of the text, with its minus, is the part shown.
    EXPECT_EQ(box->cursorPosition(), 6);
    hls.key(Qt::Key_Tab, kTab);
    EXPECT_EQ(hls.focusedName(), QStringLiteral("Text12"));
    EXPECT_EQ(box->cursorPosition(), 0);
}

}  // namespace
}  // namespace molan::test
