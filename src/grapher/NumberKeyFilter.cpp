/*
 * Installed as an event filter, it swallows the key presses that discards() picks out. Every other
 * event goes on to QObject::eventFilter.
 */
#include "NumberKeyFilter.h"

#include <QKeyEvent>

namespace molan::grapher {
namespace {

// Example: "-" passes, "x" is discarded, Backspace is discarded, and Delete passes.
bool discards(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = key.text();
    // Control characters (shortcuts such as paste) are not typed characters.
    if (text.isEmpty() || !text.front().isPrint()) {
        return false;
    }
    // Text carrying several characters is discarded if any one of them is refused.
    for (const QChar character : text) {
        if (!acceptsTypedCharacter(character)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool acceptsTypedCharacter(QChar character)
{
    return character == u'-' || character == u'.' || (character >= u'0' && character <= u'9');
}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && discards(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace molan::grapher
