#include "WindowKeys.h"

#include "base/Navigation.h"
#include "base/WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace molan::ui {

void installWindowKeys(QWidget* window, Navigation& navigation)
{
    for (const WindowKind kind : kAllWindowKinds) {
        if (*windowKey(kind) == u'\0') {
            continue;
        }
        // Read as written; the native form would look the modifier names up
        // in the translations at every window's start.
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromUtf16(windowKey(kind)), QKeySequence::PortableText), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [&navigation, kind] { navigation.showWindow(kind); });
    }
}

}  // namespace molan::ui
