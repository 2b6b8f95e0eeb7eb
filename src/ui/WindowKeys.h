#pragma once
// Ctrl+1 to Ctrl+4 in a window: each shows its window kind (base/WindowKeys.h).

class QWidget;

namespace molan {
class Navigation;
}

namespace molan::ui {

void installWindowKeys(QWidget* window, Navigation& navigation);

}  // namespace molan::ui
