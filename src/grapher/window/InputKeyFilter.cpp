/*
 * Keyboard filters for the grapher's inputs. InputKeyFilter runs a rule function on each key press
 * and swallows the press when the rule returns true; discardsNonNumberKey and discardsEnterKey are
 * such rules. FamilyListKeyFilter hands a character typed into the family list's edit field,
 * together with the focus, to the box that nextBox_ returns. FamilyListTextValidator keeps that
 * field's text Intermediate.
 */
#include "InputKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace molan::grapher {
namespace {

bool acceptsTypedCharacter(QChar character)
{
    // Only these thirteen characters pass, so letters, spaces and "+" are discarded.
    return character == u'-' || character == u'.' || character == u'/' || (character >= u'0' && character <= u'9');
}

}  // namespace

bool InputKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses reach the rule; every other event goes on to the base filter.
    if (event->type() == QEvent::KeyPress && discards_(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool FamilyListKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (discardsEnterKey(key)) {
        return true;
    }
    const QString text = key.text();
    // A key with Ctrl, Alt or Meta is a shortcut rather than typing, so the list handles it as
    // usual.
    const bool typesCharacter = !text.isEmpty() && text.front().isPrint() &&
                                !key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!typesCharacter) {
        return QObject::eventFilter(watched, event);
    }
    // The key is swallowed even when nextBox_ returns null, so the list never takes the character.
    if (QWidget* box = nextBox_()) {
        box->setFocus(Qt::TabFocusReason);
        // The original event targets the list, so a copy is sent to the box after it takes the
        // focus, and the character is typed there.
        QKeyEvent copy(QEvent::KeyPress, key.key(), key.modifiers(), text, key.isAutoRepeat(),
                       static_cast<quint16>(key.count()));
        QCoreApplication::sendEvent(box, &copy);
    }
    return true;
}

QValidator::State FamilyListTextValidator::validate(QString& /*text*/, int& /*position*/) const
{
    // Returning Intermediate for every text means the field's text is never Acceptable.
    return Intermediate;
}

bool discardsEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

bool discardsNonNumberKey(const QKeyEvent& key)
{
    const QString text = key.text();
    // Backspace, Enter, Delete, arrows and control characters (shortcuts)
    // type nothing and edit, plot or move as in every text box.
    if (key.key() == Qt::Key_Delete || text.isEmpty() || !text.front().isPrint()) {
        return false;
    }
    // Every character of the key's text must pass: a key whose text is "1a" is discarded whole.
    for (const QChar character : text) {
        if (!acceptsTypedCharacter(character)) {
            return true;
        }
    }
    return false;
}

}  // namespace molan::grapher
