// What the keypad's layout must guarantee, whatever the key table says.

#include "KeypadHarness.h"

#include "support/LayoutChecks.h"


#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace molan::test {
namespace {

// Turns a key's control into std::string for gtest failure messages.
std::string name(const calculator::KeypadKey& key) { return QString::fromUtf16(key.control).toStdString(); }

TEST(KeypadLayout, TableHasOneKeyForEachPlaceOfTheEightBySixGrid)
{
    const std::vector<calculator::KeypadKey> keys = calculator::JsqWindow::keypadKeys();
    // set::insert returns false in .second on a duplicate, so a repeated control name or
    // row/column pair fails and names the key. Every place must also lie in rows 1–8 and columns
    // 1–6.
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
    // FindDirectChildrenOnly counts only the window's own children: 48 keys plus the display and
    // the line under it, 50 in all.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 50);  // the display, the 精确值 line under it and the keys
    EXPECT_EQ(controlsOutsideTheirParentOrWindow(window, controls), QStringList{});
    EXPECT_EQ(overlappingPairs(window, controls), QStringList{});
}

}  // namespace
}  // namespace molan::test
