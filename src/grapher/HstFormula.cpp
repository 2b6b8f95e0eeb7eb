// The grapher's fifteenth entry, 自定义函数: the box hanshu (函数, "function")
// where the user types the right-hand side of y = f(x), its plot, and the
// canvas's description for screen readers naming the functions drawn.
#include "HstWindow.h"

#include "FormulaPlot.h"
#include "HstMessages.h"
#include "PointerReadout.h"

#include "formula/FormulaMessages.h"
#include "ui/Canvas.h"

#include <QLabel>
#include <QLineEdit>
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
}

void HstWindow::buildPointerReadout() { readout_ = new PointerReadout(*Picture1, *this, state_); }

void HstWindow::showFormulaBox(bool shown) { hanshu->setVisible(shown); }

void HstWindow::plotTypedFunction()
{
    const QString typed = hanshu->text();
    const FormulaPlotOutcome outcome = plotFormula(typed, boxTexts(), state_, *surface_);
    if (outcome.problem) {
        showHstMessage({formula::formulaProblemText(*outcome.problem, typed), formula::kFormulaBoxTitle});
    } else if (outcome.refusal != PlotRefusal::None) {
        showHstMessage(refusalMessage(outcome.refusal));
    } else {
        plottedFunctions_ << asEquation(typed);
        describeCanvas();
    }
}

void HstWindow::forgetPlottedFunctions()
{
    plottedFunctions_.clear();
    describeCanvas();
    readout_->dismiss();
}

void HstWindow::describeCanvas()
{
    Picture1->setAccessibleDescription(plottedFunctions_.isEmpty()
                                           ? QString()
                                           : QStringLiteral("已画出的函数：") + plottedFunctions_.join(u'；'));
}

}  // namespace molan::grapher
