// The coordinates shown beside the pointer: as many digits as one canvas
// pixel resolves at the frame's units.

#include "grapher/core/PointerCoordinates.h"

#include <gtest/gtest.h>

#include <ostream>

namespace molan::grapher {
namespace {

struct PointerCase {
    const char* name;
    double twipsX;
    double twipsY;
    double xUnit;
    double yUnit;
    const char* shown;
};

// gtest prints a failing parameter through this overload, so only the row's name is shown.
void PrintTo(const PointerCase& row, std::ostream* out) { *out << row.name; }

class PointerText : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerText, RoundsToWhatAPixelResolves)
{
    const PointerCase& row = GetParam();
    EXPECT_EQ(pointerCoordinatesText(row.twipsX, row.twipsY, row.xUnit, row.yUnit), QString::fromUtf8(row.shown));
}

// The origin sits at (3300, 2500), with 400 per unit. So 15 to the right is 0.0375, shown as 0.04,
// and the corner (0, 0) gives (−3300/400, 2500/400) = (−8.25, 6.25). At 3299 the value −0.0025 is
// shown as 0, not −0.
INSTANTIATE_TEST_SUITE_P(
    Grapher, PointerText,
    ::testing::Values(PointerCase{"origin", 3300, 2500, 1, 1, "(0, 0)"},
                      PointerCase{"onePixelRightAndUp", 3315, 2485, 1, 1, "(0.04, 0.04)"},
                      PointerCase{"cornerOfUnitFrame", 0, 0, 1, 1, "(-8.25, 6.25)"},
                      PointerCase{"noNegativeZero", 3299, 2501, 1, 1, "(0, 0)"},
                      PointerCase{"wideUnits", 6000, 900, 15, 1668, "(101.3, 6670)"},
                      PointerCase{"hugeUnits", 3700, 2100, 1e12, 1e12, "(1000000000000, 1000000000000)"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace molan::grapher
