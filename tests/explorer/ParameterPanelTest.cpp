// The panel 参数 in the window, used as a person does: the slider by keys,
// the boxes typed, 播放 pressed, and the values found again in a new window.

#include "ExplorerHarness.h"

#include <QSettings>
#include <QSlider>

#include <algorithm>

namespace molan::explorer::test {
namespace {

// Before the window is made: no settings left by another test.
struct NoRememberedParameters {
    NoRememberedParameters() { QSettings().remove(QStringLiteral("explorer/parameters")); }
};

// Base classes are constructed in the order they are declared, so the settings are removed before
// ExplorerWindowTest's constructor runs.
class ParameterWindow : public NoRememberedParameters, public ExplorerWindowTest {
protected:
    // Returns the first visible child of type T with that accessible name, or nullptr when none is
    // shown, which the tests use to check that a line has gone.
    template <typename T>
    T* named(const QString& name) const
    {
        for (T* w : window->findChildren<T*>()) {
            if (w->accessibleName() == name && w->isVisible()) {
                return w;
            }
        }
        return nullptr;
    }

    QLineEdit* box(const QString& name) const { return named<QLineEdit>(name); }

    // Types into a box of the panel and presses Enter.
    void enter(const QString& name, const QString& text)
    {
        QLineEdit* edit = box(name);
        // An ASSERT in a void helper returns only from the helper; the test itself keeps running.
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->setFocus();
        // Selecting and deleting first makes the typed text replace the old one instead of adding
        // to it.
        edit->selectAll();
        molan::test::pressKey(edit, Qt::Key_Delete);
        molan::test::typeText(edit, text);
        molan::test::pressKey(edit, Qt::Key_Return);
    }

    // The zero of row 1 once the pending redraw has run.
    std::optional<double> zeroOfFirstRow() const
    {
        // Lets the pending redraw run before the key points are read.
        QApplication::processEvents();
        const auto& points = window->scene().keyPoints();
        const auto zero = std::find_if(points.begin(), points.end(), [](const KeyPoint& p) {
            return p.kind == KeyPointKind::Zero && p.row == 0;
        });
        return zero == points.end() ? std::nullopt : std::optional<double>(zero->x);
    }

