#pragma once
// Records the accessibility events the program raises, as a screen reader
// would receive them, while one of these exists.

#include <QAccessible>
#include <QString>

#include <vector>

namespace molan::test {

struct RecordedAccessibilityEvent {
    QAccessible::Event type;
    QObject* object;
    QString text;  // inserted or new text of a text event
};

class AccessibilityRecorder {
public:
    AccessibilityRecorder();
    ~AccessibilityRecorder();
    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    const std::vector<RecordedAccessibilityEvent>& events() const;
    // The texts announced on `object` by text insert or update events, in order.
    std::vector<QString> announcedOn(const QObject* object) const;

private:
    QAccessible::UpdateHandler previousHandler_;
    bool wasActive_;
};

}  // namespace molan::test
