/*
 * Shrinks a label's font until the tight ink box of its text, placed the way QLabel places one
 * unwrapped line, lies inside the label's contents rectangle.
 */
#include "FitText.h"

#include <QFontMetrics>
#include <QLabel>

namespace molan::ui {
namespace {

constexpr double kSmallestLegiblePoints = 6.0;
constexpr double kStepPoints = 0.5;

// Where QLabel puts the ink of one unwrapped line.
QRect inkOfLine(const QFontMetrics& metrics, const QString& line, Qt::Alignment alignment, QSize room)
{
    const int advance = metrics.horizontalAdvance(line);
    int x = 0;
    if (alignment & Qt::AlignHCenter) {
        // Centred text wider than the room gets a negative x, so its ink starts left of the box
        // and the fit fails.
        x = (room.width() - advance) / 2;
    } else if (alignment & Qt::AlignRight) {
        x = room.width() - advance;
    }
    int baseline = metrics.ascent();
    if (alignment & Qt::AlignVCenter) {
        baseline = (room.height() - metrics.height()) / 2 + metrics.ascent();
    } else if (alignment & Qt::AlignBottom) {
        baseline = room.height() - metrics.descent();
    }
    return metrics.tightBoundingRect(line).translated(x, baseline);
}

bool inkFits(const QLabel& label, const QFont& font)
{
    const QSize room = label.contentsRect().size();
    const QRect ink = inkOfLine(QFontMetrics(font), label.text(), label.alignment(), room);
    return QRect(QPoint(0, 0), room).contains(ink);
}

}  // namespace

void fitFontToLabel(QLabel* label, double points)
{
    // The requested size is stored before any shrinking, so a later refit starts from it and not
    // from the reduced size.
    label->setProperty(kFittedPointsProperty, points);
    QFont font = label->font();
    // The size steps down by 0.5 from points, and if nothing fits the last size tried stays: from
    // 7.2 it tries 7.2, 6.7 and 6.2, then keeps 6.2.
    for (double size = points; size >= kSmallestLegiblePoints; size -= kStepPoints) {
        font.setPointSizeF(size);
        if (inkFits(*label, font)) {
            break;
        }
    }
    label->setFont(font);
}

}  // namespace molan::ui
