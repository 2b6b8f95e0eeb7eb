/*
 * A combo box that widens its opened list to fit the longest item and opens that list when the
 * user left-clicks its edit field. The click is caught by an event filter that openOnTextClick
 * installs on the line edit.
 */
#include "FamilyListBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace molan::grapher {

void FamilyListBox::openOnTextClick()
{
    // Before setEditable(true) there is no line edit, and the call does nothing.
    if (lineEdit() != nullptr) {
        lineEdit()->installEventFilter(this);
    }
}

void FamilyListBox::showPopup()
{
    // Measures every item with the list's own font, then adds the frame, a scroll bar, item
    // margins and two average characters as slack.
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(row)));
    }
    // The list's frame, a scroll bar and the margins an item keeps around its text.
    const int itemMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 1);
    const int chrome = 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) +
                       itemMargins + 2 * metrics.averageCharWidth();
    view()->setMinimumWidth(widest + chrome);
    QComboBox::showPopup();
}

bool FamilyListBox::eventFilter(QObject* watched, QEvent* event)
{
    // The press is consumed, so it opens the list instead of placing the cursor. A disabled box
    // lets it pass through.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isEnabled()) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace molan::grapher
