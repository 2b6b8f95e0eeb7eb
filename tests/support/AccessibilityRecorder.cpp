/*
 * Captures accessibility events into one process-wide vector while a recorder lives. The
 * constructor installs record as Qt's update handler and switches platform accessibility on. The
 * destructor restores the previous handler and active state. announcedOn filters the captured
 * events by object and by text event type. Each constructor and destructor clears the shared
 * vector, so a second recorder erases what a first one captured.
 */
#include "AccessibilityRecorder.h"

// Private Qt headers: the only way to switch accessibility on without a
// screen reader running on the platform.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace molan::test {
namespace {

std::vector<RecordedAccessibilityEvent>& recorded()
{
    // A function-local static, shared by every recorder and the free record callback, which cannot
    // carry per-object state.
    static std::vector<RecordedAccessibilityEvent> events;
    return events;
}

void record(QAccessibleEvent* event)
{
    QString text;
    if (event->type() == QAccessible::TextInserted) {
        // The downcast is sound only because the event type was checked first; other event types
        // keep an empty text.
        text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextUpdated) {
        text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    // Events are stored here and not passed on to the previously installed handler.
    recorded().push_back({event->type(), event->object(), text});
}

QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // With no platform integration, this returns null and switching accessibility on or off
    // silently does nothing.
    return integration != nullptr ? integration->accessibility() : nullptr;
}

void setAccessibilityActive(bool active)
{
    if (QPlatformAccessibility* accessibility = platformAccessibility()) {
        accessibility->setActive(active);
    }
}

}  // namespace

AccessibilityRecorder::AccessibilityRecorder()
    : previousHandler_(QAccessible::installUpdateHandler(&record)), wasActive_(QAccessible::isActive())
{
    recorded().clear();
    setAccessibilityActive(true);
}

AccessibilityRecorder::~AccessibilityRecorder()
{
    QAccessible::installUpdateHandler(previousHandler_);
    setAccessibilityActive(wasActive_);
    recorded().clear();
}

const std::vector<RecordedAccessibilityEvent>& AccessibilityRecorder::events() const { return recorded(); }

std::vector<QString> AccessibilityRecorder::announcedOn(const QObject* object) const
{
    std::vector<QString> texts;
    for (const auto& event : recorded()) {
        if (event.object == object &&
            (event.type == QAccessible::TextInserted || event.type == QAccessible::TextUpdated)) {
            texts.push_back(event.text);
        }
    }
    return texts;
}

}  // namespace molan::test
