/*
 * The event filter swallows any key press for which discards_ returns true and passes every other
 * event on. discardsEnterKey and discardsNonNumberKey are predicates of that shape.
 */
#include "InputKeyFilter.h"

#include <QKeyEvent>

namespace molan::grapher {
namespace {

bool acceptsTypedCharacter(QChar character)
{
    return character == u'-' || character == u'.' || (character >= u'0' && character <= u'9');
}

}  // namespace

bool InputKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && discards_(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QValidator::State FamilyListTextValidator::validate(QString& /*text*/, int& /*position*/) const
{
    // Every text is Intermediate, so no edit is refused, yet none is ever Acceptable.
    return Intermediate;
}

bool discardsEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Examples: Backspace and Enter are discarded; "7" passes; "a" is discarded; Ctrl+V passes because
// its text is a control character.
bool discardsNonNumberKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace || discardsEnterKey(key)) {
        return true;
    }
    const QString text = key.text();
    // Delete, arrows and control characters (shortcuts) type nothing.
    if (key.key() == Qt::Key_Delete || text.isEmpty() || !text.front().isPrint()) {
        return false;
    }
    for (const QChar character : text) {
        if (!acceptsTypedCharacter(character)) {
            return true;
        }
    }
    return false;
}

}  // namespace molan::grapher
