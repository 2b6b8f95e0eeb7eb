// The explorer's controls: the rows on the left with 添加 and the key-point
// list, the plot and the pointer readout on the right.

#include "ExplorerWindow.h"

#include "explorer/core/KeyPointText.h"
#include "ParameterPanel.h"
#include "PlotWidget.h"
#include "RowColours.h"
#include "TangentTool.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace molan::explorer {
namespace {

const QColor kBackground(250, 244, 250);
// The window opens at this client size (twips, 15 a pixel) and can be resized.
constexpr int kStartWidthTwips = 1180 * 15;
constexpr int kStartHeightTwips = 720 * 15;
// The side panel keeps this width, so the plot takes all extra width when the window is resized.
constexpr int kSidePanelWidth = 390;

// A label the layout may not squeeze below this many lines (of Chinese text,
// whose glyphs come from a taller font than the Latin ones).
void keepLines(QLabel* label, int lines)
{
    // The height of a line holding a Chinese glyph and Latin ascender and descender, plus 2. The
    // minimum is that times the lines plus the vertical margins: a glyph box 18 high and 2 lines
    // with no margins gives 2 × 20 = 40.
    const int lineHeight = label->fontMetrics().boundingRect(QStringLiteral("墨Ag")).height() + 2;
    label->setMinimumHeight(lineHeight * lines + label->contentsMargins().top() + label->contentsMargins().bottom());
}

// The object name is what renameRows looks up with findChild to place the button in the Tab order.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

ExplorerWindow::ExplorerWindow(Dialogs& dialogs, const QString& firstRow)
    : ToolWindow(QStringLiteral("Explorer"), kExplorerCaption, kStartWidthTwips, kStartHeightTwips, kBackground),
      dialogs_(dialogs)
{
    setMinimumSize(760, 480);
    // Lifted to no limit, so the window can grow beyond its starting size.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // renameRows writes entry i for row i, so this vector must hold at least as many colours as
    // there can be rows.
    for (const RowColour& c : kRowColours) {
        look_.rowColours.push_back(c.colour);
    }
    // Single-shot: refineLater restarts it while the scene has more refining to do.
    refineTimer_ = new QTimer(this);
    refineTimer_->setSingleShot(true);
    connect(refineTimer_, &QTimer::timeout, this, &ExplorerWindow::refineLater);
    // Zero interval and single-shot, so a burst of slider moves costs one redraw. The
    // transformation line is redone too, since its numbers come from the parameters.
    parameterRedraw_ = new QTimer(this);
    parameterRedraw_->setSingleShot(true);
    parameterRedraw_->setInterval(0);
    connect(parameterRedraw_, &QTimer::timeout, this, [this] {
        refresh();
        showTransformation();
    });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildSidePanel());
    layout->addWidget(buildPlotPanel(), 1);
    // The first row comes last, because addRow reaches rowsLayout_, add_, plot_, parameters_ and
    // the labels built above through renameRows and rowsChanged.
    addRow(firstRow.trimmed());
}

