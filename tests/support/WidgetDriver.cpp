#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace molan::test {

void click(const QWidget* window, const QString& buttonName)
{
    auto* button = child<QAbstractButton>(window, buttonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString() << " is disabled";
    button->click();
}

void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

QRect geometryInTwips(const QWidget* control)
{
    const QRect g = control->geometry();
    return {g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15};
}

}  // namespace molan::test
