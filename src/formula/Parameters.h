#pragma once
// The letters a row of the explorer reads as parameters, and their values.
// A parameter is a single letter other than x, y and e (and other than the
// letters of the row's kind): a–z, A–Z, ω and φ. Small and capital letters
// are different parameters (A and a).
//
//   parameterSlot(u'a') == 0, parameterSlot(u'A') == 26, parameterSlot(u'φ') == 53
//   parameterSlot(u'x') == -1

#include <QString>

#include <array>
#include <vector>

namespace molan::formula {

// More than this many parameters in one row, and the row is not drawn.
inline constexpr int kMaxParameters = 8;
inline constexpr int kParameterSlots = 54;
inline constexpr char16_t kOmega = 0x03C9;
inline constexpr char16_t kPhi = 0x03C6;

// The place of a letter in ParameterValues, or -1 for a letter that is never a parameter.
int parameterSlot(char16_t letter);

// Whether a comes before b in the list of parameters: the Latin letters in
// alphabetical order (a before A), then ω, then φ.
bool parameterBefore(char16_t a, char16_t b);

// Sorted in that order, each letter once.
void sortParameters(std::vector<char16_t>& letters);

inline QString parameterName(char16_t letter) { return QString(QChar(letter)); }

// A value for every letter; each starts at 1.
class ParameterValues {
public:
    ParameterValues() { values_.fill(1.0); }
    double operator[](char16_t letter) const
    {
        const int slot = parameterSlot(letter);
        return slot < 0 ? 1.0 : values_[static_cast<std::size_t>(slot)];
    }
    void set(char16_t letter, double value)
    {
        const int slot = parameterSlot(letter);
        if (slot >= 0) {
            values_[static_cast<std::size_t>(slot)] = value;
        }
    }
    bool operator==(const ParameterValues&) const = default;

private:
    std::array<double, kParameterSlots> values_{};
};

}  // namespace molan::formula
