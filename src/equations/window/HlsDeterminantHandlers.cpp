// The determinant buttons: one asks for the order, the other evaluates the
// entries box, appends the value to the result file and to the log.

#include "HlsWindow.h"

#include "equations/core/DeterminantEntries.h"
#include "equations/core/DeterminantOrder.h"
#include "equations/core/ExactDeterminant.h"
#include "HlsMessages.h"
#include "equations/core/LeibnizDeterminant.h"
#include "equations/core/ResultFile.h"
#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "exact/ExactText.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace molan::equations {
namespace {

// The message for a refused order; empty for an accepted one.
QString orderMessage(OrderError error)
{
    switch (error) {
    case OrderError::BelowTwo:
        return messages::kOrderBelowTwo;
    case OrderError::AboveNine:
        return messages::kOrderAboveNine;
    case OrderError::NotWhole:
        return messages::kOrderNotWhole;
    case OrderError::None:
        break;
    }
    return {};
}

}  // namespace

void HlsWindow::askDeterminantOrder()
{
    const bool computeKeyWasOn = computeDeterminantButton_->isEnabled();
    const double orderBefore = determinant_.detOrder;
    computeDeterminantButton_->setEnabled(true);
    // The box returns until an acceptable order is typed or it is cancelled.
    for (;;) {
        const std::optional<QString> answer = dialogs_.askTextOrCancel(messages::kAskOrder, messages::kInputTitle);
        if (!answer) {
            // Cancel or the close box: the window is as it was before the button.
            determinant_.detOrder = orderBefore;
            computeDeterminantButton_->setEnabled(computeKeyWasOn);
            return;
        }
        determinant_.detOrder = parseLeadingNumber(*answer);
        const QString refusal = orderMessage(checkOrder(determinant_.detOrder));
        if (refusal.isEmpty()) {
            break;
        }
        dialogs_.showMessage(refusal, MessageStyle::Critical, messages::kHintTitle);
    }
    dialogs_.showMessage(messages::kEnterEntries, MessageStyle::Plain, messages::kHintTitle);
    // The entries are typed next, so the keys go there.
    entriesBox_->setFocus(Qt::OtherFocusReason);
}

void HlsWindow::computeDeterminant()
{
    closeQuarticPicture();
    const std::optional<std::int32_t> order = roundToInteger(determinant_.detOrder, IntWidth::Int16);
    if (!order || checkOrder(determinant_.detOrder) != OrderError::None) {
        return;
    }
    const EntriesRead entries = readEntries(entriesBox_->toPlainText(), *order);
    switch (entries.error) {
    case EntryError::WrongCount:
        dialogs_.showMessage(messages::wrongEntryCount(determinant_.detOrder), MessageStyle::Critical,
                             messages::kSystemTitle);
        return;
    case EntryError::NotANumber:
        dialogs_.showMessage(messages::entryNotANumber(entries.badEntry / *order + 1, entries.badEntry % *order + 1,
                                                       entries.badText),
                             MessageStyle::Warning, messages::kHintTitle);
        return;
    case EntryError::None:
        break;
    }
    // Exact entries give the exact value, rounded once; otherwise the expansion in doubles.
    std::optional<exact::Rational> exactValue;
    if (entries.exactCells) {
        exactValue = exactDeterminant(*entries.exactCells, *order);
    }
    const double value = exactValue ? exact::nearestDouble(*exactValue) : leibnizDeterminant(entries.matrix);
    if (!std::isfinite(value)) {
        dialogs_.showMessage(messages::kTooLarge, MessageStyle::Warning, messages::kHintTitle);
        return;
    }
    QString logExactLine;
    QString fileExactLine;
    if (exactLineAsked() == ExactLine::On) {
        if (!exactValue) {
            logExactLine = kNotExactLine.toString();
        } else {
            logExactLine = exactLine({{u"det", exact::surdText(*exactValue, exact::Notation::Textbook)}});
            // The file keeps plain ASCII signs, as a spreadsheet or a script reads them.
            fileExactLine = exactLine({{u"det", exact::surdText(*exactValue, exact::Notation::Ascii)}});
        }
    }
    const QString path = resultFilePath();
    if (!appendResultLine(path, value, fileExactLine)) {
        dialogs_.showMessage(messages::resultFileFailed(path), MessageStyle::Warning, messages::kHintTitle);
    }
    appendToLog(QStringLiteral("\r\n你输入的行列式计算结果为：") + formatNumber(value) + QStringLiteral("\r\n") +
                logExactLine + QStringLiteral("若想直接求解任意线性方程组,\r\n请按四次方程“求根”键\r\n"));
}

}  // namespace molan::equations
