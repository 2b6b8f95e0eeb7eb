// The 精确值 check box: its setting outlives the window, and when it is on
// each solve and each determinant adds its exact line in the right place.

#include "HlsHarness.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace molan::test {
namespace {

class ExactValues : public ::testing::Test {
protected:
    // HOME points at a fresh temporary directory and the settings are cleared, so every test
    // starts from the first-start state and writes result.txt there; the old HOME is saved so it
    // can be put back afterwards.
    ExactValues() : savedHome_(qgetenv("HOME"))
    {
        qputenv("HOME", home_.path().toLocal8Bit());
        QSettings().clear();
    }
    ~ExactValues() override
    {
        qputenv("HOME", savedHome_);
        QSettings().clear();
    }

    QCheckBox* checkBox() { return child<QCheckBox>(&hls.window(), QStringLiteral("精确值")); }

    QTemporaryDir home_;
    QByteArray savedHome_;
    Hls hls;
};

TEST_F(ExactValues, OffAtFirstStartAndRememberedOnceTurnedOn)
{
    ASSERT_NE(checkBox(), nullptr);
    EXPECT_EQ(checkBox()->text(), QStringLiteral("精确值"));
    EXPECT_FALSE(checkBox()->isChecked());
    hls.press(u"Command1");
    EXPECT_FALSE(hls.log().contains(QStringLiteral("精确值")));

    // Space on the focused box, as the keyboard turns it on.
    checkBox()->setFocus();
    pressKey(checkBox(), Qt::Key_Space);
    ASSERT_TRUE(checkBox()->isChecked());
    // The new window reads the box's state back from the settings, so the box must still be
    // checked.
    hls.reopen();
    EXPECT_TRUE(checkBox()->isChecked());
}

TEST_F(ExactValues, TheLineComesJustBeforeTheEndOfEachSolution)
{
    leftClick(checkBox());
    ASSERT_TRUE(checkBox()->isChecked());
    hls.press(u"Command1");  // x² + x − 1, the starting coefficients
    // The exact line comes after the last rounded root and before 解题完毕 and the blank line that
    // closes the solution.
    EXPECT_TRUE(hls.log().endsWith(
        QStringLiteral("x2=-1.61803398874989\r\n精确值：x1=(\u22121+√5)/2，x2=(\u22121\u2212√5)/2\r\n解题完毕\r\n\r\n")))
        << hls.log().toStdString();

    // Typed into the two-equation boxes in tab order, these are a1 b1 c1 a2 b2 c2 of x + y = 5/3
    // and x − y = 3, whose solution is x = 7/3, y = −2/3.
    hls.type({{u"Text7", u"1"}, {u"Text6", u"1"}, {u"Text5", u"5/3"}, {u"Text10", u"1"}, {u"Text9", u"-1"},
              {u"Text8", u"3"}});
    hls.press(u"Command2");
    EXPECT_TRUE(hls.log().endsWith(QStringLiteral("精确值：x=7/3，y=\u22122/3\r\n解题完毕\r\n\r\n")));
}

TEST_F(ExactValues, DeterminantsAddTheLineToTheLogAndTheResultFile)
{
    leftClick(checkBox());
    // An order of 2 enables the determinant button Command8, which is off at load.
    hls.acceptOrder(QStringLiteral("2"));
    hls.enterDeterminant(QStringLiteral("1/2 1/3 1/4 1/5"));
    hls.press(u"Command8");
    // 1/10 − 1/12 = 1/60
    EXPECT_TRUE(hls.log().contains(
        QStringLiteral("你输入的行列式计算结果为：0.0166666666666667\r\n精确值：det=1/60\r\n若想直接求解")))
        << hls.log().toStdString();
    // The determinant is also written to result.txt in the HOME directory that the fixture set.
    QFile file(QDir(home_.path()).filePath(QStringLiteral("result.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral(" 0.0166666666666667 \r\n精确值：det=1/60\r\n"));
}

}  // namespace
}  // namespace molan::test
