#pragma once
// A label that acts as a button: besides a mouse click, Space or Enter while
// it has the keyboard focus (Tab reaches it) and a screen reader's press run
// its handler, and assistive technology sees it as a button.

#include <functional>

class QLabel;

namespace molan::ui {

void makePressable(QLabel* label, std::function<void()> handler);

}  // namespace molan::ui