QWidget* ExplorerWindow::buildSidePanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedWidth(kSidePanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(2);
    column->addLayout(rowsLayout_);
    transformation_ = new QLabel(panel);
    transformation_->setObjectName(QStringLiteral("transformation"));
    transformation_->setWordWrap(true);
    // Hidden until showTransformation has a line for it.
    transformation_->hide();
    column->addWidget(transformation_);

    auto* tools = new QHBoxLayout;
    add_ = button(QStringLiteral("添加"), QStringLiteral("add"), panel);
    // Wrapped in a lambda so addRow gets its default empty text rather than a signal argument.
    connect(add_, &QPushButton::clicked, this, [this] { addRow(); });
    piTicks_ = new QCheckBox(QStringLiteral("x轴按π/2标刻度"), panel);
    piTicks_->setObjectName(QStringLiteral("piTicks"));
    connect(piTicks_, &QCheckBox::toggled, this, [this](bool on) {
        // The tick style changes only the painting, so a repaint is enough and the scene is left
        // as it is.
        look_.piTicks = on;
        plot_->update();
    });
    tangentButton_ = button(QStringLiteral("切线"), QStringLiteral("tangent"), panel);
    tangentButton_->setCheckable(true);
    tools->addWidget(add_);
    tools->addWidget(piTicks_);
    tools->addWidget(tangentButton_);
    tools->addStretch(1);
    column->addLayout(tools);
    parameters_ = new ParameterPanel(panel);
    connect(parameters_, &ParameterPanel::valuesChanged, this, &ExplorerWindow::parametersMoved);
    // The scene gets the sliders' starting values before any row exists.
    scene_.setParameterValues(parameters_->values());
    column->addWidget(parameters_);
    tangents_ = new TangentTool(panel);
    tangents_->hide();
    column->addWidget(tangents_);
    connect(tangentButton_, &QPushButton::toggled, this, [this](bool on) {
        tangents_->setVisible(on);
        // Turning the tool off clears its tangents and refreshes, which drops their lines from the
        // plot and their entries from the list.
        if (!on) {
            tangents_->clear();
            refresh();
        }
    });
    // A requested tangent is drawn through refresh, which calls updateTangents.
    connect(tangents_, &TangentTool::requested, this, &ExplorerWindow::refresh);

    auto* heading = new QLabel(QStringLiteral("关键点（可见的x范围内）"), panel);
    column->addWidget(heading);
    keyPointList_ = new QListWidget(panel);
    keyPointList_->setObjectName(QStringLiteral("keyPoints"));
    keyPointList_->setAccessibleName(QStringLiteral("关键点"));
    keyPointList_->setMinimumHeight(60);  // the list, not the texts around it, gives way on a small screen
    heading->setBuddy(keyPointList_);
    // A negative index, from a tangent entry or from the −1 of a cleared list, is ignored by
    // showKeyPoint.
    connect(keyPointList_, &QListWidget::currentRowChanged, this, [this](int row) {
        showKeyPoint(row - static_cast<int>(tangents_->texts().size()), true);  // the tangents come first
    });
    keyPointList_->installEventFilter(this);  // Ctrl+C copies the whole list
    column->addWidget(keyPointList_, 1);
    keyPointShown_ = new QLabel(panel);
    keyPointShown_->setObjectName(QStringLiteral("keyPointShown"));
    keepLines(keyPointShown_, 1);
    column->addWidget(keyPointShown_);

    auto* exports = new QHBoxLayout;
    QPushButton* copyList = button(QStringLiteral("复制关键点"), QStringLiteral("copyKeyPoints"), panel);
    QPushButton* save = button(QStringLiteral("保存图像…"), QStringLiteral("saveImage"), panel);
    QPushButton* copy = button(QStringLiteral("复制图像"), QStringLiteral("copyImage"), panel);
    connect(copyList, &QPushButton::clicked, this, &ExplorerWindow::copyKeyPoints);
    connect(save, &QPushButton::clicked, this, &ExplorerWindow::saveImage);
    connect(copy, &QPushButton::clicked, this, &ExplorerWindow::copyImage);
    exports->addWidget(copyList);
    exports->addWidget(save);
    exports->addWidget(copy);
    column->addLayout(exports);

    status_ = new QLabel(panel);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    keepLines(status_, 2);
    column->addWidget(status_);
    return panel;
}

