#include "DisplayLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace molan::calculator {
namespace {

QTextOption wrapOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent)
{
    // Otherwise the margins are never less than the safe area's, and the
    // negative top margin that scrolls the text would count as none.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}

void DisplayLabel::showText(const QString& text)
{
    setText(text);
    keepEndInView();
}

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
    painter.drawText(QRectF(contentsRect()), text(), wrapOption(alignment()));
}

void DisplayLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    keepEndInView();
}

void DisplayLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        keepEndInView();
    }
}

void DisplayLabel::keepEndInView()
{
    // No text has no line out of view, and is not laid out: that would load
    // the fonts while the window is being built rather than when it is painted.
    const qreal hidden = text().isEmpty() ? 0.0 : textHeight(width()) - height();
    const int top = hidden > 0 ? -static_cast<int>(std::ceil(hidden)) : 0;
    if (contentsMargins().top() != top) {
        setContentsMargins(0, top, 0, 0);
        update();
    }
}

// The height of the text as paintEvent lays it out, line by line.
qreal DisplayLabel::textHeight(qreal width)
{
    const QTextOption option = wrapOption(alignment());
    // QPainter puts the font's leading between lines.
    const qreal leading = QFontMetricsF(font(), this).leading();
    qreal height = -leading;
    for (const QString& paragraph : text().split(u'\n')) {
        QTextLayout layout(paragraph, font(), this);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += leading + line.height();
        }
        layout.endLayout();
    }
    return height;
}

}  // namespace molan::calculator
