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
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, TwipsBox box,
                      const QString& accessibleName);
// A frame with an optional caption; give its font when the caption has one.
QGroupBox* addGroupBox(QWidget* parent, const QString& name, const QString& caption, TwipsBox box);
QPlainTextEdit* addMultiLineTextBox(QWidget* parent, const QString& name, const QString& text, TwipsBox box,
                                    const QString& accessibleName);

// Texts keep CR LF line breaks; Qt's text controls break lines at LF.
QString withLineFeeds(const QString& crLfText);

// Face colour of a button (kept with a visible border) or background of any
// other control.
void setFaceColor(QWidget* control, const QColor& color);
void setTextColor(QWidget* control, const QColor& color);

}  // namespace molan::ui
