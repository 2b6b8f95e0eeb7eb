#pragma once
// The fifteen curve families of the family list Combo1, in list order (the
// index is the curve_type), with what choosing one writes into the formula
// label and the five boxes and which fields and 刷新 buttons it enables or shows.

#include <QString>

#include <array>
#include <optional>

namespace molan::grapher {

// The value of each family is its position in the list Combo1.
enum class CurveFamily : int {
    Linear = 0,
    Quadratic = 1,
    ReciprocalSum = 2,
    Circle = 3,
    Ellipse = 4,
    HyperbolaAxisY = 5,
    EqualScale = 6,
    Sine = 7,
    Cosine = 8,
    Point = 9,
    HyperbolaAxisX = 10,
    ParabolaRight = 11,
    ParabolaLeft = 12,
    VerticalLine = 13,
    TypedFunction = 14,  // y = f(x) as the user types it
};
inline constexpr int kFamilyCount = 15;

// The family at a list position; none for a position outside the list.
constexpr std::optional<CurveFamily> familyAt(int listIndex)
{
    if (listIndex < 0 || listIndex >= kFamilyCount) {
        return std::nullopt;
    }
    return static_cast<CurveFamily>(listIndex);
}

constexpr int listIndexOf(CurveFamily family) { return static_cast<int>(family); }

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
const FamilyEntry& catalogueEntry(CurveFamily family);

}  // namespace molan::grapher