QWidget* ExplorerWindow::buildPlotPanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    plot_ = new PlotWidget(scene_, look_, panel);
    column->addWidget(plot_, 1);
    column->addLayout(buildViewBoxes(panel));
    auto* help = new QLabel(
        QStringLiteral("滚轮缩放（Ctrl：只缩放x轴，Ctrl+Shift：只缩放y轴），拖动平移；方向键平移，+ − 缩放，Home 复原"),
        panel);
    help->setWordWrap(true);
    keepLines(help, 2);
    column->addWidget(help);
    pointer_ = new QLabel(panel);
    pointer_->setObjectName(QStringLiteral("pointer"));
    pointer_->setAccessibleName(QStringLiteral("指针处坐标"));
    keepLines(pointer_, 1);
    column->addWidget(pointer_);
    // Every pan or zoom reruns refresh, which recomputes the scene and its key points for the new
    // view.
    connect(plot_, &PlotWidget::viewChanged, this, &ExplorerWindow::refresh);
    connect(plot_, &PlotWidget::pointerMoved, this, &ExplorerWindow::pointerMoved);
    connect(plot_, &PlotWidget::keyPointHovered, this, [this](int index) {
        // A negative index means no dot is under the pointer; the last shown point stays.
        if (index >= 0) {
            showKeyPoint(index, false);
        }
    });
    connect(plot_, &PlotWidget::keyPointClicked, this, [this](int index) {
        // A listed point is selected in the list, which shows it through currentRowChanged without
        // a tooltip. A point past the list's limit is shown directly, with a tooltip.
        if (index >= 0 && index < kMaxListedKeyPoints) {
            keyPointList_->setCurrentRow(index + static_cast<int>(tangents_->texts().size()));
        } else if (index >= 0) {
            showKeyPoint(index, false);
        }
    });
    return panel;
}

ExplorerWindow::Row ExplorerWindow::makeRow(const QString& text, int colour)
{
    Row row;
    row.colour = colour;
    row.frame = new QWidget(this);
    // The frame stacks the origin line above the edit line, then the range boxes, the reading and
    // the conic line.
    auto* lines = new QVBoxLayout(row.frame);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* top = new QHBoxLayout;
    row.swatch = new QLabel(row.frame);
    row.swatch->setFixedSize(16, 16);
    row.swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(kRowColours[colour].colour.name()));
    row.edit = new QLineEdit(text, row.frame);
    row.edit->installEventFilter(this);  // its focus makes it the current row
    row.shown = new QCheckBox(QStringLiteral("显示"), row.frame);
    row.shown->setChecked(true);
    row.remove = new QPushButton(QStringLiteral("删除"), row.frame);
    row.derive = new QPushButton(QStringLiteral("求导"), row.frame);
    top->addWidget(row.swatch);
    top->addWidget(row.edit, 1);
    top->addWidget(row.shown);
    top->addWidget(row.derive);
    top->addWidget(row.remove);
    row.origin = new QLabel(row.frame);
    row.origin->setContentsMargins(20, 0, 0, 0);
    row.origin->hide();
    lines->addWidget(row.origin);
    lines->addLayout(top);
    row.range = new QWidget(row.frame);
    auto* range = new QHBoxLayout(row.range);
    range->setContentsMargins(20, 0, 0, 0);
    row.fromLabel = new QLabel(row.range);
    // The range boxes start at the default range and stay hidden until showRanges finds a
    // parametric or polar row.
    row.from = new QLineEdit(kRangeFrom, row.range);
    row.toLabel = new QLabel(row.range);
    row.to = new QLineEdit(kRangeTo, row.range);
    row.fromLabel->setBuddy(row.from);
    row.toLabel->setBuddy(row.to);
    for (QWidget* part : {static_cast<QWidget*>(row.fromLabel), static_cast<QWidget*>(row.from),
                          static_cast<QWidget*>(row.toLabel), static_cast<QWidget*>(row.to)}) {
        range->addWidget(part);
    }
    range->addStretch(1);
    row.range->hide();
    lines->addWidget(row.range);
    row.reading = new QLabel(row.frame);
    row.reading->setWordWrap(true);
    row.reading->setContentsMargins(20, 0, 0, 0);
    keepLines(row.reading, 1);
    lines->addWidget(row.reading);
    row.conic = new QLabel(row.frame);
    row.conic->setWordWrap(true);
    row.conic->setContentsMargins(20, 0, 0, 0);
    row.conic->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row.conic->hide();
    lines->addWidget(row.conic);

    QWidget* frame = row.frame;
    // The row is found by its frame when a button is pressed, because its index shifts as rows
    // above it are removed. It gives −1 if the row is gone, which removeRow and deriveRow reject.
    auto indexOf = [this, frame] {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].frame == frame) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // Any change to a row's text, range or 显示 box rebuilds every row in the scene.
    connect(row.edit, &QLineEdit::textChanged, this, [this] { rowsChanged(); });
    connect(row.from, &QLineEdit::textChanged, this, [this] { rowsChanged(); });
    connect(row.to, &QLineEdit::textChanged, this, [this] { rowsChanged(); });
    connect(row.shown, &QCheckBox::toggled, this, [this] { rowsChanged(); });
    connect(row.remove, &QPushButton::clicked, this, [this, indexOf] { removeRow(indexOf()); });
    connect(row.derive, &QPushButton::clicked, this, [this, indexOf] { deriveRow(indexOf()); });
    // textEdited fires only for typing, not for setText, so the derivative deriveRow writes keeps
    // its link until the student edits it.
    connect(row.edit, &QLineEdit::textEdited, this, [this, indexOf] {
        if (const int i = indexOf(); i >= 0 && rows_[i].derivedFrom != nullptr) {
            rows_[i].derivedFrom = nullptr;  // typed over: no longer the derivative
            showOrigins();
        }
    });
    return row;
}

