/*
 * Makes a plain label act as a button for the mouse, the keyboard and a screen reader.
 * makePressable hooks a click handler, installs a LabelPress filter that is a child of the label
 * and runs the handler on Space, Return or Enter, and installs an accessibility factory once. The
 * factory recognises a pressable label by finding its LabelPress child, and the accessible press
 * reaches the handler through that same child.
 */
#include "PressableLabel.h"

#include "Clicks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

namespace molan::ui {
namespace {

// Owned by the label; the keys and the accessible press both end here.
class LabelPress final : public QObject {
public:
    LabelPress(QLabel* label, std::function<void()> handler) : QObject(label), handler_(std::move(handler)) {}

    void press() const { handler_(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return is the main keyboard key and Enter the keypad one; a handled key is consumed
            // and never reaches the label.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                press();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

// Searches the label's children and returns the first LabelPress, or null for a label that was
// never made pressable.
const LabelPress* pressOf(const QObject* label)
{
    for (const QObject* child : label->children()) {
        if (const auto* press = dynamic_cast<const LabelPress*>(child)) {
            return press;
        }
    }
    return nullptr;
}

class PressableLabelAccessible final : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // With no accessible name set, the label's own text is read as the button's name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    // Press comes first, followed by whatever actions the base interface offers.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (const LabelPress* press = pressOf(widget()); press && widget()->isEnabled()) {
            press->press();
        }
    }
};

QAccessibleInterface* pressableLabelInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && pressOf(object)) {
        return new PressableLabelAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

}  // namespace

void makePressable(QLabel* label, std::function<void()> handler)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pressableLabelInterface);
        return true;
    }();
    (void)factoryInstalled;
    // The handler is copied into the click filter and then moved into the key filter, so each
    // keeps its own copy.
    onClick(label, handler);
    label->installEventFilter(new LabelPress(label, std::move(handler)));
    // An interface Qt made before would stay in its cache.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made != nullptr && dynamic_cast<PressableLabelAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // TabFocus means Tab reaches the label but a click does not focus it.
    label->setFocusPolicy(Qt::TabFocus);
    // A label draws no focus of its own.
    label->setStyleSheet(QStringLiteral("QLabel:focus { border: 2px solid black; }"));
}

}  // namespace molan::ui
