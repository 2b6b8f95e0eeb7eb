/*
 * Hands out the degree, minute and second marks in turn, starting again after the third.
 */
#include "CalculatorState.h"

namespace molan::calculator {

QString DmsCycle::nextMark()
{
    static const QString marks[] = {QStringLiteral("°"), QStringLiteral("＇"), QStringLiteral("\"")};
    const QString mark = marks[step_];
    step_ = (step_ + 1) % 3;
    return mark;
}

}  // namespace molan::calculator
