#pragma once
// The picture shown by 空间直角坐标系: an ellipsoid with a shaded, meshed
// surface inside a three-dimensional box with ticks on its axes, drawn in
// code. A click on it (or Enter, Space or Escape while it has the focus) is
// reported so the window can put it away.

#include <QWidget>

namespace molan::grapher {

class EllipsoidPicture final : public QWidget {
    Q_OBJECT
public:
    explicit EllipsoidPicture(QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace molan::grapher
