#pragma once
// The fourteen curve families of the list, in list order (the index is the
// curve_type), with what choosing one writes into the formula label and the
// five boxes and which fields and 刷新 buttons it enables or shows.

#include <QString>

#include <array>
#include <optional>

namespace molan::grapher {

inline constexpr int kFamilyCount = 14;

namespace family {
inline constexpr int Linear = 0;
inline constexpr int Quadratic = 1;
inline constexpr int ReciprocalSum = 2;
inline constexpr int Circle = 3;
inline constexpr int Ellipse = 4;
inline constexpr int HyperbolaAxisY = 5;
inline constexpr int EqualScale = 6;
inline constexpr int Sine = 7;
inline constexpr int Cosine = 8;
inline constexpr int Point = 9;
inline constexpr int HyperbolaAxisX = 10;
inline constexpr int ParabolaRight = 11;
inline constexpr int ParabolaLeft = 12;
inline constexpr int VerticalLine = 13;
}  // namespace family

// The five input boxes in the order x_min, x_max, a_num, b_num, c_num.
enum class Box { XMin, XMax, A, B, C };
inline constexpr int kBoxCount = 5;

// Fields: a, b and c are a label and a box each; the domain is both x labels and boxes.
enum class Field { A, B, C, Domain };
inline constexpr int kFieldCount = 4;

enum class Refresh { Keep, Show, Hide };

struct FamilyEntry {
    QString listText;
    QString formula;                                    // into Label2
    std::array<std::optional<QString>, kBoxCount> boxes;  // none: box unchanged
    std::array<std::optional<bool>, kFieldCount> enabled;  // none: state unchanged
    std::array<Refresh, kBoxCount> refresh;             // Command5..Command9, one per box
};

const std::array<FamilyEntry, kFamilyCount>& catalogue();

}  // namespace molan::grapher
