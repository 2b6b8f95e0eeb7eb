#pragma once
// What a solver needs to answer exactly: the coefficients as the boxes said
// them (when every box said its value exactly), whether the student asked
// for the 精确值 line, and the line itself.
//
//   exactLine({{u"x1", "(−1+√5)/2"}, {u"x2", "(−1−√5)/2"}}) -> "精确值：x1=(−1+√5)/2，x2=(−1−√5)/2\r\n"

#include "exact/Rational.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace molan::equations {

template <std::size_t N>
using ExactCoefficients = std::optional<std::array<exact::Rational, N>>;

// The first N values, when there are values.
template <std::size_t N>
ExactCoefficients<N> firstExact(const std::optional<std::vector<exact::Rational>>& values)
{
    if (!values || values->size() < N) {
        return std::nullopt;
    }
    std::array<exact::Rational, N> firstN;
    std::copy_n(values->begin(), N, firstN.begin());
    return firstN;
}

enum class ExactLine { Off, On };

// A value's name and its textbook form.
using NamedForm = std::pair<QStringView, QString>;

// One log line: the named forms joined, or the too-long line when any form
// is past the limits.
QString exactLine(const std::vector<NamedForm>& forms);
// One log line saying only why there is no exact form.
QString exactLineSaying(QStringView why);

// Written instead when some coefficient was rounded on its way in.
inline constexpr QStringView kNotExactLine = u"系数不全是精确数，只给近似值\r\n";
inline constexpr QStringView kNoSimpleForm = u"没有简单的精确形式";

}  // namespace molan::equations
