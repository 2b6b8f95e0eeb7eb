#pragma once
// Tangent lines of a function row, at a point of the curve or through a
// point off it, with the texts the key-point list shows. A polynomial with
// exact coefficients at a rational point gets exact numbers; anything else
// 10 significant digits.
//
//   x^3, at 1                 "y₁ 切线 在 x=1：y = 3x − 2"
//   x^2, through (0, −1)      "y₁ 切线 过 (0, −1)：y = −2x − 1，切点 (−1, 1)"
//                             "y₁ 切线 过 (0, −1)：y = 2x − 1，切点 (1, 1)"
//   |x|, at 0                 "y₁ 在 x=0 处不可导，没有切线"
//   ∛x, at 0                  "y₁ 切线 在 x=0：x = 0"       (vertical)
//   ln x, at −1               "y₁ 在 x=−1 处没有定义，没有切线"
//   x^2, through (0, 5)       "过 (0, 5) 没有切线"

#include "exact/Rational.h"

#include "formula/Parameters.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace molan::explorer {

// A number typed in a box of the tool: "1", "-1/2", "0.5", "π/2".
struct TypedNumber {
    double value = 0.0;
    std::optional<exact::Rational> exact;  // when it is rational
    bool fraction = false;  // typed with a bar, so shown as 1/2 rather than 0.5
};

// Nothing for a text that is not a number.
std::optional<TypedNumber> readTypedNumber(const QString& typed);

struct TangentLine {
    int row = 0;
    bool vertical = false;  // x = x
    double slope = 0.0;     // y = slope·x + intercept
    double intercept = 0.0;
    double x = 0.0;         // the point of contact
    double y = 0.0;
};

struct Tangents {
    std::vector<TangentLine> lines;
    QStringList texts;  // one a line, or the one saying why there is none
};

// row: 0 for y₁; typedRow: the row's text; values: its parameters' values.
Tangents tangentAt(int row, const QString& typedRow, const TypedNumber& x0,
                   const formula::ParameterValues& values = {});

// Contact points are searched for between from and to, and everywhere for a polynomial.
Tangents tangentsThrough(int row, const QString& typedRow, const TypedNumber& px, const TypedNumber& py, double from,
                         double to, const formula::ParameterValues& values = {});

}  // namespace molan::explorer
