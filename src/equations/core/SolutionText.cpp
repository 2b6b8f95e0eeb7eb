/*
 * Implements the solution text builder: each streamed number is formatted by the shared number
 * rules and may set the overflow flag, while header and endMarker add the fixed problem and
 * closing lines.
 */
#include "SolutionText.h"

#include "base/NumberText.h"
#include "base/NumericRules.h"

#include <cmath>
#include <limits>

namespace molan::equations {

SolutionText& SolutionText::operator<<(QStringView literal)
{
    text_ += literal;
    return *this;
}

SolutionText& SolutionText::operator<<(double value)
{
    // The flag only ever turns on, so one non-finite number anywhere marks the whole text even if
    // later numbers are fine.
    overflowed_ = overflowed_ || !std::isfinite(value);
    text_ += formatNumber(value);
    return *this;
}

SolutionText& SolutionText::operator<<(Single value)
{
    overflowed_ = overflowed_ || !fitsSingle(value.value);
    text_ += formatSingle(value.value);
    return *this;
}

SolutionText& SolutionText::header(int problemNo)
{
    text_ += u"第";
    text_ += formatInteger(problemNo);
    text_ += u"题";
    text_ += kCrLf;
    return *this;
}

SolutionText& SolutionText::endMarker()
{
    return *this << u"解题完毕" << kCrLf << kCrLf;
}

}  // namespace molan::equations
