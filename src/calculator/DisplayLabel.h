#pragma once
// Label1, the calculator's display: a label that also breaks a word wider
// than its width (a long number), where a plain label would let it run past
// the edge. Its text can be selected with the mouse.

#include <QLabel>

namespace molan::calculator {

class DisplayLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace molan::calculator