    QLabel* message() const { return child<QLabel>(window, QStringLiteral("parameterMessage")); }
};

TEST_F(ParameterWindow, TheRowsParametersGetALineEachInOrder)
{
    auto* panel = named<QWidget>(QStringLiteral("参数"));
    // With no parameter yet, no visible widget carries the panel's name.
    EXPECT_EQ(panel, nullptr) << "hidden while no row has a parameter";
    type(1, QStringLiteral("k*x+b"));
    EXPECT_EQ(reading(1), QStringLiteral("读作 y = k·x + b"));
    panel = named<QWidget>(QStringLiteral("参数"));
    ASSERT_NE(panel, nullptr);
    QStringList sliders;
    for (QSlider* s : panel->findChildren<QSlider*>()) {
        if (s->isVisible()) {
            sliders << s->accessibleName();
        }
    }
    // Sorted so the check does not depend on the order of the children.
    sliders.sort();
    EXPECT_EQ(sliders, QStringList({"b", "k"}));
    for (const char* name : {"k 的值", "k 最小", "k 最大", "k 步长", "b 的值"}) {
        EXPECT_NE(box(QString::fromUtf8(name)), nullptr) << name;
    }
    // The default value is 1 and the default minimum is −5.
    EXPECT_EQ(box(QStringLiteral("k 的值"))->text(), QStringLiteral("1"));
    EXPECT_EQ(box(QStringLiteral("k 最小"))->text(), QStringLiteral("-5"));
    EXPECT_NE(named<QPushButton>(QStringLiteral("播放 k")), nullptr);

    type(1, QStringLiteral("k*x"));  // b leaves the panel
    // Once b is no longer used, its slider is no longer visible.
    EXPECT_EQ(named<QSlider>(QStringLiteral("b")), nullptr);
}

TEST_F(ParameterWindow, TheSliderMovesByKeysAndTheCurveFollows)
{
    type(1, QStringLiteral("a*x-2"));
    // The zero of a·x − 2 is 2/a.
    ASSERT_EQ(zeroOfFirstRow(), 2.0);  // a = 1
    QSlider* slider = named<QSlider>(QStringLiteral("a"));
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    for (int i = 0; i < 10; ++i) {
        // Each key moves the slider one position, one step of 0.1, so ten presses take 1 to 2.
        key(Qt::Key_Right);  // ten steps of 0.1
    }
    EXPECT_EQ(box(QStringLiteral("a 的值"))->text(), QStringLiteral("2"));
    EXPECT_EQ(zeroOfFirstRow(), 1.0);  // 2x − 2
    // End jumps to the maximum 5, so the zero is 2/5.
    key(Qt::Key_End);
    EXPECT_EQ(box(QStringLiteral("a 的值"))->text(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(*zeroOfFirstRow(), 0.4);
}

TEST_F(ParameterWindow, TypedBoxesTakeExactTextsAndSayWhatIsRefused)
{
    type(1, QStringLiteral("a*x-2"));
    // 8 lies above the maximum 5, so the maximum becomes 8 and the slider sits at its top; the
    // zero is 2/8.
    enter(QStringLiteral("a 的值"), QStringLiteral("8"));  // widens the range
    EXPECT_EQ(box(QStringLiteral("a 最大"))->text(), QStringLiteral("8"));
    EXPECT_EQ(named<QSlider>(QStringLiteral("a"))->value(), named<QSlider>(QStringLiteral("a"))->maximum());
    EXPECT_DOUBLE_EQ(*zeroOfFirstRow(), 0.25);
    EXPECT_FALSE(message()->isVisible());

    enter(QStringLiteral("a 步长"), QStringLiteral("0"));
    EXPECT_TRUE(message()->isVisible());
    EXPECT_EQ(message()->text(), QStringLiteral("a 步长 必须大于 0"));
    // The message is shown inside the panel itself.
    EXPECT_TRUE(named<QWidget>(QStringLiteral("参数"))->isAncestorOf(message()));
    enter(QStringLiteral("a 最小"), QStringLiteral("9"));
    EXPECT_EQ(message()->text(), QStringLiteral("a 最小 必须小于 a 最大"));
    enter(QStringLiteral("a 的值"), QStringLiteral("zwei"));
    EXPECT_EQ(message()->text(), QStringLiteral("“a 的值”不是数"));
    EXPECT_DOUBLE_EQ(*zeroOfFirstRow(), 0.25) << "the last good value stays";

    enter(QStringLiteral("a 的值"), QStringLiteral("π/2"));
    EXPECT_FALSE(message()->isVisible());
    // The zero of (π/2)·x − 2 is 4/π, and a taken value hides the message again.
    EXPECT_DOUBLE_EQ(*zeroOfFirstRow(), 4 / std::numbers::pi);
    enter(QStringLiteral("a 步长"), QStringLiteral("1"));
    // The range −5 to 8 in steps of 1 holds 13 steps.
    EXPECT_EQ(named<QSlider>(QStringLiteral("a"))->maximum(), 13);  // −5 … 8 by 1
}

TEST_F(ParameterWindow, PlayMovesTheValueUntilStopped)
{
    type(1, QStringLiteral("a*x-2"));
    QPushButton* play = named<QPushButton>(QStringLiteral("播放 a"));
    ASSERT_NE(play, nullptr);
    // The same button toggles, and both its name and its text change to say what the next press
    // does.
    press(play, QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(eventually([play] { return play->accessibleName() == QStringLiteral("停止 a"); }));
    EXPECT_EQ(play->text(), QStringLiteral("停止 a"));
    QLineEdit* value = box(QStringLiteral("a 的值"));
    // From 1, three steps of 0.1 give 1.3.
    ASSERT_TRUE(eventually([value] { return value->text() == QStringLiteral("1.3"); }));
    press(play, QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(eventually([play] { return play->accessibleName() == QStringLiteral("播放 a"); }));
    const QString stopped = value->text();
    // 300 ms of events without change shows that the timer has stopped.
    QApplication::processEvents(QEventLoop::AllEvents, 300);
    EXPECT_EQ(value->text(), stopped);
    // The curve matches the value the play stopped at.
    EXPECT_DOUBLE_EQ(*zeroOfFirstRow(), 2.0 / stopped.toDouble());
}

TEST_F(ParameterWindow, SettingsComeBackWithTheLetterAndInANewWindow)
{
    type(1, QStringLiteral("a*x-2"));
    enter(QStringLiteral("a 最大"), QStringLiteral("2π"));
    enter(QStringLiteral("a 的值"), QStringLiteral("4"));
    type(1, QStringLiteral("x-2"));
    EXPECT_EQ(box(QStringLiteral("a 的值")), nullptr);
    type(1, QStringLiteral("a*x-2"));
    // Leaving and coming back keeps the typed value 4.
    EXPECT_EQ(box(QStringLiteral("a 的值"))->text(), QStringLiteral("4"));
    delete window;
    // The new window is built with the row already typed and takes the settings from QSettings;
    // the maximum keeps its text 2π, and the zero is 2/4.
    window = new ExplorerWindow(dialogs, QStringLiteral("a*x-2"));
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(box(QStringLiteral("a 最大"))->text(), QStringLiteral("2π"));
    EXPECT_DOUBLE_EQ(*zeroOfFirstRow(), 0.5);
}

TEST_F(ParameterWindow, TheTransformationLineTakesTheParametersValue)
{
    type(1, QStringLiteral("a*sin(x)"));
    enter(QStringLiteral("a 的值"), QStringLiteral("3"));
    QApplication::processEvents();
    QLabel* line = child<QLabel>(window, QStringLiteral("transformation"));
    // The line that describes the transformation names the typed value 3 as the factor.
    EXPECT_TRUE(line->accessibleName().contains(QStringLiteral("纵坐标伸长到原来的 3 倍"))) << line->text().toStdString();
}

}  // namespace
}  // namespace molan::explorer::test
