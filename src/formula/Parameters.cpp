/*
 * Gives each parameter letter a fixed slot and orders letters for the panel: small letters take
 * slots 0–25 with x, y and e refused, capitals take 26–51, ω takes 52 and φ takes 53.
 */
#include "Parameters.h"

#include <algorithm>

namespace molan::formula {

int parameterSlot(char16_t letter)
{
    if (letter >= u'a' && letter <= u'z') {
        return letter == u'x' || letter == u'y' || letter == u'e' ? -1 : letter - u'a';
    }
    if (letter >= u'A' && letter <= u'Z') {
        return 26 + (letter - u'A');
    }
    if (letter == kOmega) {
        return 52;
    }
    return letter == kPhi ? 53 : -1;
}

namespace {

// a, A, b, B, …, then ω and φ.
int panelOrder(char16_t letter)
{
    const int slot = parameterSlot(letter);
    // Small letters go to even places and capitals to odd ones, for example a 0, A 1, b 2, B 3,
    // while ω and φ keep 52 and 53.
    return slot < 26 ? slot * 2 : slot < 52 ? (slot - 26) * 2 + 1 : slot;
}

}  // namespace

bool parameterBefore(char16_t a, char16_t b) { return panelOrder(a) < panelOrder(b); }

void sortParameters(std::vector<char16_t>& letters)
{
    std::sort(letters.begin(), letters.end(), parameterBefore);
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
}

}  // namespace molan::formula
