// Exact determinants against values worked with exact fractions outside the
// program (Python's fractions module, elimination by hand for the small ones).

#include "equations/core/DeterminantEntries.h"
#include "equations/core/ExactDeterminant.h"

#include <gtest/gtest.h>

namespace molan::equations {
namespace {

using exact::Rational;

// If there are no exact cells, the fixed value returned makes the caller's comparison fail,
// instead of dereferencing an empty optional.
Rational determinantOf(const char16_t* entries, int order)
{
    const EntriesRead read = readEntries(QString::fromUtf16(entries), order);
    EXPECT_TRUE(read.exactCells.has_value());
    return read.exactCells ? exactDeterminant(*read.exactCells, order) : Rational(12345);
}

TEST(ExactDeterminant, KeepsWhatDoublesLose)
{
    // 100000001 · 99999999 − 100000000² = (10¹⁶ − 1) − 10¹⁶
    EXPECT_EQ(determinantOf(u"100000001 100000000 100000000 99999999", 2), Rational(-1));
    // Read as exact tenths, the rows form an arithmetic progression, so the determinant is exactly
    // 0.
    EXPECT_EQ(determinantOf(u"0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9", 3), Rational(0));
    // The 4×4 Hilbert matrix, with determinant 1/6048000.
    EXPECT_EQ(determinantOf(u"1 1/2 1/3 1/4 1/2 1/3 1/4 1/5 1/3 1/4 1/5 1/6 1/4 1/5 1/6 1/7", 4),
              Rational(1, 6048000));
    // A zero first pivot needs a row swap, which changes the sign: det [[0,1],[1,0]] = −1.
    EXPECT_EQ(determinantOf(u"0 1 1 0", 2), Rational(-1));
    // The first row is all zeros, so the result is 0 even after rows are swapped.
    EXPECT_EQ(determinantOf(u"0 0 1 2", 2), Rational(0));
}

TEST(ExactDeterminant, SixDigitEntriesOfOrderSeven)
{
    // 100000 + 7i + 3j, plus 1 on the diagonal: a matrix of rank 2 plus the identity.
    QString entries;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            entries += QString::number(100000 + 7 * i + 3 * j + (i == j ? 1 : 0)) + u' ';
        }
    }
    // utf16() gives a pointer to the string's storage, which is reinterpreted as char16_t. entries
    // outlives the call.
    EXPECT_EQ(determinantOf(reinterpret_cast<const char16_t*>(entries.utf16()), 7), Rational(696095));
}

TEST(ExactDeterminant, NineDigitEntriesOfOrderNine)
{
    const char16_t* entries =
        u"346913578 558024688 769135798 980246908 291358018 502469128 713580238 924691348 235802458 681481477 "
        u"116049376 450617275 785185174 219753073 554320972 888888871 323456770 658024669 291358018 749382706 "
        u"307407394 765432082 323456770 781481458 339506146 797530834 355555522 976543201 658024678 339506155 "
        u"920987632 602469109 283950586 865432063 546913540 228395017 937037026 741975292 546913558 351851824 "
        u"156790090 861728356 666666622 471604888 276543154 172839493 101234548 929629603 858024658 786419713 "
        u"714814768 643209823 571604878 499999933 483950602 535802446 587654290 639506134 691357978 743209822 "
        u"795061666 846913510 898765354 970370353 245678986 420987619 596296252 771604885 946913518 222222151 "
        u"397530784 572839417 732098746 130864168 429629590 728395012 127160434 425925856 724691278 123456700 "
        u"422222122";
    // The value is built from a string because it exceeds any built-in integer type.
    EXPECT_EQ(determinantOf(entries, 9),
              Rational(exact::Integer(
                  "9542610997738558657911000000000000000000000000000000000000000000000000000000000")));
}

TEST(ExactDeterminant, RoundedEntriesGiveNoExactCells)
{
    // 1e-400 lies beyond the double range and yields no exact cells. 1e-4, though not exact in
    // binary, still yields them.
    EXPECT_FALSE(readEntries(u"1e-400 1 1 1", 2).exactCells.has_value());
    EXPECT_TRUE(readEntries(u"1e-4 1 1 1", 2).exactCells.has_value());
}

}  // namespace
}  // namespace molan::equations
