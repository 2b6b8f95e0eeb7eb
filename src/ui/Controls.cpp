/*
 * Creates and places the standard controls: each builder constructs the widget under its parent,
 * and place gives it an object name and a geometry converted from twips. Text boxes also get an
 * accessible name and, by default, take full-width characters as their ASCII twins, and
 * single-line boxes go back to showing the start of their text when unfocused. The colour helpers
 * change a control's palette, except for buttons, which get style sheet rules instead.
 */
#include "Controls.h"

#include "TextBoxInput.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace molan::ui {
namespace {

// It returns the same pointer, so a builder can construct, place and keep a control in one
// expression.
template <typename Control>
Control* place(Control* control, const QString& name, TwipsBox box)
{
    control->setObjectName(name);
    control->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
    return control;
}

}  // namespace

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, TwipsBox box)
{
    auto* button = place(new QPushButton(caption, parent), name, box);
    // StrongFocus lets the button take the focus both by Tab and by a click.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QGroupBox* addGroupBox(QWidget* parent, const QString& name, const QString& caption, TwipsBox box)
{
    return place(new QGroupBox(caption, parent), name, box);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, TwipsBox box)
{
    auto* label = place(new QLabel(parent), name, box);
    // User text must never be read as rich text.
    label->setTextFormat(Qt::PlainText);
    // With wrapping and top-left alignment, long text flows downwards from the box's top-left
    // corner.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, TwipsBox box,
                      const QString& accessibleName, FullWidthInput fullWidth)
{
    auto* edit = place(new QLineEdit(text, parent), name, box);
    edit->setAccessibleName(accessibleName);
    if (fullWidth == FullWidthInput::AsciiTwins) {
        takeAsciiTwins(edit);
    }
    showBeginningWhenUnfocused(edit);
    return edit;
}

QPlainTextEdit* addMultiLineTextBox(QWidget* parent, const QString& name, const QString& text, TwipsBox box,
                                    const QString& accessibleName, FullWidthInput fullWidth)
{
    // For a multi-line box the full-width choice is made when the widget is constructed, not
    // applied afterwards as for a single-line box.
    QPlainTextEdit* edit = fullWidth == FullWidthInput::AsciiTwins ? newMultiLineBoxTakingAsciiTwins(text, parent)
                                                                   : new QPlainTextEdit(text, parent);
    place(edit, name, box);
    edit->setAccessibleName(accessibleName);
    // A tab character would be an entry nobody sees; Tab moves on instead.
    edit->setTabChangesFocus(true);
    return edit;
}

QString withLineFeeds(const QString& crLfText)
{
    QString shown = crLfText;
    // Only CR LF pairs change and a lone CR stays, so "a\r\nb" becomes "a\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

void setFaceColor(QWidget* control, const QColor& color)
{
    if (qobject_cast<QPushButton*>(control) != nullptr) {
        // A style sheet is the only portable way to colour a button face.
        control->setStyleSheet(buttonFaceRules(QStringLiteral("QPushButton"), color));
        return;
    }
    QPalette palette = control->palette();
    // Window colours a widget's background and Base the inside of a text field; autoFillBackground
    // makes a plain widget paint its Window colour.
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QString buttonFaceRules(const QString& selector, const QColor& color)
{
    // %1 is the selector in both rules and %2 the colour as #rrggbb; pressed swaps the 1-pixel
    // solid border for a 2-pixel inset one.
    return QStringLiteral("%1 { background-color: %2; border: 1px solid #7a7a7a; }"
                          "%1:pressed { border: 2px inset #7a7a7a; }")
        .arg(selector, color.name());
}

void setTextColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    // All three text roles are set, so labels, text fields and buttons all take the colour.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

}  // namespace molan::ui
