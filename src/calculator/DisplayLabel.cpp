#include "DisplayLabel.h"

#include <QPainter>
#include <QTextOption>

namespace molan::calculator {

void DisplayLabel::paintEvent(QPaintEvent* event)
{
    // While a selection is shown the label paints itself, so that the
    // highlight sits where the mouse selected.
    if (hasSelectedText()) {
        QLabel::paintEvent(event);
        return;
    }
    // The frame only: the text is drawn here with the wider wrap mode.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(contentsRect()), text(), option);
}

}  // namespace molan::calculator
