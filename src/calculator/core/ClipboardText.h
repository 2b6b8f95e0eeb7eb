#pragma once
// What the calculator copies from its display and takes from a paste.
//
//   lastResultShown("2 × 3\r\n=6\r\n1 + 1\r\n=2") -> "2"
//   lastResultShown("3 + 7\r\n=105")               -> "105" (a digit typed after the result)
//   readPaste("1+1\r\n2")                           -> typed "1+1\n2"
//   readPaste("x² − 1")                             -> refused 'x'
//   readPaste("3²−2.5E-05")                         -> typed "3^2-0.000025"

#include "KeyboardForm.h"

#include <QString>

#include <span>

namespace molan::calculator {

// The most characters one paste takes.
inline constexpr qsizetype kLongestPaste = 1000;
// The most characters one paste types once its exponent forms are written in
// plain digits ("1E+300" alone types 301): each typed key copies the display.
inline constexpr qsizetype kLongestTyping = 5000;

// The text after the "=" of the display's last result line, as shown; empty
// when the display holds no result.
QString lastResultShown(const QString& display);

// A pasted text made ready for typing, or why none of it is typed.
struct PasteReading {
    QString typed;         // every line break as one LF; empty when refused
    QChar refused;         // the first character no key types (null when none)
    bool tooLong = false;       // over kLongestPaste characters
    bool tooManyDigits = false;  // over kLongestTyping once written in plain digits
};

// Reads a pasted text as the keyboard would type it: line breaks become LF,
// full-width signs their ASCII twins, − and – minus signs, ² and ³ "^2" and
// "^3", and a number in exponent form (as the calculator writes its results)
// the same value in plain digits, which reads back exactly and stays one
// operand wherever it stands. Every other character must begin one of the
// keys' typed forms, or be a blank, tab or line break, which separate
// expressions.
PasteReading readPaste(const QString& clipboard, std::span<const KeyboardForm> forms);

// Every number in exponent form ("2.5E-5", exponent up to ±330) written in
// plain digits, as a paste reads it: "1E5 + 1" -> "100000 + 1".
QString withPlainNumbers(const QString& text);

// A number in exponent form written in plain digits: ("2.5", -5) -> "0.000025",
// ("1.21932631112635", 17) -> "121932631112635000".
QString plainDigits(const QString& mantissa, int exponent);

// A selection of the display as Qt gives it, with its paragraph and line
// separators as LF.
QString withPlainLineBreaks(const QString& selection);

}  // namespace molan::calculator
