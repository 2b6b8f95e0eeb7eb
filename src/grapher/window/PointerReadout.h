#pragma once
// The coordinates of the frame under the pointer, shown in a small label
// beside it while the pointer moves over the canvas. The label floats above
// the window; nothing is drawn into the canvas's retained picture. With no
// frame yet (nothing plotted since opening or 清除图像) nothing is shown.

#include "grapher/core/GrapherState.h"

#include <QObject>
#include <QPoint>

class QLabel;

namespace molan::ui {
class Canvas;
}

namespace molan::grapher {

class PointerReadout final : public QObject {
    Q_OBJECT
public:
    // The label is a child of window; canvas is watched for pointer moves.
    PointerReadout(ui::Canvas& canvas, QWidget& window, const GrapherState& state);

    // Takes the label away until the pointer moves again (after 清除图像).
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QPoint canvasPosition);

    ui::Canvas& canvas_;
    QWidget& window_;
    const GrapherState& state_;
    QLabel* label_;
};

}  // namespace molan::grapher
