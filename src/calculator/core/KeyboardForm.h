#pragma once
// How a keypad key is reached from the keyboard: the texts whose typing
// presses it, and the key without text (Enter, Backspace, Esc, Space) that
// presses it. Each keypad row holds one of these.

#include <QString>

namespace molan::calculator {

enum class NamedKey { None, Enter, Backspace, Escape, Space, Down, F1 };

// Where a typed text counts for the key.
enum class TypedWhere {
    Anywhere,
    WhereANumberStarts,  // not right after a number: the negative sign (-)
};

struct KeyboardForm {
    const char16_t* typed = nullptr;  // blank-separated texts: u"asin arcsin"; nullptr for none
    NamedKey named = NamedKey::None;
    TypedWhere where = TypedWhere::Anywhere;
    const char16_t* windowKey = nullptr;  // the key of the window it opens (base/WindowKeys.h), from every window
    // What the tooltip says instead of the forms, for a key whose typed forms
    // are read by the paste but typed on their own by the keyboard (。,,,).
    const char16_t* hint = nullptr;
};

// The named key a Qt::Key value stands for (Return and Enter are both Enter).
NamedKey namedKeyFor(int qtKey);

// The tooltip naming the form: "键盘：Enter 或 =", "键盘：asin 或 arcsin",
// "键盘：Ctrl+4（在任何窗口中）"; the form's own hint when it has one;
// a key without a form of its own is named by Tab and Space.
QString keyboardHint(const KeyboardForm& form);

}  // namespace molan::calculator
