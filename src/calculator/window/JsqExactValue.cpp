// 精确值: Ctrl+E or the display's menu shows the exact value of the latest
// result in the line under the display, until the next key.

#include "JsqWindow.h"

#include "exact/ExactText.h"
#include "ui/FitText.h"
#include "ui/WindowScale.h"

#include <QKeyEvent>
#include <QLabel>

namespace molan::calculator {
namespace {

QString exactValueText(const ExactAnswer& answer)
{
    switch (answer.error) {
    case ExactAnswerError::None:
        return QStringLiteral("精确值：") + answer.form;
    case ExactAnswerError::TooLong:
        return exact::kTooLongText;
    case ExactAnswerError::NoExactValue:
        break;
    }
    return QStringLiteral("没有精确值");
}

}  // namespace

bool JsqWindow::handleExactValueKey(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_E || (event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) {
        return false;
    }
    showExactValue();
    return true;
}

void JsqWindow::showExactValue()
{
    const QString text = exactValueText(session_.exactAnswer());
    exactValue_->setText(text);
    exactValue_->setAccessibleName(text);
    // A long form gets a smaller font rather than losing its end.
    ui::fitFontToLabel(exactValue_, kExactValuePoints * ui::windowScale(this));
}

void JsqWindow::clearExactValue()
{
    if (!exactValue_->text().isEmpty()) {
        exactValue_->clear();
        exactValue_->setAccessibleName(QString());
    }
}

}  // namespace molan::calculator
