// 求导 and the tangents: what the explorer does with a row's derivative.

#include "ExplorerWindow.h"

#include "PlotWidget.h"
#include "ParameterPanel.h"
#include "TangentTool.h"
#include "explorer/core/KeyPointText.h"
#include "formula/Derivative.h"
#include "formula/FormulaRow.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace molan::explorer {
namespace {

// Each phrase follows the row's name and a space, as in y₁ 的导数写不成一行.
QString problemText(formula::DerivativeProblem problem)
{
    switch (problem) {
    case formula::DerivativeProblem::Jumps: return QStringLiteral("含取整，导数在每个跳跃处断开，写不成一行");
    case formula::DerivativeProblem::Nowhere: return QStringLiteral("处处没有定义，没有导数");
    case formula::DerivativeProblem::Unwritable: return QStringLiteral("的导数写不成一行");
    }
    return {};
}

// why is non-empty on each failure and empty on success; callers test why, not text.
struct Derived {
    QString text;  // the derivative in the row syntax
    QString why;   // or why there is none
};

Derived derivativeOf(const QString& typed, const QString& name)
{
    // A blank row is caught first, so it gets its own message rather than 读不出.
    if (typed.trimmed().isEmpty()) {
        return {QString(), name + QStringLiteral(" 是空的，不能求导")};
    }
    const formula::RowResult read = formula::readRow(typed);
    const auto* row = std::get_if<formula::ReadRow>(&read);
    // A row readRow cannot read leaves row null; the not-a-function message is only for rows it
    // could read.
    if (row != nullptr && row->kind != formula::RowKind::Function) {
        return {QString(), name + QStringLiteral(" 不是 y = f(x) 形式的函数，不能求导")};
    }
    formula::ParseResult parsed = formula::parseFormula(typed);
    const auto* formula = std::get_if<formula::ParsedFormula>(&parsed);
    if (row == nullptr || formula == nullptr) {
        return {QString(), name + QStringLiteral(" 读不出，不能求导")};
    }
    const formula::DerivativeResult result = formula::derivativeText(*formula->root);
    if (const auto* problem = std::get_if<formula::DerivativeProblem>(&result)) {
        return {QString(), name + QStringLiteral(" ") + problemText(*problem)};
    }
    return {std::get<QString>(result), QString()};
}

}  // namespace

void ExplorerWindow::deriveRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    // On failure the reason goes to the status line and no row changes.
    const Derived derivative = derivativeOf(rows_[row].edit->text(), rowName(row));
    if (!derivative.why.isEmpty()) {
        status_->setText(derivative.why);
        return;
    }
    QWidget* source = rows_[row].frame;
    // The target is the first blank row other than the source; the source itself is never blank
    // here, since a blank row failed above.
    auto empty = std::find_if(rows_.begin(), rows_.end(), [source](const Row& r) {
        return r.frame != source && r.edit->text().trimmed().isEmpty();
    });
    // With no blank row, a new one is added at the end, unless the window already holds kMaxRows,
    // which is reported instead.
    if (empty == rows_.end()) {
        if (rowCount() >= kMaxRows) {
            status_->setText(QStringLiteral("已有 %1 行，没有空行放 %2′").arg(kMaxRows).arg(rowName(row)));
            return;
        }
        addRow();
        empty = rows_.end() - 1;
    }
    // The link is set before setText. setText fires textChanged and so rowsChanged, but not
    // textEdited, so the handler in makeRow that clears derivedFrom leaves it alone.
    empty->derivedFrom = source;
    empty->edit->setText(derivative.text);
    empty->edit->setFocus(Qt::OtherFocusReason);
    showOrigins();
}

// "y₂ = y₁′" over each row filled by 求导, named as the rows are now.
void ExplorerWindow::showOrigins()
{
    for (int i = 0; i < rowCount(); ++i) {
        Row& row = rows_[i];
        // The source is found by frame, not by index, because removing a row shifts the names: a
        // y₃ made from y₂ reads y₂ = y₁′ once y₁ is gone. A removed source is not found, and the
        // link is dropped.
        const auto source = std::find_if(rows_.begin(), rows_.end(),
                                         [&row](const Row& r) { return r.frame == row.derivedFrom; });
        if (source == rows_.end()) {
            row.derivedFrom = nullptr;
        }
        const QString text = row.derivedFrom == nullptr
                                 ? QString()
                                 : rowName(i) + QStringLiteral(" = ") +
                                       rowName(static_cast<int>(source - rows_.begin())) + QStringLiteral("′");
        row.origin->setText(text);
        row.origin->setAccessibleName(text);
        row.edit->setAccessibleDescription(text);
        row.origin->setVisible(!text.isEmpty());
    }
}

void ExplorerWindow::updateTangents()
{
    std::vector<QString> texts;
    for (const Row& row : rows_) {
        texts.push_back(row.edit->text());
    }
    const ViewRect& view = plot_->view().rect();
    // Tangents are worked out over the visible x range with the current parameter values;
    // look_.tangents gets the lines the plot paints.
    tangents_->update(texts, view.xMin, view.xMax, parameters_->values());
    look_.tangents = tangents_->lines();
}

}  // namespace molan::explorer
