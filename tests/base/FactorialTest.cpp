// JCF, the factorial the calculator and the determinant evaluator share.

#include "base/JCF.h"
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace molan {
namespace {

struct FactorialCase {
    const char* name;
    double n;
    double value;
};

class Factorial : public ::testing::TestWithParam<FactorialCase> {};

TEST_P(Factorial, MultipliesDownToTheFirstFactorBelowTwo)
{
    EXPECT_EQ(factorial(GetParam().n), GetParam().value);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, Factorial,
    ::testing::Values(FactorialCase{"zero", 0, 1}, FactorialCase{"one", 1, 1}, FactorialCase{"negative", -7, 1},
                      FactorialCase{"belowTwo", 1.99, 1}, FactorialCase{"five", 5, 120},
                      FactorialCase{"twoAndAHalf", 2.5, 2.5}, FactorialCase{"fourAndAHalf", 4.5, 39.375},
                      FactorialCase{"beyondTheRange", 171, kInfinity},
                      FactorialCase{"hugeStaysBounded", 1e300, kInfinity},
                      FactorialCase{"infinite", kInfinity, kInfinity}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Factorial, OneFiftyIsWrittenAsTheCalculatorShowsIt)
{
    EXPECT_EQ(formatNumber(factorial(150)), u"5.71338395644585E+262"_qs);
}

// Results must equal n × factorial(n − 1) to the last bit, which holds only
// when the product is built from the smallest factor up.
TEST(Factorial, AgreesExactlyWithItsRecurrence)
{
    for (double n = 2; n <= 172; n += 0.25) {
        ASSERT_EQ(factorial(n), n * factorial(n - 1)) << n;
    }
}

TEST(Factorial, NotANumberStaysNotANumber)
{
    EXPECT_TRUE(std::isnan(factorial(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace molan
