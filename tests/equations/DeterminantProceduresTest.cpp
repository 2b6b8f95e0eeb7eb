/*
 * Tests the pieces that a determinant is built from. listPermutations writes permutations as text
 * and permutationSign counts inversions. leibnizDeterminant is checked bit for bit against
 * leibnizDeterminantByText, which expands over the digit string from orderDigits. readEntries
 * turns the entry text into a row-by-row matrix, or reports the kind of error and which entry
 * caused it. checkOrder accepts only whole orders from 2 to 9.
 */
#include "equations/core/DeterminantEntries.h"
#include "equations/core/DeterminantOrder.h"
#include "equations/core/LeibnizDeterminant.h"
#include "reference/Dg.h"
#include "reference/LeibnizByText.h"
#include "reference/Plsx.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace molan::equations {
namespace {

// listPermutations(prefix, digits, out) appends ",prefix+permutation" to out for each permutation
// of digits, in the order the digits give.
TEST(ListPermutations, ListsEveryPermutationInDictionaryOrder)
{
    QString result;
    listPermutations(QString(), QStringLiteral("123"), result);
    EXPECT_EQ(result, QStringLiteral(",123,132,213,231,312,321"));

    QString withPrefix = QStringLiteral("x");
    // Text already in out is kept, and the prefix "9" is put before every permutation.
    listPermutations(QStringLiteral("9"), QStringLiteral("12"), withPrefix);
    EXPECT_EQ(withPrefix, QStringLiteral("x,912,921"));

    QString nothing;
    // With no digits and no prefix, nothing is appended, not even a comma.
    listPermutations(QString(), QString(), nothing);
    EXPECT_TRUE(nothing.isEmpty());

    QString nine;
    listPermutations(QString(), QStringLiteral("123456789"), nine);
    // There are 9! = 362880 permutations, each 9 digits plus a comma, so 362880·10 = 3628800
    // characters.
    EXPECT_EQ(nine.size(), 3628800);
    EXPECT_TRUE(nine.startsWith(QStringLiteral(",123456789,123456798,123456879,")));
    EXPECT_TRUE(nine.endsWith(QStringLiteral(",987654312,987654321")));
}

// The permutation is passed as doubles. Example: 9…1 has 36 inversions, giving +1. 2,1,4,3 has 2
// inversions, also +1.
TEST(PermutationSign, IsMinusOneToTheInversionCount)
{
    struct Case {
        std::vector<double> sigma;
        int sign;
    };
    for (const Case& c : {Case{{1}, 1}, Case{{1, 2}, 1}, Case{{2, 1}, -1}, Case{{1, 3, 2}, -1}, Case{{3, 1, 2}, 1},
                          Case{{3, 2, 1}, -1}, Case{{2, 1, 4, 3}, 1}, Case{{9, 8, 7, 6, 5, 4, 3, 2, 1}, 1},
                          Case{{2, 1, 3, 4, 5, 6, 7, 8, 9}, -1}}) {
        EXPECT_EQ(permutationSign(c.sigma), c.sign) << c.sigma.size();
    }
}

// ldexp scales each mantissa by 2^exponent, so entries lie within about ±80 and as small as a few
// thousandths in size. order is set before the cells are filled.
SquareMatrix randomMatrix(int order, std::mt19937_64& random)
{
    // Mixed magnitudes and signs, so that the order of the additions shows in the last bits.
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-3, 3);
    SquareMatrix matrix;
    matrix.order = order;
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) {
            matrix.at(row, column) = std::ldexp(mantissa(random), exponent(random));
        }
    }
    return matrix;
}

// Compares raw bit patterns, so +0 against −0 and any difference in the last bit fail, where ==
// would let some of these pass.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(LeibnizDeterminant, EqualsTheTextListExpansionBitForBit)
{
    // A fixed seed gives the same matrices on every run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int order = kMinOrder; order <= kMaxOrder; ++order) {
        // The expansion grows as order!, and the text reference at order 9 has 362880 terms. So
        // orders 8 and 9 get one sample each.
        const int samples = order < 8 ? 20 : 1;
        for (int sample = 0; sample < samples; ++sample) {
            const SquareMatrix matrix = randomMatrix(order, random);
            const double expected = leibnizDeterminantByText(matrix, orderDigits(order));
            EXPECT_EQ(bits(leibnizDeterminant(matrix)), bits(expected)) << "order " << order << ", sample " << sample;
        }
    }
}

