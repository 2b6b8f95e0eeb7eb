#include "HlsHarness.h"
#include "support/AccessibilityRecorder.h"

#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace molan::test {
namespace {

struct Placed {
    const char16_t* name;
    const char16_t* text;
    QRect twips;
};

TEST(HlsWindow, LoadsWithItsControlsInPlace)
{
    Hls hls;
    QWidget& w = hls.window();
    EXPECT_EQ(w.objectName(), QStringLiteral("HLS"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("墨岚—数学工具—方程与方程组"));
    EXPECT_EQ(w.size(), ui::twipsSize(14130, 10095));

    const std::vector<Placed> boxes{
        {u"Text1", u"1", {240, 480, 735, 495}},     {u"Text2", u"1", {1920, 480, 735, 495}},
        {u"Text3", u"-1", {3480, 480, 735, 495}},   {u"Text13", u"1", {120, 480, 495, 495}},
        {u"Text12", u"0", {1560, 480, 495, 495}},   {u"Text11", u"-1", {2880, 480, 495, 495}},
        {u"Text14", u"0", {4080, 480, 495, 495}},   {u"Text16", u"1", {120, 480, 495, 495}},
        {u"Text17", u"0", {1200, 480, 495, 495}},   {u"Text18", u"-1", {2280, 480, 495, 495}},
        {u"Text15", u"0", {3360, 480, 495, 495}},   {u"Text19", u"0", {4320, 480, 495, 495}},
        {u"Text7", u"1", {960, 480, 735, 495}},     {u"Text6", u"2", {2520, 480, 735, 495}},
        {u"Text5", u"3", {4080, 480, 735, 495}},    {u"Text10", u"4", {960, 1140, 735, 495}},
        {u"Text9", u"5", {2520, 1140, 735, 495}},   {u"Text8", u"6", {4080, 1140, 735, 495}},
        {u"Text23", u"1", {480, 480, 615, 495}},    {u"Text24", u"2", {1800, 480, 615, 495}},
        {u"Text25", u"3", {3120, 480, 615, 495}},   {u"Text26", u"4", {4440, 480, 615, 495}},
        {u"Text20", u"5", {480, 1140, 615, 495}},   {u"Text21", u"6", {1800, 1140, 615, 495}},
        {u"Text22", u"7", {3120, 1140, 615, 495}},  {u"Text27", u"8", {4440, 1200, 615, 495}},
        {u"Text30", u"9", {480, 1740, 615, 495}},   {u"Text29", u"0", {1800, 1740, 615, 495}},
        {u"Text28", u"1", {3120, 1740, 615, 495}},  {u"Text31", u"2", {4440, 1800, 615, 495}},
    };
    for (const Placed& box : boxes) {
        auto* edit = child<QLineEdit>(&w, QString::fromUtf16(box.name));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromUtf16(box.text)) << edit->objectName().toStdString();
        EXPECT_EQ(geometryInTwips(edit), box.twips) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
    }

    const std::vector<Placed> others{
        {u"Frame2", u"解题过程", {0, 0, 8055, 8655}},
        {u"Frame1_0", u"输入方程系数", {8160, 0, 5895, 1215}},
        {u"Frame1_2", u"输入方程系数", {8160, 1200, 5895, 1215}},
        {u"Frame1_3", u"输入方程系数", {8160, 2400, 5895, 1215}},
        {u"Frame1_1", u"输入方程组系数", {8160, 3600, 5895, 1815}},
        {u"Frame1_4", u"输入方程组系数", {8160, 5400, 5895, 2415}},
        {u"Frame1_5", u"行列式输入（墨岚提示：只能用空格把各数隔开）", {0, 8760, 13935, 1215}},
        {u"Command4", u"清除", {2520, 0, 1335, 375}},
        {u"Command1", u"求根", {5160, 480, 615, 495}},
        {u"Command3", u"求根", {5160, 480, 615, 495}},
        {u"Command5", u"求根", {5160, 480, 615, 495}},
        {u"Command2", u"求解", {5160, 480, 615, 1215}},
        {u"Command6", u"求解", {5160, 480, 615, 1815}},
        {u"Command7", u"用行列式解更多线性方程组", {8160, 7920, 3375, 735}},
        {u"Command8", u"计算行列式", {11640, 7920, 2295, 735}},
        {u"Label3", u"字体大小", {6600, 0, 1455, 375}},
        {u"Label6", u"", {8040, 7800, 1095, 615}},
    };
    for (const Placed& control : others) {
        QWidget* widget = child(&w, QString::fromUtf16(control.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(geometryInTwips(widget), control.twips) << widget->objectName().toStdString();
        QString caption;
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            caption = frame->title();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            caption = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            caption = label->text();
        }
        EXPECT_EQ(caption, QString::fromUtf16(control.text)) << widget->objectName().toStdString();
    }

    auto* log = child<QPlainTextEdit>(&w, QStringLiteral("Text4"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(geometryInTwips(log), QRect(240, 480, 7695, 8175));
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_TRUE(log->toPlainText().isEmpty());
    EXPECT_DOUBLE_EQ(log->font().pointSizeF(), 20.25);
    EXPECT_TRUE(log->font().bold());
    EXPECT_EQ(log->palette().color(QPalette::Base), QColor(0, 255, 0));
    auto* entries = child<QPlainTextEdit>(&w, QStringLiteral("Text32"));
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(geometryInTwips(entries), QRect(0, 360, 13815, 615));
    EXPECT_EQ(entries->palette().color(QPalette::Base), QColor(0, 255, 0));

    auto* fontBar = child<QScrollBar>(&w, QStringLiteral("HScroll1"));
    ASSERT_NE(fontBar, nullptr);
    EXPECT_EQ(fontBar->value(), 8);
    EXPECT_EQ(fontBar->maximum(), 80);
    EXPECT_EQ(geometryInTwips(fontBar), QRect(3840, -120, 2775, 495));

    EXPECT_FALSE(child<QPushButton>(&w, QStringLiteral("Command8"))->isEnabled());
    EXPECT_TRUE(child<QWidget>(&w, QStringLiteral("Picture1"))->isHidden());
    EXPECT_EQ(hls.state.problemNo, 0);
    EXPECT_EQ(w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label1_\\d+$"))).size(), 53);
    EXPECT_EQ(w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label2_\\d$"))).size(), 2);
}

TEST(HlsWindow, NumberingSkipsHeaderlessProblemsAndSurvivesClearing)
{
    Hls hls;
    hls.fill({{u"Text1", u"0"}, {u"Text2", u"0"}});
    hls.press(u"Command1");  // no header, but number 1 is used up
    hls.fill({{u"Text1", u"1"}});
    hls.press(u"Command1");
    EXPECT_EQ(hls.logLines().at(2), QStringLiteral("第2题"));

    hls.press(u"Command4");
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text4"))->toPlainText().isEmpty());
    hls.press(u"Command6");
    hls.press(u"Command2");
    EXPECT_TRUE(hls.log().startsWith(QStringLiteral("第3题\r\n")));
    EXPECT_TRUE(hls.log().contains(QStringLiteral("解题完毕\r\n\r\n第4题\r\n")));
    EXPECT_EQ(child<QPlainTextEdit>(&hls.window(), QStringLiteral("Text4"))->toPlainText(),
              QString(hls.log()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST(HlsWindow, ReopeningStartsAfreshButKeepsTheDeterminantOrder)
{
    Hls hls;
    hls.press(u"Command3");
    hls.acceptOrder(QStringLiteral("4"));
    hls.reopen();
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_EQ(hls.state.problemNo, 0);
    EXPECT_FALSE(child<QPushButton>(&hls.window(), QStringLiteral("Command8"))->isEnabled());
    EXPECT_EQ(hls.determinant.detOrder, 4.0);
    EXPECT_EQ(hls.determinant.detDigits, QStringLiteral("1234"));
    hls.press(u"Command1");
    EXPECT_TRUE(hls.log().startsWith(QStringLiteral("第1题\r\n")));
}

struct OverflowCase {
    const char* name;
    const char16_t* button;
    Boxes boxes;
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

// Coefficients whose products leave the double range (or a root too large for
// single precision): a warning, nothing in the log, the number still used up.
TEST_P(Overflow, WarnsAndWritesNothing)
{
    Hls hls;
    hls.fill(GetParam().boxes);
    hls.press(GetParam().button);
    ASSERT_EQ(hls.dialogs.messages().size(), 1u);
    EXPECT_EQ(hls.dialogs.messages()[0],
              (RecordedMessage{QStringLiteral("数值太大（超出计算范围），无法求解！"), MessageStyle::Warning,
                               QStringLiteral("墨岚提示")}));
    EXPECT_TRUE(hls.log().isEmpty());
    EXPECT_EQ(hls.state.problemNo, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Solvers, Overflow,
    ::testing::Values(
        OverflowCase{"quadraticDiscriminant", u"Command1", {{u"Text1", u"1E+200"}, {u"Text2", u"1E+200"}}},
        OverflowCase{"linearQuotient", u"Command1", {{u"Text1", u"0"}, {u"Text2", u"1E-300"}, {u"Text3", u"1E+300"}}},
        OverflowCase{"cubicDiscriminants", u"Command3", {{u"Text13", u"1E+200"}, {u"Text12", u"1E+200"}}},
        // x³ − 1E+39 x²: every intermediate fits a double, the root 1E+39 no single.
        OverflowCase{"cubicRootBeyondSingle", u"Command3",
                     {{u"Text13", u"1"}, {u"Text12", u"-1E+39"}, {u"Text11", u"0"}, {u"Text14", u"0"}}},
        // Three real roots with A^1.5 beyond the double range: T must not come out as 0.
        OverflowCase{"cubicPowerOfA", u"Command3",
                     {{u"Text13", u"1E+200"}, {u"Text12", u"1E+100"}, {u"Text11", u"-1E+6"}, {u"Text14", u"0"}}},
        OverflowCase{"twoEquations", u"Command2", {{u"Text7", u"1E+200"}, {u"Text9", u"1E+200"}}},
        OverflowCase{"threeEquations", u"Command6",
                     {{u"Text23", u"1E+200"}, {u"Text21", u"1E+200"}, {u"Text28", u"1E+200"}}}),
    [](const auto& row) { return std::string(row.param.name); });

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
