#pragma once
// Builders for the controls every window places: each control gets its
// objectName (tests find it by that), its place in twips and plain text.

#include <QColor>
#include <QString>

class QWidget;
class QPushButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace molan::ui {

struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, TwipsBox box);
// How a text box takes the full-width characters a Chinese input method
// types: as their ASCII twins (（ as (, ５ as 5), or as they come, for a box
// whose window reads them itself.
enum class FullWidthInput { AsciiTwins, AsTyped };

// A single-line box. It shows the beginning of its text whenever it does not
// have the focus, so a long number's sign is never scrolled out of sight.
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, TwipsBox box,
                      const QString& accessibleName, FullWidthInput fullWidth = FullWidthInput::AsciiTwins);
// A frame with an optional caption; give its font when the caption has one.
QGroupBox* addGroupBox(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
// A multi-line box. Tab leaves it rather than typing a tab character.
QPlainTextEdit* addMultiLineTextBox(QWidget* parent, const QString& name, const QString& text, TwipsBox box,
                                    const QString& accessibleName,
                                    FullWidthInput fullWidth = FullWidthInput::AsciiTwins);

// Texts keep CR LF line breaks; Qt's text controls break lines at LF.
QString withLineFeeds(const QString& crLfText);

// Face colour of a button (kept with a visible border) or background of any
// other control.
void setFaceColor(QWidget* control, const QColor& color);
// The style sheet rules setFaceColor gives a button, for the buttons the
// selector names (such as QPushButton[face="orange"]).
QString buttonFaceRules(const QString& selector, const QColor& color);
void setTextColor(QWidget* control, const QColor& color);

}  // namespace molan::ui
