#pragma once
// Characters a Chinese input method types in punctuation mode, read as the
// ASCII characters they stand for.
//
//   asciiTwin(u'（') -> '('     asciiTwin(u'。') -> '.'
//   asciiTwin(u'５') -> '5'     asciiTwin(u'中') -> '中' (unchanged)

#include <QChar>
#include <QString>

namespace molan {

// （）［］｛｝。．＋－＊／＾！ and ０–９ become ( ) [ ] { } . . + - * / ^ ! and
// 0–9; every other character is returned as it is.
QChar asciiTwin(QChar typed);

// asciiTwin applied to each character.
QString withAsciiTwins(const QString& typed);

}  // namespace molan
