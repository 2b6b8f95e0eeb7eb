/*
 * Evaluates flat arithmetic in two passes, products before sums, and returns the sums' text with
 * errors from both passes, multiply/divide ones first.
 */
#include "EvalFlat.h"

#include "ChengF.h"
#include "JiaF.h"

namespace molan::calculator {

Rewrite evalFlat(const QString& flat)
{
    Rewrite products = mulDivPass(flat);
    const Rewrite sums = addSubPass(products.text);
    products.errors.insert(products.errors.end(), sums.errors.begin(), sums.errors.end());
    return {sums.text, products.errors};
}

}  // namespace molan::calculator
