#pragma once
// 函数探索: up to eight typed functions y₁ … y₈ on one plot that zooms and
// pans freely, with their key points marked and listed. Each row has its
// box, its 读作 line, its colour, a check box to show or hide it and a
// button to remove it; 添加 adds a row.

#include "explorer/core/ExplorerScene.h"
#include "PlotPainter.h"
#include "ui/ToolWindow.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace molan {
class Dialogs;
}

namespace molan::explorer {

class ParameterPanel;
class PlotWidget;
class TangentTool;

inline const QString kExplorerCaption = QStringLiteral("墨岚—数学工具—函数探索");

class ExplorerWindow final : public ToolWindow {
    Q_OBJECT
public:
    // firstRow: the text of the first row (may be empty).
    ExplorerWindow(Dialogs& dialogs, const QString& firstRow);

    PlotWidget* plot() const { return plot_; }
    const ExplorerScene& scene() const { return scene_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The picture the plot shows, as saved and copied.
    QImage plotImage() const;

    void addRow(const QString& text = QString());
    void removeRow(int row);
    // A function sent again from the grapher: its row gets the focus when one
    // holds it already; otherwise it goes into a blank row, or a new one.
    void showFunction(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QWidget* frame = nullptr;
        QLabel* swatch = nullptr;
        QLineEdit* edit = nullptr;
        QCheckBox* shown = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* derive = nullptr;  // 求导: the derivative into the first empty row
        QLabel* origin = nullptr;       // "y₂ = y₁′" over a row filled by 求导
        QWidget* derivedFrom = nullptr;  // the frame of the row it is the derivative of
        QLabel* reading = nullptr;
        QLabel* conic = nullptr;  // the kind and elements of a conic, under its reading
        // t 从 … t 到 (θ for a polar row), shown for parametric and polar rows only
        QWidget* range = nullptr;
        QLabel* fromLabel = nullptr;
        QLineEdit* from = nullptr;
        QLabel* toLabel = nullptr;
        QLineEdit* to = nullptr;
        int colour = 0;
    };

    QWidget* buildSidePanel();
    QWidget* buildPlotPanel();
    Row makeRow(const QString& text, int colour);
    void renameRows();
    void deriveRow(int row);
    void showOrigins();
    void updateTangents();
    void rowsChanged();
    void refresh();
    void showReadings();
    void followFocus(QObject* focused);
    void showTransformation();
    void showRanges();
    void refineLater();
    void parametersMoved();
    void fillKeyPointList();
    void showStatus();
    void showKeyPoint(int index, bool fromList);
    void pointerMoved(std::optional<QPointF> plane);
    QLayout* buildViewBoxes(QWidget* parent);
    void applyTypedView();
    void showViewInBoxes();
    void saveImage();
    void copyImage();
    void copyKeyPoints();
    int freeColour() const;

    Dialogs& dialogs_;
    ExplorerScene scene_;
    PlotLook look_;
    std::vector<Row> rows_;
    QVBoxLayout* rowsLayout_ = nullptr;
    QPushButton* add_ = nullptr;
    QCheckBox* piTicks_ = nullptr;
    QPushButton* tangentButton_ = nullptr;
    TangentTool* tangents_ = nullptr;
    QListWidget* keyPointList_ = nullptr;
    QLabel* keyPointShown_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* transformation_ = nullptr;  // 变换说明 of the row being edited
    QPointer<QLineEdit> currentRow_;    // that row's box; y₁ until another row gets the focus
    QLabel* pointer_ = nullptr;
    PlotWidget* plot_ = nullptr;
    // x 从, x 到, y 从, y 到: the view as it is, and as the student types it.
    std::array<QLineEdit*, 4> viewBoxes_{};
    QString viewMessage_;  // why a typed view was refused, until the view changes
    QTimer* refineTimer_ = nullptr;  // finer pictures of equations while the window is idle
    ParameterPanel* parameters_ = nullptr;
    // One redraw for however many parameter moves came since the last: a
    // zero timer, started only when none is pending.
    QTimer* parameterRedraw_ = nullptr;
};

}  // namespace molan::explorer
