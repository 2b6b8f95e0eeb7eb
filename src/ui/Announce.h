#pragma once
// Tells assistive technology (AT-SPI on Linux) that a control's text changed,
// so a screen reader speaks a new result without the focus moving to it.

#include <QString>

class QWidget;

namespace molan::ui {

// `inserted` appeared at `position` of the control's text (a result line, new log lines).
void announceInsertedText(QWidget* control, int position, const QString& inserted);

// The control's whole text was replaced (a conversion result).
void announceReplacedText(QWidget* control, const QString& before, const QString& after);

}  // namespace molan::ui
