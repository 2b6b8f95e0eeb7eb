/*
 * Drives the equation window through the Hls harness, with a fresh harness in each test: it
 * presses buttons and clicks controls by object name, then reads the log string, the log box,
 * labels or the shared state. The problem counter in that state keeps running when the log is
 * cleared; reopening resets it but keeps the determinant order. Other checks cover the font bar's
 * hold on the log font, the picture shown over the log, cube roots taken by clicking Label6, and
 * new log text announced to screen readers through an AccessibilityRecorder.
 */
#include "HlsHarness.h"
#include "support/AccessibilityRecorder.h"


#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace molan::test {
namespace {

TEST(HlsWindow, NumberingSkipsHeaderlessProblemsAndSurvivesClearing)
{
    Hls hls;
    hls.fill({{u"Text1", u"0"}, {u"Text2", u"0"}});
    // a and b are both 0 and Text3 keeps its starting -1, so no header is printed, yet number 1 is
    // spent.
    hls.press(u"Command1");  // no header, but number 1 is used up
    hls.fill({{u"Text1", u"1"}});
    hls.press(u"Command1");
    // The first solve leaves its message line and a blank line, so index 0 is that message, 1 the
    // blank line and 2 the next header.
    EXPECT_EQ(hls.logLines().at(2), QStringLiteral("第2题"));

    hls.press(u"Command4");
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text4"))->toPlainText().isEmpty());
    // Command4 emptied the log but not the counter, so these two solves are numbered 3 and 4.
    hls.press(u"Command6");
    hls.press(u"Command2");
    EXPECT_TRUE(hls.log().startsWith(QStringLiteral("第3题\r\n")));
    EXPECT_TRUE(hls.log().contains(QStringLiteral("解题完毕\r\n\r\n第4题\r\n")));
    // The box shows the same text, with LF in place of the log's CRLF.
    EXPECT_EQ(child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text4"))->toPlainText(),
              QString(hls.log()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST(HlsWindow, ReopeningStartsAfreshButKeepsTheDeterminantOrder)
{
    Hls hls;
    hls.press(u"Command3");
    hls.acceptOrder(QStringLiteral("4"));
    // Reopening resets the log, the problem counter and the Command8 button, but detOrder lives in
    // the harness's settings object and keeps 4.
    hls.reopen();
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_EQ(hls.state.problemNo, 0);
    EXPECT_FALSE(child<QPushButton>(&hls.window(), QStringLiteral("Command8"))->isEnabled());
    EXPECT_EQ(hls.determinant.detOrder, 4.0);
    hls.press(u"Command1");
    EXPECT_TRUE(hls.log().startsWith(QStringLiteral("第1题\r\n")));
}

TEST(HlsWindow, FontBarSetsTheWholeLogSize)
{
    Hls hls;
    hls.press(u"Command1");
    auto* log = child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text4"));
    child<QScrollBar>(&hls.window(), QStringLiteral("HScroll1"))->setValue(30);
    EXPECT_EQ(log->font().pointSize(), 30);
    EXPECT_TRUE(log->font().bold());
    EXPECT_FALSE(log->toPlainText().isEmpty());
}

TEST(HlsWindow, PictureShowsOverTheLogAndHidesOnAClick)
{
    Hls hls;
    auto* picture = child<QLabel>(&hls.window(), QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    hls.window().show();
    hls.press(u"Command5");
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(picture->geometry().contains(child<QWidget>(&hls.window(), QStringLiteral("Frame2"))->geometry()));
    EXPECT_EQ(picture->pixmap().size(), QSize(602, 620));
    hls.clickOn(u"Picture1");
    EXPECT_FALSE(picture->isVisible());
}

struct CubeRootCase {
    const char* name;
    const char16_t* caption;
    const char16_t* after;
};

class Label6Click : public ::testing::TestWithParam<CubeRootCase> {};

TEST_P(Label6Click, TakesTheCubeRootOfANumberAndLeavesAnythingElse)
{
    Hls hls;
    auto* label = child<QLabel>(&hls.window(), QStringLiteral("Label6"));
    ASSERT_NE(label, nullptr);
    label->setText(QString::fromUtf16(GetParam().caption));
    hls.clickOn(u"Label6");
    EXPECT_EQ(label->text(), QString::fromUtf16(GetParam().after));
}

// Here 27, 2 and 0 are replaced by their cube roots (27 gives 3, 2 gives 1.25992104989487), while
// the empty, negative and non-numeric captions are left unchanged.
INSTANTIATE_TEST_SUITE_P(HlsWindow, Label6Click,
                         ::testing::Values(CubeRootCase{"whole", u"27", u"3"},
                                           CubeRootCase{"fraction", u"2", u"1.25992104989487"},
                                           CubeRootCase{"zero", u"0", u"0"},
                                           CubeRootCase{"empty", u"", u""},
                                           CubeRootCase{"negative", u"-8", u"-8"},
                                           CubeRootCase{"notANumber", u"8x", u"8x"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::test

namespace molan::test {
namespace {

TEST(HlsWindow, NewLogLinesAreAnnouncedToScreenReaders)
{
    Hls hls;
    AccessibilityRecorder recorder;
    hls.press(u"Command1");
    // CRLF becomes LF to match the text the box reports; the second solution is what the log
    // gained after the first, cut out with mid.
    const QString firstSolution = QString(hls.log()).replace(u"\r\n"_qs, u"\n"_qs);
    hls.press(u"Command1");
    const QString secondSolution = QString(hls.log()).replace(u"\r\n"_qs, u"\n"_qs).mid(firstSolution.size());
    ASSERT_TRUE(secondSolution.contains(u"第2题"_qs));
    // Qt reports the box's own updates too; ours carry exactly the new lines.
    const auto announced = recorder.announcedOn(child(&hls.window(), u"Text4"_qs));
    EXPECT_NE(std::find(announced.begin(), announced.end(), firstSolution), announced.end());
    EXPECT_NE(std::find(announced.begin(), announced.end(), secondSolution), announced.end());
}

}  // namespace
}  // namespace molan::test