TEST(LeibnizDeterminant, KnownValues)
{
    SquareMatrix two;
    two.order = 2;
    // 1·4 − 2·3 = −2.
    two.cells = {1, 2, 3, 4};
    EXPECT_EQ(leibnizDeterminant(two), -2.0);

    SquareMatrix identity;
    identity.order = 9;
    // Only the diagonal is set, so this relies on cells elsewhere starting at zero. The product
    // 1·2·…·9 is 362880.
    for (int k = 0; k < 9; ++k) {
        identity.at(k, k) = k + 1.0;
    }
    EXPECT_EQ(leibnizDeterminant(identity), 362880.0);
}

// badEntry is the zero-based index of the failing entry in reading order, and −1 when there is
// none. In a 3×3 matrix, row 3 column 2 is index 7.
struct EntriesCase {
    const char* name;
    const char16_t* text;
    int order;
    EntryError error;
    std::vector<double> cells;  // the matrix row by row when there is no problem
    int badEntry = -1;
};

class ReadEntries : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(ReadEntries, FillsRowByRowOrNamesTheProblem)
{
    const EntriesCase& row = GetParam();
    const EntriesRead read = readEntries(QString::fromUtf16(row.text), row.order);
    // ASSERT stops here on a wrong error kind, so the index and cells are never compared for an
    // outcome that is already wrong.
    ASSERT_EQ(read.error, row.error);
    EXPECT_EQ(read.badEntry, row.badEntry);
    if (row.error == EntryError::None) {
        // Only the first order×order cells are compared, because read.matrix.cells can hold more
        // than that.
        const std::vector<double> cells(read.matrix.cells.begin(), read.matrix.cells.begin() + row.order * row.order);
        EXPECT_EQ(cells, row.cells);
    }
}

using enum EntryError;

// "1 2 34" has three entries, not four. Runs of blanks and tabs count as one separator, and blanks
// at either end are dropped. CR LF and LF both end rows. 1/0 is rejected as an entry at index 0.
INSTANTIATE_TEST_SUITE_P(
    Determinant, ReadEntries,
    ::testing::Values(
        EntriesCase{"shortestText", u"1 2 3 4", 2, None, {1, 2, 3, 4}},
        EntriesCase{"tooFew", u"1 2 34", 2, WrongCount, {}},
        EntriesCase{"longEnoughButTooFewEntries", u"10 20 30", 2, WrongCount, {}},
        EntriesCase{"tooMany", u"1 2 3 4 5", 2, WrongCount, {}},
        EntriesCase{"twoBlanksSeparateOnce", u"1  2 3   4", 2, None, {1, 2, 3, 4}},
        EntriesCase{"blanksAtTheEndsIgnored", u" 1 2 3 4 ", 2, None, {1, 2, 3, 4}},
        EntriesCase{"spreadsheetRows", u"1\t2\t3\r\n4\t5\t6\r\n7\t8\t10\r\n", 3, None, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
        EntriesCase{"lineFeedsOnly", u"9 8\n7 6", 2, None, {9, 8, 7, 6}},
        EntriesCase{"fractions", u"1/2 -2/3 3 0.25", 2, None, {0.5, -2.0 / 3.0, 3, 0.25}},
        EntriesCase{"exponentForm", u"4.5E1 1E-3 -2 0", 2, None, {45, 0.001, -2, 0}},
        EntriesCase{"lettersAfterANumber", u"1 2x 3 4", 2, NotANumber, {}, 1},
        EntriesCase{"rootSign", u"1 2 3 4 5 6 7 √2 9", 3, NotANumber, {}, 7},
        EntriesCase{"zeroDenominator", u"1/0 2 3 4", 2, NotANumber, {}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// The range is checked before wholeness: 9.5 and 1.999 report AboveNine and BelowTwo, not
// NotWhole.
TEST(DeterminantOrder, AcceptsWholeOrdersFromTwoToNine)
{
    EXPECT_EQ(checkOrder(2), OrderError::None);
    EXPECT_EQ(checkOrder(9), OrderError::None);
    EXPECT_EQ(checkOrder(1.999), OrderError::BelowTwo);
    EXPECT_EQ(checkOrder(-5), OrderError::BelowTwo);
    EXPECT_EQ(checkOrder(9.5), OrderError::AboveNine);
    EXPECT_EQ(checkOrder(1E+300), OrderError::AboveNine);
    EXPECT_EQ(checkOrder(8.5), OrderError::NotWhole);
}

TEST(OrderDigits, CountFromOneToTheOrder)
{
    EXPECT_EQ(orderDigits(2), QStringLiteral("12"));
    EXPECT_EQ(orderDigits(9), QStringLiteral("123456789"));
}

}  // namespace
}  // namespace molan::equations
