#include "DeterminantOrder.h"

#include "SquareMatrix.h"
#include "base/NumberText.h"

#include <cmath>

namespace molan::equations {

OrderVerdict judgeOrder(double order)
{
    if (order < kMinOrder) {
        return OrderVerdict::BelowTwo;
    }
    if (order > kMaxOrder) {
        return OrderVerdict::AboveNine;
    }
    if (order != std::floor(order)) {
        return OrderVerdict::NotWhole;
    }
    return OrderVerdict::Accepted;
}

QString orderDigits(int order)
{
    QString digits = QStringLiteral("1");
    for (int k = 2; k <= order && k <= kMaxOrder; ++k) {
        digits += formatNumber(k);
    }
    return digits;
}

}  // namespace molan::equations
