// The grapher's fifteenth entry, 自定义函数: the box hanshu (函数, "function")
// where the user types the right-hand side of y = f(x), the line duzuo (读作)
// showing how it was read, its plot, the value table 列表 with its points
// marked on the canvas, and the canvas's description for screen readers
// naming the functions drawn.
#include "HstWindow.h"

#include "grapher/core/FormulaPlot.h"
#include "HstMessages.h"
#include "PointerReadout.h"
#include "ValueTablePanel.h"
#include "grapher/core/CoordinateFrame.h"

#include "base/BoxNumber.h"
#include "base/NumberText.h"
#include "base/Navigation.h"
#include "formula/FormulaMessages.h"
#include "formula/FormulaReading.h"
#include "ui/Canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace molan::grapher {
namespace {

// How a typed function reads in the canvas's description: "y=" and the
// right-hand side as typed, whether or not the user wrote "y =" first.
QString asEquation(const QString& typed)
{
    static const QRegularExpression leftSide(QStringLiteral(R"(^\s*([yY]|[fF]\s*[(（]\s*[xX]\s*[)）])\s*[=＝]\s*)"));
    QString rightSide = typed;
    rightSide.remove(leftSide);
    return QStringLiteral("y=") + rightSide.trimmed();
}

}  // namespace

void HstWindow::buildFormulaBox()
{
    // Beside the formula label's "y=f(x)", shown only while the entry is chosen.
    hanshu = addGrapherTextBox(this, QStringLiteral("hanshu"), {8160, 495, 2055, 465}, QStringLiteral("函数式f(x)"));
    hanshu->setToolTip(QStringLiteral("例如 x³−2x、sin(2x)+cos x、√(4−x²)、1/(x−1)、|x|·ln x"));
    hanshu->hide();
    connect(hanshu, &QLineEdit::returnPressed, this, &HstWindow::hua_Click);
    connect(hanshu, &QLineEdit::textChanged, this, &HstWindow::showReading);
}

void HstWindow::buildFormulaReading()
{
    connect(hanshu, &QLineEdit::textChanged, this, &HstWindow::followValueTable);
    // In the place of the a, b and c rows, which the typed function does not use.
    duzuo = ui::addLabel(this, QStringLiteral("duzuo"), QString(), {7200, 2880, 3015, 1440});
    duzuo->setWordWrap(true);
    duzuo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    duzuo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    duzuo->hide();
    liebiao = addGrapherButton(this, QStringLiteral("liebiao"), QStringLiteral("列表"), {7200, 4440, 855, 495},
                               &HstWindow::liebiao_Click);
    liebiao->setToolTip(QStringLiteral("列出函数值表，并在图像上描出这些点"));
    liebiao->hide();
    tansuo = addGrapherButton(this, QStringLiteral("tansuo"), QStringLiteral("探索"), {8160, 4440, 855, 495},
                              &HstWindow::tansuo_Click);
    tansuo->setAccessibleName(QStringLiteral("探索"));
    tansuo->setToolTip(QStringLiteral("在函数探索窗口中同时画几个函数，缩放、平移并找出关键点"));
    tansuo->hide();
    valueTable_ = new ValueTablePanel(this);
    connect(valueTable_, &ValueTablePanel::pointsChanged, this, &HstWindow::markTablePoints);
    connect(x_max, &QLineEdit::textChanged, this, &HstWindow::followValueTable);
}

void HstWindow::buildPointerReadout() { readout_ = new PointerReadout(*Picture1, *this, state_); }

void HstWindow::showFormulaBox(bool shown)
{
    hanshu->setVisible(shown);
    duzuo->setVisible(shown);
    liebiao->setVisible(shown);
    tansuo->setVisible(shown);
    for (QWidget* unused : std::initializer_list<QWidget*>{Alab, a_num, Blab, b_num, Clab, c_num}) {
        unused->setVisible(!shown);
    }
    if (!shown) {
        valueTable_->hide();
    }
}

void HstWindow::showReading()
{
    const QString line = formula::readingLine(hanshu->text());
    duzuo->setText(line);
    duzuo->setAccessibleName(line);  // screen readers read the whole line, not a fixed word
}

void HstWindow::liebiao_Click()
{
    valueTable_->openFor(hanshu->text(), readBoxNumberOrLeading(x_min->text()), readBoxNumberOrLeading(x_max->text()));
}

void HstWindow::tansuo_Click() { navigation_.showExplorer(hanshu->text()); }

void HstWindow::followValueTable() { valueTable_->follow(hanshu->text(), readBoxNumberOrLeading(x_max->text())); }

void HstWindow::markTablePoints()
{
    QList<QPointF> marks;
    if (valueTable_->isVisible() && state_.scale_set) {
        for (const QPointF& point : valueTable_->points()) {
            marks.append(QPointF(to_canvas_x(point.x(), state_), to_canvas_y(point.y(), state_)));
        }
    }
    Picture1->setMarks(marks, QColor(220, 0, 0));
}

void HstWindow::plotTypedFunction()
{
    const QString typed = hanshu->text();
    const FormulaPlotOutcome outcome = plotFormula(typed, boxTexts(), state_, *surface_);
    if (outcome.problem) {
        showHstMessage({formula::formulaProblemText(*outcome.problem, typed), formula::kFormulaBoxTitle});
    } else if (outcome.error != PlotError::None) {
        showHstMessage(plotErrorMessage(outcome.error));
    } else {
        plottedFunctions_ << asEquation(typed);
        describeCanvas();
        markTablePoints();
    }
}

void HstWindow::forgetPlottedFunctions()
{
    plottedFunctions_.clear();
    describeCanvas();
    readout_->dismiss();
    markTablePoints();
}

void HstWindow::describeCanvas()
{
    Picture1->setAccessibleDescription(plottedFunctions_.isEmpty()
                                           ? QString()
                                           : QStringLiteral("已画出的函数：") + plottedFunctions_.join(u'；'));
}

}  // namespace molan::grapher
