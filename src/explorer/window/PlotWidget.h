#pragma once
// The explorer's plot as a control: the wheel zooms about the pointer (Ctrl
// for x alone, Ctrl+Shift for y alone), dragging pans, arrow keys pan, + and
// − zoom about the centre (with Ctrl: x alone), Home restores the start. The
// pointer's coordinates and the key point under it are reported upward.

#include "explorer/core/ExplorerView.h"
#include "PlotPainter.h"

#include <QPoint>
#include <QWidget>

#include <optional>

namespace molan::explorer {

inline constexpr double kZoomStep = 1.25;

class PlotWidget final : public QWidget {
    Q_OBJECT
public:
    PlotWidget(const ExplorerScene& scene, const PlotLook& look, QWidget* parent);

    ExplorerView& view() { return view_; }
    const ExplorerView& view() const { return view_; }
    // A typed view; false when refused (view().error() says why).
    bool setView(const ViewRect& typed);

signals:
    void viewChanged();
    // The plane point under the pointer; nothing when it left the plot.
    void pointerMoved(std::optional<QPointF> plane);
    // The key point whose dot is under the pointer (hover), or that was clicked; -1 for none.
    void keyPointHovered(int index);
    void keyPointClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void changed(bool accepted);
    void zoomAtCentre(double factor, ZoomAxes axes);

    const ExplorerScene& scene_;
    const PlotLook& look_;
    ExplorerView view_;
    std::optional<QPointF> dragFrom_;
    bool dragged_ = false;
};

}  // namespace molan::explorer
