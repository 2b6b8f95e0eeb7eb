// The 变换说明 line follows the row being edited: the focus picks the row,
// its text picks the line.

#include "ExplorerWindow.h"

#include "ParameterPanel.h"
#include "explorer/core/TransformationText.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace molan::explorer {

// Only focus on a row's edit changes the current row, so focus elsewhere leaves the line on the
// last row edited. Focusing the same row again does nothing.
void ExplorerWindow::followFocus(QObject* focused)
{
    for (const Row& row : rows_) {
        if (row.edit == focused && currentRow_ != row.edit) {
            currentRow_ = row.edit;
            showTransformation();
            return;
        }
    }
}

void ExplorerWindow::showTransformation()
{
    QString line;
    for (int i = 0; i < rowCount(); ++i) {
        // Before any row has had focus, the first row counts as current. Only a readable function
        // row gives a line; otherwise line stays empty and the label is hidden.
        const bool current = currentRow_ ? rows_[i].edit == currentRow_ : i == 0;
        if (static_cast<std::size_t>(i) >= scene_.rows().size()) {
            break;
        }
        const SceneRow& row = scene_.rows()[i];
        if (current && row.kind == formula::RowKind::Function && row.readable) {
            const formula::ParameterValues values = parameters_->values();
            line = transformationLine(row.typed, [&values](char16_t letter) { return std::optional<double>(values[letter]); });
        }
    }
    if (transformation_->text() != line) {
        transformation_->setText(line);
        transformation_->setAccessibleName(line);
    }
    transformation_->setVisible(!line.isEmpty());
}

}  // namespace molan::explorer
