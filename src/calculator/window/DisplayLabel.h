#pragma once
// Label1, the calculator's display: a label that also breaks a word wider
// than its width (a long number), where a plain label would let it run past
// the edge. Its text can be selected with the mouse. When the text is taller
// than the display, its top goes out of sight rather than its end, so the
// newest line and the place where the next key writes stay in view.

#include <QLabel>

namespace molan::calculator {

class DisplayLabel final : public QLabel {
    Q_OBJECT
public:
    explicit DisplayLabel(QWidget* parent);

    // Shows the text (line breaks as LF) with its end in view.
    void showText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Moves the top of the text above the label by as much as the text is
    // taller than it; the label's own selection follows, as it lays out
    // the text in the contents rectangle.
    void keepEndInView();
    qreal textHeight(qreal width);
};

}  // namespace molan::calculator
