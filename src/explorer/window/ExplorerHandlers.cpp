// What the explorer does when a row, the view or the pointer changes.

#include "ExplorerWindow.h"

#include "explorer/core/KeyPointText.h"
#include "ParameterPanel.h"
#include "PlotWidget.h"
#include "TangentTool.h"
#include "explorer/core/PointerText.h"
#include "formula/ValueText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolTip>

namespace molan::explorer {
namespace {

// None maps to the empty string, which makes showStatus show the visible range instead.
QString errorText(ViewError error)
{
    switch (error) {
    case ViewError::TooDeep: return QStringLiteral("不能再放大：再放大，相邻像素的坐标用双精度数已分不清");
    case ViewError::TooWide: return QStringLiteral("不能再缩小：视图最宽为 10¹²");
    case ViewError::TooFar: return QStringLiteral("不能再移动：已到坐标 ±10¹² 的边上");
    case ViewError::Reversed: return QStringLiteral("视图没有改变：“从”必须小于“到”");
    case ViewError::None: break;
    }
    return {};
}

}  // namespace

void ExplorerWindow::rowsChanged()
{
    // The scene takes the new row texts first, since setShown and setRange address rows by their
    // index in that list. The parameter sliders then follow the letters the rows use.
    std::vector<QString> texts;
    for (const Row& row : rows_) {
        texts.push_back(row.edit->text());
    }
    scene_.setRows(texts);
    for (int i = 0; i < rowCount(); ++i) {
        scene_.setShown(i, rows_[i].shown->isChecked());
        scene_.setRange(i, rows_[i].from->text(), rows_[i].to->text());
    }
    parameters_->setUsed(scene_.parameters());
    showRanges();
    refresh();
    showTransformation();
}

// Moves that come faster than redraws are dropped: the pending redraw takes the latest values.
void ExplorerWindow::parametersMoved()
{
    if (scene_.setParameterValues(parameters_->values()) && !parameterRedraw_->isActive()) {
        parameterRedraw_->start();
    }
}

// The t or θ boxes beside a parametric or polar row, named for its parameter.
void ExplorerWindow::showRanges()
{
    // scene_.rows() is indexed by row, so this runs after setRows has given the scene the same
    // rows.
    for (int i = 0; i < rowCount(); ++i) {
        const formula::RowKind kind = scene_.rows()[i].kind;
        const bool hasRange = kind == formula::RowKind::Parametric || kind == formula::RowKind::Polar;
        const QString name = kind == formula::RowKind::Polar ? QStringLiteral("θ") : QStringLiteral("t");
        Row& row = rows_[i];
        row.fromLabel->setText(name + QStringLiteral(" 从"));
        row.toLabel->setText(name + QStringLiteral(" 到"));
        row.from->setAccessibleName(name + QStringLiteral(" 从"));
        row.to->setAccessibleName(name + QStringLiteral(" 到"));
        row.range->setVisible(hasRange);
    }
}

void ExplorerWindow::showReadings()
{
    for (int i = 0; i < rowCount(); ++i) {
        const QString line = scene_.rows()[i].readingLine;
        // A label is set only when its text differs, since this runs after every refine pass.
        if (rows_[i].reading->text() != line) {
            rows_[i].reading->setText(line);
        }
        rows_[i].reading->setVisible(!line.isEmpty());
        const QString conic = scene_.rows()[i].conicLine;
        if (rows_[i].conic->text() != conic) {
            rows_[i].conic->setText(conic);
            rows_[i].conic->setAccessibleName(conic);
        }
        rows_[i].conic->setVisible(!conic.isEmpty());
    }
}

void ExplorerWindow::refineLater()
{
    // refine() returning true means more refining remains. A zero-delay single-shot timer runs the
    // next pass after pending events, so input is not blocked while the curves sharpen.
    if (scene_.refine()) {
        refineTimer_->start(0);
    }
    showReadings();
    plot_->update();
}

void ExplorerWindow::refresh()
{
    // A message from a refused typed view lasts only until the next refresh.
    viewMessage_.clear();
    showViewInBoxes();
    scene_.update(plot_->view());
    showReadings();
    if (scene_.refining()) {
        refineTimer_->start(0);
    }
    // The highlight and the shown key point are reset because the key points are recomputed and an
    // old index could point elsewhere. Tangents are updated before the list, whose first entries
    // are their texts.
    look_.highlighted = -1;
    updateTangents();
    keyPointShown_->clear();
    fillKeyPointList();
    showStatus();
    plot_->update();
}

void ExplorerWindow::fillKeyPointList()
{
    // Blocked so that clearing and refilling do not emit currentRowChanged and show a key point.
    const QSignalBlocker quiet(keyPointList_);
    keyPointList_->clear();
    keyPointList_->addItems(tangents_->texts());
    keyPointList_->addItems(keyPointLines(scene_.keyPoints(), scene_.keyPointsNotFound(), scene_.exactPlaces()));
}

void ExplorerWindow::showStatus()
{
    const ExplorerView& view = plot_->view();
    // A typed-view message wins over a view error, and either wins over the range. The range ends
    // are rounded with the size of a pixel.
    QString text = viewMessage_.isEmpty() ? errorText(view.error()) : viewMessage_;
    if (text.isEmpty()) {
        const ViewRect& r = view.rect();
        const auto x = [&view](double v) { return formula::valueText(pixelRounded(v, view.xPerPixel())); };
        const auto y = [&view](double v) { return formula::valueText(pixelRounded(v, view.yPerPixel())); };
        text = QStringLiteral("x：%1 至 %2，y：%3 至 %4").arg(x(r.xMin), x(r.xMax), y(r.yMin), y(r.yMax));
    }
    status_->setText(text);
}

void ExplorerWindow::showKeyPoint(int index, bool fromList)
{
    const std::vector<KeyPoint>& points = scene_.keyPoints();
    if (index < 0 || index >= static_cast<int>(points.size())) {
        return;
    }
    const std::vector<ExactPlace>& places = scene_.exactPlaces();
    // exactPlaces may be shorter than the key points; a point without an entry gets an empty
    // ExactPlace.
    const QString text = keyPointText(points[index], static_cast<std::size_t>(index) < places.size() ? places[index] : ExactPlace{});
    keyPointShown_->setText(text);
    look_.highlighted = index;
    plot_->update();
    // From the list no tooltip is shown. From the plot, the tooltip appears at the dot when
    // dotPosition gives a position.
    if (!fromList) {
        if (const auto at = dotPosition(plot_->view(), points[index])) {
            QToolTip::showText(plot_->mapToGlobal(at->toPoint()), text, plot_);
        }
    }
}

void ExplorerWindow::pointerMoved(std::optional<QPointF> plane)
{
    // No point means the pointer left the plot: the readout is emptied and its accessible name
    // reset.
    if (!plane) {
        pointer_->clear();
        pointer_->setAccessibleName(QStringLiteral("指针处坐标"));
        return;
    }
    const ExplorerView& view = plot_->view();
    const QString text = pointerText(plane->x(), plane->y(), view.xPerPixel(), view.yPerPixel());
    pointer_->setText(QStringLiteral("指针处 ") + text);
    pointer_->setAccessibleName(QStringLiteral("指针处坐标 ") + text);
}

}  // namespace molan::explorer