bool ExplorerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the list from handling Ctrl+C itself.
    if (watched == keyPointList_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyKeyPoints();
        return true;
    }
    // Focus on any watched object is passed on; followFocus ignores all but the row edits.
    if (event->type() == QEvent::FocusIn) {
        followFocus(watched);
    }
    return ToolWindow::eventFilter(watched, event);
}

void ExplorerWindow::addRow(const QString& text)
{
    // At the limit nothing happens; renameRows has already disabled the 添加 button by then.
    if (rowCount() >= kMaxRows) {
        return;
    }
    // The colour is picked before the row joins rows_, so it is one no existing row uses, while
    // any is free.
    Row row = makeRow(text, freeColour());
    rowsLayout_->addWidget(row.frame);
    row.frame->show();  // at once, not when the layout gets round to it: Tab and the focus need it
    rows_.push_back(row);
    // Names, Tab order and plot colours are redone before rowsChanged, which reads the rows by
    // position.
    renameRows();
    rowsChanged();
    // Once it has the focus, the new row becomes the current row for the 变换说明 line through
    // eventFilter.
    row.edit->setFocus(Qt::OtherFocusReason);
}

void ExplorerWindow::showFunction(const QString& text)
{
    const QString function = text.trimmed();
    if (function.isEmpty()) {
        return;
    }
    // Rows are compared by trimmed text. An existing row with the same function is focused and
    // selected; otherwise the first blank row is filled; otherwise a new row is added, which does
    // nothing at the limit.
    const auto holding = [this](const QString& wanted) {
        return std::find_if(rows_.begin(), rows_.end(),
                            [&wanted](const Row& row) { return row.edit->text().trimmed() == wanted; });
    };
    if (auto row = holding(function); row != rows_.end()) {
        row->edit->setFocus(Qt::OtherFocusReason);
        row->edit->selectAll();
    } else if (row = holding(QString()); row != rows_.end()) {
        row->edit->setText(function);
        row->edit->setFocus(Qt::OtherFocusReason);
    } else {
        addRow(function);
    }
}

