#pragma once
// Lists, spin boxes and scroll controls take the mouse wheel only while they
// have the keyboard focus, so a stray notch over one never changes what it
// holds (a list's choice, a value, a view the user did not ask to move).

class QAbstractScrollArea;
class QWidget;

namespace molan::ui {

// Without the focus (on the control or inside it), a wheel event over the
// control or any of its parts is left to the control's parent. A notch no
// longer gives the control the focus either; a click or Tab does. A control
// that could not take the focus at all now takes it by a click.
void wheelOnlyWithFocus(QWidget* control);

// Ctrl+wheel would zoom a read-only text view, changing its font behind the
// back of whatever control sets that font; here it does nothing.
void wheelNeverZooms(QAbstractScrollArea* view);

}  // namespace molan::ui
