#pragma once
// The checks 作图 makes before it plots (after its equal-scale setup), in the
// order it makes them. Each failing check adds one message; several may fail
// in one press, and any failure means nothing is plotted.

#include <QString>

#include <vector>

namespace molan::grapher {

// The texts of the five input boxes.
struct BoxTexts {
    QString xMin;
    QString xMax;
    QString a;
    QString b;
    QString c;
};

struct CheckMessage {
    QString text;
    QString title;
    bool operator==(const CheckMessage&) const = default;
};

// An empty box has no characters at all; a single blank is not empty and reads as 0.
std::vector<CheckMessage> checkPlotInputs(int family, const BoxTexts& boxes);

}  // namespace molan::grapher
