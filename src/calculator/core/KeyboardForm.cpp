/*
 * Turns Qt key codes into the keypad's named keys and builds each key's keyboard tooltip from its
 * form. keyboardHint takes the first of these that the form has: its own hint, a window key
 * reachable from any window, or the spoken name and typed texts joined by 或. A form with none of
 * them gets the Tab-and-Space hint.
 */
#include "KeyboardForm.h"

#include <Qt>

#include <QStringList>

namespace molan::calculator {
namespace {

// The name the tooltip shows for a named key. None gives an empty string, but keyboardHint only
// asks for keys other than None.
QString spokenName(NamedKey key)
{
    switch (key) {
    case NamedKey::Enter:
        return QStringLiteral("Enter");
    case NamedKey::Backspace:
        return QStringLiteral("Backspace（退格）");
    case NamedKey::Escape:
        return QStringLiteral("Esc");
    case NamedKey::Space:
        return QStringLiteral("空格");
    case NamedKey::Down:
        return QStringLiteral("↓（下箭头）");
    case NamedKey::F1:
        return QStringLiteral("F1");
    case NamedKey::None:
        break;
    }
    return {};
}

}  // namespace

NamedKey namedKeyFor(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return NamedKey::Enter;
    case Qt::Key_Backspace:
        return NamedKey::Backspace;
    case Qt::Key_Escape:
        return NamedKey::Escape;
    case Qt::Key_Space:
        return NamedKey::Space;
    case Qt::Key_Down:
        return NamedKey::Down;
    case Qt::Key_F1:
        return NamedKey::F1;
    default:
        return NamedKey::None;
    }
}

QString keyboardHint(const KeyboardForm& form)
{
    if (form.hint != nullptr) {
        return QString::fromUtf16(form.hint);
    }
    if (form.windowKey != nullptr) {
        return QStringLiteral("键盘：%1（在任何窗口中）").arg(QString::fromUtf16(form.windowKey));
    }
    QStringList forms;
    if (form.named != NamedKey::None) {
        forms << spokenName(form.named);
    }
    if (form.typed != nullptr) {
        // Each blank-separated typed text becomes its own alternative, so u"asin arcsin" gives two
        // forms joined by 或.
        forms << QString::fromUtf16(form.typed).split(u' ', Qt::SkipEmptyParts);
    }
    if (forms.isEmpty()) {
        return QStringLiteral("键盘：Tab 移到此键，按空格或 Enter");
    }
    QString hint = QStringLiteral("键盘：") + forms.join(QStringLiteral(" 或 "));
    if (form.where == TypedWhere::WhereANumberStarts) {
        hint += QStringLiteral("（在开头，或运算符、括号、函数名之后）");
    }
    return hint;
}

}  // namespace molan::calculator
