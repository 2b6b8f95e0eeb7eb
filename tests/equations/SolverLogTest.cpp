#include "HlsHarness.h"

#include <gtest/gtest.h>

namespace molan::test {
namespace {

// The tables are instantiated per button (QuadraticTest, CubicTest, SystemsTest).
TEST_P(SolverLog, AppendsTheWorkedSolution)
{
    Hls hls;
    hls.fill(GetParam().boxes);
    hls.press(GetParam().button);
    EXPECT_EQ(hls.logLines(), textLines(GetParam().lines));
    EXPECT_EQ(hls.state.problemNo, 1);
    EXPECT_TRUE(hls.dialogs.messages().empty());
}

}  // namespace
}  // namespace molan::test
