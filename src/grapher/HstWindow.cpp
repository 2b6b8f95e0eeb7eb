/*
 * The constructor builds the tool window, adds the 返回 button wired to sisuanqi_Click, and then
 * runs Form_Load. Form_Load only resets the chosen family to 0.
 */
#include "HstWindow.h"

#include "app/WindowRegistry.h"
#include "ui/Controls.h"

#include <QPushButton>

namespace molan::grapher {

HstWindow::HstWindow(GrapherState& state, WindowRegistry& registry, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("HST"), QStringLiteral("墨岚—数学工具—函数图像"), 10245, 9930, QColor(255, 192, 255)),
      state_(state), registry_(registry), dialogs_(dialogs)
{
    auto* back = ui::addButton(this, QStringLiteral("sisuanqi"), QStringLiteral("返回"), {9360, 5040, 855, 495});
    connect(back, &QPushButton::clicked, this, &HstWindow::sisuanqi_Click);
    Form_Load();
}

void HstWindow::Form_Load() { state_.curve_type = 0; }

void HstWindow::sisuanqi_Click()
{
    // Hides this window before showing the calculator.
    registry_.hideWindow(WindowKind::Grapher);
    registry_.showWindow(WindowKind::Calculator);
}

}  // namespace molan::grapher
