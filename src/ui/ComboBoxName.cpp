/*
 * Gives combo boxes marked by nameComboBox an accessibility interface named by the widget's
 * accessible name and valued by its current text. nameComboBox installs a factory once per
 * process, marks the combo with a dynamic property, removes any interface Qt already cached for
 * it, and then sets the name. The factory answers only for QComboBox objects carrying the property
 * and returns null for the rest, so Qt's own interfaces serve them.
 */
#include "ComboBoxName.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace molan::ui {
namespace {

const char* const kNamedProperty = "molanNamedComboBox";

// What Qt's own interface offers (the list and the edit field as children,
// opening the list), with the widget's accessible name as the name.
class NamedComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return combo()->accessibleName();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // Child 0 is always the popup's list view; child 1, the edit field, exists only when the combo
    // has a line edit.
    int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(combo()->view());
        }
        if (index == 1 && combo()->lineEdit() != nullptr) {
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == combo()->view()) {
            return 0;
        }
        // The line edit is matched only when one exists, so a child whose object is null never
        // gets index 1.
        return child->object() == combo()->lineEdit() && combo()->lineEdit() != nullptr ? 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QLineEdit* edit = combo()->lineEdit();
        // The hit test uses screen coordinates, from the edit's top-left mapped to the screen and
        // its size; any other point, including the list, gives null.
        if (edit != nullptr && edit->isVisible() && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y)) {
            return child(1);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (combo()->view()->isVisible()) {
            combo()->hidePopup();
        } else {
            combo()->showPopup();
        }
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedComboBoxInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object->property(kNamedProperty).toBool()) {
        return new NamedComboBoxAccessible(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

}  // namespace

void nameComboBox(QComboBox* combo, const QString& name)
{
    // A function-local static runs the installation exactly once, however many combo boxes are
    // named.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(namedComboBoxInterface);
        return true;
    }();
    (void)factoryInstalled;
    combo->setProperty(kNamedProperty, true);
    // An interface Qt made before would stay in its cache.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(combo);
    // After the deletion the next query goes through the factories and gets a
    // NamedComboBoxAccessible; an interface of that type is kept.
    if (made != nullptr && dynamic_cast<NamedComboBoxAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    combo->setAccessibleName(name);
}

}  // namespace molan::ui
