/*
 * Builds the window with its fixed name, title, size values and background colour, then runs
 * Form_Load, which restarts the problem numbering at 0 on each construction.
 */
#include "HlsWindow.h"

namespace molan::equations {

HlsWindow::HlsWindow(EquationsState& state, DeterminantSettings& determinant, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("HLS"), QStringLiteral("墨岚—数学工具—方程与方程组"), 14130, 10095,
                 QColor(240, 240, 240)),
      state_(state), determinant_(determinant), dialogs_(dialogs)
{
    Form_Load();
}

void HlsWindow::Form_Load() { state_.problemNo = 0; }

}  // namespace molan::equations