void ExplorerWindow::removeRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    // Deleted later: the row's own button may be the one being pressed. Its
    // names go now, so nothing finds the old y₁ while it waits.
    QWidget* removed = rows_[row].frame;
    removed->hide();
    for (QObject* part : removed->findChildren<QObject*>()) {
        part->setObjectName(QString());
    }
    removed->setObjectName(QString());
    removed->deleteLater();
    // After the erase, renameRows renumbers the rows that follow. It also drops any 求导 link to the
    // removed frame, since showOrigins no longer finds it.
    rows_.erase(rows_.begin() + row);
    renameRows();
    rowsChanged();
    if (!rows_.empty()) {
        // Focus goes to the row now in the same place, or to the new last row when the last was
        // removed; with no rows left it goes to 添加.
        rows_[std::min(row, rowCount() - 1)].edit->setFocus(Qt::OtherFocusReason);
    } else {
        add_->setFocus(Qt::OtherFocusReason);
    }
}

int ExplorerWindow::freeColour() const
{
    // The lowest colour index no row uses: rows holding 0 and 2 give 1, and when every colour is
    // taken the result is 0.
    for (int c = 0; c < static_cast<int>(kRowColours.size()); ++c) {
        if (std::none_of(rows_.begin(), rows_.end(), [c](const Row& r) { return r.colour == c; })) {
            return c;
        }
    }
    return 0;
}

void ExplorerWindow::renameRows()
{
    for (int i = 0; i < rowCount(); ++i) {
        const Row& row = rows_[i];
        const QString name = rowName(i);
        // Names are redone from the position after each add or remove, so function1 names the top
        // row after every change.
        row.edit->setObjectName(QStringLiteral("function%1").arg(i + 1));
        row.edit->setAccessibleName(name);
        row.edit->setPlaceholderText(name + QStringLiteral(" = "));
        row.shown->setObjectName(QStringLiteral("shown%1").arg(i + 1));
        row.shown->setAccessibleName(QStringLiteral("显示") + name);
        row.remove->setObjectName(QStringLiteral("remove%1").arg(i + 1));
        row.remove->setAccessibleName(QStringLiteral("删除") + name);
        row.derive->setObjectName(QStringLiteral("derive%1").arg(i + 1));
        row.derive->setAccessibleName(name + QStringLiteral(" 求导"));
        row.origin->setObjectName(QStringLiteral("origin%1").arg(i + 1));
        row.reading->setObjectName(QStringLiteral("reading%1").arg(i + 1));
        row.conic->setObjectName(QStringLiteral("conic%1").arg(i + 1));
        row.from->setObjectName(QStringLiteral("rangeFrom%1").arg(i + 1));
        row.to->setObjectName(QStringLiteral("rangeTo%1").arg(i + 1));
        row.from->setAccessibleDescription(name + QStringLiteral(" 的参数从"));
        row.to->setAccessibleDescription(name + QStringLiteral(" 的参数到"));
        row.swatch->setAccessibleName(name + QStringLiteral("的颜色：") + kRowColours[row.colour].name);
        row.swatch->setToolTip(row.swatch->accessibleName());
        // The plot's colour for position i follows the row now there.
        look_.rowColours[i] = kRowColours[row.colour].colour;
    }
    showOrigins();
    add_->setEnabled(rowCount() < kMaxRows);
    // Tab runs through the rows first, then the tools, then the plot.
    QWidget* previous = nullptr;
    // Each widget is linked after the one before it; the tools are found by object name and linked
    // in the listed order.
    auto chain = [&previous](QWidget* next) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (const Row& row : rows_) {
        chain(row.edit);
        chain(row.from);
        chain(row.to);
        chain(row.shown);
        chain(row.derive);
        chain(row.remove);
    }
    for (const char* name : {"add", "piTicks", "tangent", "tangentAt", "tangentThroughX", "tangentThroughY",
                             "drawTangent", "keyPoints", "copyKeyPoints", "saveImage", "copyImage", "plot", "xFrom",
                             "xTo", "yFrom", "yTo"}) {
        chain(findChild<QWidget*>(QLatin1String(name)));
    }
}

}  // namespace molan::explorer
