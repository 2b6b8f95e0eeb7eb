#pragma once
// Click notification for controls Qt gives none: labels and pictures. A click
// is a left press and release on the control, as a button reads it.

#include <QObject>

#include <functional>

class QWidget;

namespace molan::ui {

// Runs `handler` on each click of `control`; the handler lives as long as it.
void onClick(QWidget* control, std::function<void()> handler);

}  // namespace molan::ui
