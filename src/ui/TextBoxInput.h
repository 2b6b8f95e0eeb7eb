#pragma once
// What typing into the program's text boxes does beyond Qt's own editing:
// characters a Chinese input method types in punctuation mode (（ ５ 。 …)
// arrive as their ASCII twins, whether typed, committed by the input method
// or pasted; and a single-line box that does not have the focus shows the
// beginning of its text, so a long number's sign is never scrolled away.

class QLineEdit;
class QPlainTextEdit;
class QString;
class QWidget;

namespace molan::ui {

// Typed, committed and pasted text becomes its ASCII twins. The mapping runs
// before any key filter of the window sees the key, so a filter that lets
// "5" through also lets "５" through. The mapping keeps the text's length, so
// the cursor stays where it was.
void takeAsciiTwins(QLineEdit* box);

// A multi-line box that takes ASCII twins the same way.
QPlainTextEdit* newMultiLineBoxTakingAsciiTwins(const QString& text, QWidget* parent);

// Shows the text's beginning whenever the program sets the text of a box that
// does not have the focus, and whenever the focus leaves the box. Only the
// view moves: typing that follows goes on where the cursor stood.
void showBeginningWhenUnfocused(QLineEdit* box);

}  // namespace molan::ui
