/*
 * Turns a key press into the name of the keypad control it stands for, and a control's name into a
 * tooltip naming its keyboard shortcut. Both lookups are linear scans over three constant tables
 * and keep no state. keypadControlForKey tries named keys by their Qt::Key code before the typed
 * character. shortcutHint tries the spoken names before the typed characters, so Command5, which
 * both "=" and Enter reach, gets "Enter 或 =" rather than "=".
 */
#include "KeyboardShortcuts.h"

#include <Qt>

#include <array>

namespace molan::calculator {
namespace {

struct TypedShortcut {
    char16_t typed;
    const char16_t* control;
};

// Each character appears once and each control once, so the reverse lookup in shortcutHint finds
// exactly one character for a control listed here.
constexpr std::array kTyped{
    TypedShortcut{u'0', u"Command1"},  TypedShortcut{u'1', u"Command10"}, TypedShortcut{u'2', u"Command9"},
    TypedShortcut{u'3', u"Command8"},  TypedShortcut{u'4', u"Command11"}, TypedShortcut{u'5', u"Command12"},
    TypedShortcut{u'6', u"Command13"}, TypedShortcut{u'7', u"Command16"}, TypedShortcut{u'8', u"Command17"},
    TypedShortcut{u'9', u"Command18"}, TypedShortcut{u'.', u"Command2"},  TypedShortcut{u'+', u"Command7"},
    TypedShortcut{u'-', u"Command6"},  TypedShortcut{u'*', u"Command14"}, TypedShortcut{u'/', u"Command15"},
    TypedShortcut{u'^', u"Command21"}, TypedShortcut{u'(', u"Command24"}, TypedShortcut{u')', u"Command25"},
    TypedShortcut{u'[', u"Command44"}, TypedShortcut{u']', u"Command42"}, TypedShortcut{u'{', u"Command43"},
    TypedShortcut{u'}', u"Command41"}, TypedShortcut{u'!', u"Command37"}, TypedShortcut{u'=', u"Command5"},
};

struct NamedShortcut {
    int key;
    const char16_t* control;
};

constexpr std::array kNamed{
    NamedShortcut{Qt::Key_Return, u"Command5"},    NamedShortcut{Qt::Key_Enter, u"Command5"},
    NamedShortcut{Qt::Key_Backspace, u"Command19"}, NamedShortcut{Qt::Key_Escape, u"Command20"},
    NamedShortcut{Qt::Key_Space, u"comand23"},
};

struct Hint {
    const char16_t* control;
    const char16_t* keys;
};

// Keys that type a character name it; the others get a Chinese name.
constexpr std::array kSpokenNames{
    Hint{u"Command5", u"Enter 或 ="}, Hint{u"Command19", u"Backspace（退格）"},
    Hint{u"Command20", u"Esc"},       Hint{u"comand23", u"空格"},
};

}  // namespace

QString keypadControlForKey(int key, const QString& text)
{
    // Named keys win over the text: Return gives Command5 whatever character it typed.
    for (const NamedShortcut& shortcut : kNamed) {
        if (shortcut.key == key) {
            return QString::fromUtf16(shortcut.control);
        }
    }
    // A press that typed nothing or several characters has no typed shortcut; the check also keeps
    // front() from reading an empty text.
    if (text.size() != 1) {
        return {};
    }
    for (const TypedShortcut& shortcut : kTyped) {
        if (shortcut.typed == text.front()) {
            return QString::fromUtf16(shortcut.control);
        }
    }
    return {};
}

QString shortcutHint(const QString& control)
{
    for (const Hint& hint : kSpokenNames) {
        if (control == QStringView(hint.control)) {
            return QStringLiteral("键盘：") + QString::fromUtf16(hint.keys);
        }
    }
    for (const TypedShortcut& shortcut : kTyped) {
        if (control == QStringView(shortcut.control)) {
            // The character itself names the shortcut: Command21 gives the prefix followed by "^".
            return QStringLiteral("键盘：") + QChar(shortcut.typed);
        }
    }
    // A control in neither table, such as Command3, has no shortcut and gets no tooltip.
    return {};
}

}  // namespace molan::calculator
