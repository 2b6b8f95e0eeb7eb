// Every caption, label and tick label of the four windows shows its whole
// text with the fonts the setup installs, in the states that write the
// longest texts.

#include "WiredProgram.h"

#include "support/WidgetDriver.h"
#include "ui/ToolWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <algorithm>

namespace molan {
namespace {

// Room a push button's frame takes from its text on each side.
constexpr int kButtonFramePixels = 2;

// Builds one failure entry: object name, the text between guillemets, then the control's width and
// height. For example, a 120 by 24 control showing abc ends in «abc» 120x24, so a failure shows
// how much room the text had.
QString describe(const QWidget* control, const QString& text)
{
    return control->objectName() + QStringLiteral(" «") + text + QStringLiteral("» ") +
           QString::number(control->width()) + QLatin1Char('x') + QString::number(control->height());
}

// A label that wraps needs whole lines; one that does not is cut only where
// its ink is larger than the box (tall glyphs in short boxes are drawn centred).
bool labelFits(const QLabel& label)
{
    const QString text = label.text();
    // Blank or whitespace-only text has nothing that could be cut, so it fits.
    if (text.trimmed().isEmpty()) {
        return true;
    }
    // contentsRect leaves out the label's frame and margins, giving the area the text is drawn in.
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    if (label.wordWrap() || text.contains(QLatin1Char('\n'))) {
        const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        // Wrapping or multi-line text is measured at the label's own width with an unbounded
        // height, so lines break as the label breaks them. The total height is then checked
        // against the room.
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    // tightBoundingRect measures ink only, not line height, so a single line in a box shorter than
    // the font's line still passes when its glyphs fit.
    const QRect ink = metrics.tightBoundingRect(text);
    return ink.width() <= room.width() && ink.height() <= room.height();
}

bool buttonFits(const QAbstractButton& button)
{
    const QString text = button.text();
    const QFontMetrics metrics(button.font());
    // Room the text loses inside the button. For radio and check boxes this is the style's
    // indicator width plus the spacing to the label; every other button loses kButtonFramePixels
    // on each side, 4 pixels in all.
    int indicator = 0;
    if (qobject_cast<const QRadioButton*>(&button) || qobject_cast<const QCheckBox*>(&button)) {
        const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
        indicator = button.style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                nullptr, &button) +
                    button.style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                      : QStyle::PM_CheckBoxLabelSpacing,
                                                nullptr, &button);
    } else {
        indicator = 2 * kButtonFramePixels;
    }
    // An unbounded rectangle keeps the text from wrapping, so its width is the widest line as the
    // button draws it.
    const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    // With a 13-pixel indicator and 4 pixels of spacing, text 80 pixels wide needs a button at
    // least 97 wide.
    return indicator + needed.width() <= button.width() && needed.height() <= button.height();
}

bool titleFits(const QGroupBox& frame)
{
    const QString title = frame.title();
    // Only the title's width is checked, against the frame's whole width.
    return title.isEmpty() || QFontMetrics(frame.font()).horizontalAdvance(title) <= frame.width();
}

// Texts of `window` that do not fit their controls, as "name «text»".
QStringList unfitTexts(const QWidget* window)
{
    QStringList unfit;
    // isVisibleTo skips controls the window's current state hides, and checks the rest even before
    // the window is shown.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !labelFits(*label)) {
            unfit << describe(label, label->text());
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !buttonFits(*button)) {
            unfit << describe(button, button->text());
        }
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->isVisibleTo(window) && !titleFits(*frame)) {
            unfit << describe(frame, frame->title());
        }
    }
    return unfit;
}

// Each test gets a new program whose screen has a 1920 by 1080 free area.
class TextFits : public ::testing::Test {
protected:
    QWidget* open(WindowKind kind) { return program.open(kind); }

    // Room for every window at its full size, unless a test gives less.
    test::WiredProgram program{QSize(1920, 1080)};
};

TEST_F(TextFits, CalculatorEquationsAndConverterAsTheyOpen)
{
    for (const WindowKind kind : {WindowKind::Calculator, WindowKind::Equations, WindowKind::Converter}) {
        QWidget* window = open(kind);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(unfitTexts(window), QStringList()) << window->windowTitle().toStdString();
    }
}

TEST_F(TextFits, EveryWindowDrawnSmallerForASmallScreen)
{
    // The smaller room must be set before any window opens, so every window is drawn scaled. The
    // height check confirms the window really shrank.
    program.room = QSize(1024, 600);
    for (const WindowKind kind : kAllWindowKinds) {
        QWidget* window = open(kind);
        ASSERT_NE(window, nullptr);
        EXPECT_LT(window->height(), 600) << window->windowTitle().toStdString();
        EXPECT_EQ(unfitTexts(window), QStringList()) << window->windowTitle().toStdString();
    }
}

TEST_F(TextFits, GrapherWithEveryFamilyChosen)
{
    QWidget* window = open(WindowKind::Grapher);
    ASSERT_NE(window, nullptr);
    auto* families = test::child<QComboBox>(window, QStringLiteral("Combo1"));
    for (int index = 0; index < families->count(); ++index) {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // what a person's choice of family would run.
        families->setCurrentIndex(index);
        emit families->activated(index);
        EXPECT_EQ(unfitTexts(window), QStringList()) << families->itemText(index).toStdString();
    }
}

// One plot to draw: a family index in Combo1 and, unless xMin is empty, the x range to type.
struct WidePlot {
    const char* name;
    int family;
    const char* xMin;
    const char* xMax;
};

class GrapherTickLabels : public TextFits, public ::testing::WithParamInterface<WidePlot> {};

TEST_P(GrapherTickLabels, ShowWhole)
{
    QWidget* window = open(WindowKind::Grapher);
    ASSERT_NE(window, nullptr);
    auto* families = test::child<QComboBox>(window, QStringLiteral("Combo1"));
    families->setCurrentIndex(GetParam().family);
    emit families->activated(GetParam().family);
    // An empty xMin leaves the range boxes as the chosen family set them.
    if (GetParam().xMin[0] != '\0') {
        test::child<QLineEdit>(window, QStringLiteral("x_min"))->setText(QString::fromUtf8(GetParam().xMin));
        test::child<QLineEdit>(window, QStringLiteral("x_max"))->setText(QString::fromUtf8(GetParam().xMax));
    }
    test::click(window, QStringLiteral("hua"));
    // An empty message list shows the plot was drawn, so the tick labels checked next are those of
    // a real plot.
    EXPECT_EQ(program.dialogs.messageTexts(), QStringList());
    EXPECT_EQ(unfitTexts(window), QStringList());
}

// Each row is named by its name field, which becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Plots, GrapherTickLabels,
                         ::testing::Values(WidePlot{"VerticalLine", 13, "", ""},
                                           WidePlot{"WideLine", 0, "-32768", "32767"},
                                           WidePlot{"WideNegativeLine", 0, "-32768", "-32000"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan
