#pragma once
// A text after one of the evaluator's rewrites, with the errors it met on the
// way, in their order. The window shows one message for each; the mathematics
// never opens a box itself.

#include "CalculatorError.h"

#include <QString>

namespace molan::calculator {

struct Rewrite {
    QString text;
    CalculatorErrors errors;
};

}  // namespace molan::calculator
