#pragma once
// Physical keys that press keypad keys: digits and ".", + - * / ^, the six
// bracket characters, "!", Enter and "=" for 计算, Backspace for ←, Escape
// for ↑ and Space for →.

#include <QString>

namespace molan::calculator {

// The keypad control a key press stands for, or the empty text.
// `key` is a Qt::Key value; `text` is what the key typed.
QString keypadControlForKey(int key, const QString& text);

// The tooltip naming a keypad control's shortcut; empty when it has none.
QString shortcutHint(const QString& control);

}  // namespace molan::calculator
