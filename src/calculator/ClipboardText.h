#pragma once
// What the calculator copies from its display and takes from a paste.
//
//   lastResultShown("2 × 3\r\n=6\r\n1 + 1\r\n=2") -> "2"
//   lastResultShown("3 + 7\r\n=105")               -> "105" (a digit typed after the result)
//   pastedText("1+1\r\n2")                          -> "1+1\n2"

#include <QString>

namespace molan::calculator {

// The most characters one paste types.
inline constexpr qsizetype kLongestPaste = 1000;

// The text after the "=" of the display's last result line, as shown; empty
// when the display holds no result.
QString lastResultShown(const QString& display);

// The first kLongestPaste characters of a pasted text, every line break
// (CR LF, CR or LF) as one LF.
QString pastedText(const QString& clipboard);

// A selection of the display as Qt gives it, with its paragraph and line
// separators as LF.
QString withPlainLineBreaks(const QString& selection);

}  // namespace molan::calculator
