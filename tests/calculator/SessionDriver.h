#pragma once
// A calculator session with no window, driven as a person drives the
// calculator: keys pressed by the faces they show ("5", "+", "sin", "←" …)
// and characters typed on a keyboard. The messages it raises are kept in order.

#include "calculator/core/CalculatorSession.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace molan::test {

class SessionDriver {
public:
    // Keys separated by single blanks: "5 + ← 3".
    void press(const QString& keys)
    {
        for (const QString& face : keys.split(u' ', Qt::SkipEmptyParts)) {
            session_.press(keyForFace(face));
            keep();
        }
    }

    // Characters as typed on a keyboard; "\n" stands for Enter, "\b" for
    // Backspace, "\x1b" for Escape and "↓" for the down arrow.
    void typeOnKeyboard(const QString& keys)
    {
        for (const QChar c : keys) {
            const calculator::NamedKey named = namedKeyFor(c);
            if (named != calculator::NamedKey::None) {
                session_.pressNamed(named);
            } else {
                session_.type(QString(c));
            }
            keep();
        }
    }

    void paste(const QString& text)
    {
        session_.paste(text);
        keep();
    }

    const QString& display() const { return session_.display(); }
    const QString& buffer() const { return session_.buffer(); }
    const QStringList& messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }
    calculator::DmsCycle& dms() { return dms_; }

private:
    static calculator::NamedKey namedKeyFor(QChar c)
    {
        using calculator::NamedKey;
        switch (c.unicode()) {
        case u'\n':
            return NamedKey::Enter;
        case u'\b':
            return NamedKey::Backspace;
        case 0x1b:
            return NamedKey::Escape;
        case u' ':
            return NamedKey::Space;
        case u'↓':
            return NamedKey::Down;
        default:
            return NamedKey::None;
        }
    }

    // The faces of the keypad, in the order of the session's keys.
    static calculator::Key keyForFace(const QString& face)
    {
        static const char16_t* const faces[] = {
            u"(-)", u"0",  u"·",  u"1",   u"2",      u"3",      u"4",      u"5",      u"6",      u"7",
            u"8",   u"9",  u"+",  u"-",   u"×",      u"÷",      u"^",      u"√",      u"(",      u")",
            u"[",   u"]",  u"{",  u"}",   u"sin",    u"cos",    u"tan",    u"arcsin", u"arccos", u"arctan",
            u"∏",   u"e",  u"ln", u"log", u"nCr",    u"nAr",    u"。,,,",  u"！",     u"↓",      u"→",
            u"←",   u"↑",  u"退出", u"进制", u"方程", u"函数",   u"帮助",   u"计算"};
        static_assert(std::size(faces) == calculator::kKeyCount);
        for (std::size_t k = 0; k < std::size(faces); ++k) {
            if (face == QString::fromUtf16(faces[k])) {
                return static_cast<calculator::Key>(k);
            }
        }
        ADD_FAILURE() << "no key " << face.toStdString();
        return calculator::Key::Separator;
    }

    void keep() { messages_ << session_.takeMessages(); }

    calculator::CalculatorState state_;
    calculator::DmsCycle dms_;
    calculator::CalculatorSession session_{state_, dms_};
    QStringList messages_;
};

}  // namespace molan::test
