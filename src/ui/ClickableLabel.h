#pragma once
// A label that reports a click (press and release of the left button on it).

#include <QLabel>

namespace molan::ui {

class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace molan::ui
