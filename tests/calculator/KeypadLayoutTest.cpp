// What the keypad's layout must guarantee, whatever the key table says.

#include "KeypadHarness.h"

#include "support/LayoutChecks.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace molan::test {
namespace {

std::string name(const calculator::KeypadKey& key) { return QString::fromUtf16(key.control).toStdString(); }

TEST(KeypadLayout, TableHasOneKeyForEachPlaceOfTheEightBySixGrid)
{
    const std::vector<calculator::KeypadKey> keys = calculator::JsqWindow::keypadKeys();
    ASSERT_EQ(keys.size(), 48u);
    std::set<QString> names;
    std::set<std::pair<int, int>> places;
    for (const calculator::KeypadKey& key : keys) {
        EXPECT_TRUE(names.insert(QString::fromUtf16(key.control)).second) << "twice: " << name(key);
        EXPECT_TRUE(places.insert({key.row, key.column}).second) << "place taken twice by " << name(key);
        EXPECT_TRUE(key.row >= 1 && key.row <= 8 && key.column >= 1 && key.column <= 6) << name(key);
    }
}

TEST(KeypadLayout, EveryControlLiesInsideTheWindowAndNoKeyOverlapsAnother)
{
    Keypad keypad;
    const QWidget& window = keypad.window();
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 49);  // the display and the keys
    EXPECT_EQ(controlsOutsideTheirParentOrWindow(window, controls), QStringList{});
    EXPECT_EQ(overlappingPairs(window, controls), QStringList{});
}

TEST(KeypadLayout, EveryKeyTellsScreenReadersItsCaption)
{
    Keypad keypad;
    for (const calculator::KeypadKey& key : calculator::JsqWindow::keypadKeys()) {
        auto* button = child<QPushButton>(&keypad.window(), QString::fromUtf16(key.control));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf16(key.caption));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).trimmed(), QString::fromUtf16(key.caption).trimmed()) << name(key);
    }
}

// Rows start at y = 5880 … 10800 and columns at x = 240 … 5640.
TEST(KeypadLayout, SpotPlaces)
{
    Keypad keypad;
    struct Spot {
        const char16_t* control;
        int left, top, width, height;
    };
    for (const Spot& spot : {Spot{u"Command5", 5640, 10800, 855, 495},   // 计算: row 8, column 6
                             Spot{u"Command36", 240, 5880, 855, 495},    // (-): row 1, column 1
                             Spot{u"Command7", 240, 7320, 885, 495},     // +: the one wider key
                             Spot{u"Command32", 240, 10200, 855, 495}}) { // 。,,,: row 7, column 1
        EXPECT_EQ(child(&keypad.window(), QString::fromUtf16(spot.control))->geometry(),
                  ui::twipsRect(spot.left, spot.top, spot.width, spot.height))
            << QString::fromUtf16(spot.control).toStdString();
    }
}

}  // namespace
}  // namespace molan::test
