#pragma once
// Reads back what ExactText prints, in either form, so an exact value can
// travel through text (the clipboard, a result file) and come back the same.
//
//   "(−1+√5)/2", "(-1+sqrt(5))/2"          -> (−1 + √5)/2
//   "−1/2+(√3/2)i", "-1/2+(sqrt(3)/2)*i"   -> −1/2 + (√3/2)·i
//   "3π/4", "3*pi/4"                        -> 3/4 · π
//   "2^x", "√(1+√2)", "1/(√2+√3)"          -> nothing

#include "ExactComplex.h"

#include <QStringView>

#include <optional>

namespace molan::exact {

// A value read: z, times π when timesPi is set.
struct ExactForm {
    ExactComplex z;
    bool timesPi = false;

    friend bool operator==(const ExactForm&, const ExactForm&) = default;
};

// Sums, products and quotients of whole numbers, square roots of rationals,
// π and i, with brackets; side-by-side factors multiply ("2√3", "3π").
// Nothing for anything else, for texts over kLongestReadText characters and
// for a π that is not a plain factor of the whole value.
std::optional<ExactForm> readExactForm(QStringView text);

inline constexpr qsizetype kLongestReadText = 400;

}  // namespace molan::exact
