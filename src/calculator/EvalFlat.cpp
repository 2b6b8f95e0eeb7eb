/*
 * Evaluates a flat text: every "×" and "÷" is reduced before any "+" or "-", and the product
 * pass's messages come before the sum pass's.
 */
#include "EvalFlat.h"

#include "ChengF.h"
#include "JiaF.h"

namespace molan::calculator {

Rewrite evalFlat(const QString& flat)
{
    Rewrite products = mulDivPass(flat);
    const Rewrite sums = addSubPass(products.text);
    products.messages += sums.messages;
    return {sums.text, products.messages};
}

}  // namespace molan::calculator
