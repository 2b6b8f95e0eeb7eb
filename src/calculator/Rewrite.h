#pragma once

#include <QString>
#include <QStringList>

namespace molan::calculator {

// A text after one of the evaluator's rewrites, with the messages the rewrite
// raised, in the order it raised them. The window shows them; the
// mathematics never opens a box itself.
struct Rewrite {
    QString text;
    QStringList messages;
};

}  // namespace molan::calculator
