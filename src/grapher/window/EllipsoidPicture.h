#pragma once
// Picture3, the picture shown by 空间直角坐标系: an ellipsoid with a shaded, meshed
// surface inside a three-dimensional box with ticks on its axes, drawn in
// code. The window puts it away on a click (ui::onClick) and on Enter, Space
// or Escape while it has the focus, which it reports.

#include <QWidget>

namespace molan::grapher {

class EllipsoidPicture final : public QWidget {
    Q_OBJECT
public:
    explicit EllipsoidPicture(QWidget* parent);

signals:
    void closeKeyPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace molan::grapher
