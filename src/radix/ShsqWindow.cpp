/*
 * Builds the converter window around the shared ConverterState and resets its base choices as the
 * window is made.
 */
#include "ShsqWindow.h"

namespace molan::radix {

ShsqWindow::ShsqWindow(ConverterState& state, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("ShSQ"), QStringLiteral("墨岚—数学工具—进制转换器"), 12645, 9135,
                 QColor(128, 128, 255)),
      state_(state), dialogs_(dialogs)
{
    Form_Load();
}

void ShsqWindow::Form_Load()
{
    // Index 2 is decimal; 0 is binary.
    state_.SrcBase = 2;
    state_.DstBase = 0;
}

}  // namespace molan::radix
