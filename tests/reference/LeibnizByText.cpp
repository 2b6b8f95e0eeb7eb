/*
 * Computes a determinant by the permutation expansion over text. listPermutations writes every
 * ordering of the digit string as one comma-separated list. Each ordering is read back digit by
 * digit into sigma, which picks one row per column. The product of those entries, signed by
 * permutationSign, is summed.
 */
#include "LeibnizByText.h"

#include "Dg.h"
#include "Plsx.h"

#include "base/JCF.h"
#include "base/NumberText.h"

#include <QStringList>

namespace molan::equations {

QString orderDigits(int order)
{
    QString digits = QStringLiteral("1");
    // The second bound caps the string at kMaxOrder digits even when a larger order is asked for.
    for (int k = 2; k <= order && k <= kMaxOrder; ++k) {
        digits += formatNumber(k);
    }
    return digits;
}

double leibnizDeterminantByText(const SquareMatrix& matrix, const QString& digits)
{
    const int order = matrix.order;
    // A digit string whose length differs from the order yields 0 rather than a partial expansion.
    if (order < 1 || order > kMaxOrder || digits.size() != order) {
        return 0.0;
    }
    QString list;
    listPermutations(QString(), digits, list);
    // The list starts with a comma, so element 0 is empty and the loop below starts at 1.
    const QStringList permutations = list.split(u',');
    const double count = factorial(order);

    std::array<double, kMaxOrder> sigma{};
    // The view covers only the first order entries, so the sign counts inversions among this
    // permutation's digits alone.
    const std::span<const double> sigmaView(sigma.data(), static_cast<std::size_t>(order));
    double determinant = 0.0;
    for (qsizetype k = 1; k <= static_cast<qsizetype>(count) && k < permutations.size(); ++k) {
        const QString& permutation = permutations[k];
        for (int column = 0; column < order; ++column) {
            sigma[static_cast<std::size_t>(column)] = permutation[column].digitValue();
        }
        double product = 1.0;
        for (int column = 0; column < order; ++column) {
            // Digit values are 1-based rows: for "312", column 0 takes row 2, column 1 row 0 and
            // column 2 row 1.
            product = product * matrix.at(static_cast<int>(sigma[static_cast<std::size_t>(column)]) - 1, column);
        }
        determinant = determinant + permutationSign(sigmaView) * product;
    }
    return determinant;
}

}  // namespace molan::equations
