#include "JsqWindow.h"

namespace molan::calculator {

// 计算 and the closing-bracket reduction arrive with the evaluator.
void JsqWindow::Command5_Click() {}

void JsqWindow::closeBracket(const QString& closingCharacter) { Q_UNUSED(closingCharacter); }

}  // namespace molan::calculator
