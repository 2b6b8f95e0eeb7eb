/*
 * Checks checkPlotInputs, which takes a curve family and the five box texts and returns a list of
 * input errors. Each row of the parameterised suite gives a family, the box texts and the exact
 * error list expected, so the test pins which errors appear, their order and any repeats. The
 * defaults test reads each family's default texts from its catalogue entry and expects them to
 * raise no error. EqualScale is left out of that test.
 */
#include "grapher/core/Catalogue.h"
#include "grapher/core/PlotChecks.h"

#include <gtest/gtest.h>

namespace molan::grapher {
namespace {

using enum PlotInputError;

// One table row. Its name becomes the gtest case name, so it must be a valid identifier and unique
// within the suite.
struct CheckCase {
    const char* name;
    CurveFamily family;
    BoxTexts boxes;  // x_min, x_max, a, b, c
    // The vector comparison is order-sensitive, so the same errors in another order fail. A
    // repeated error, such as the ellipse row's two XMinEmpty, must appear the same number of
    // times.
    std::vector<PlotInputError> expected;
};

// Builds BoxTexts from UTF-16 literals in the order x_min, x_max, a, b, c. An empty u"" and a
// blank u" " are different inputs, and several rows rely on the difference.
BoxTexts boxes(const char16_t* xMin, const char16_t* xMax, const char16_t* a, const char16_t* b, const char16_t* c)
{
    return {QString::fromUtf16(xMin), QString::fromUtf16(xMax), QString::fromUtf16(a), QString::fromUtf16(b),
            QString::fromUtf16(c)};
}

class PlotChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PlotChecks, ReportInStepOrder)
{
    // The whole list is compared at once, so a row fails both for a missing error and for an extra
    // one.
    EXPECT_EQ(checkPlotInputs(GetParam().family, GetParam().boxes), GetParam().expected);
}

// For Linear, an empty x_min stops the domain checks, so the empty x_max beside it is not
// reported, and one call gathers errors from several boxes. An empty Quadratic a gives AEmpty then
// AZero, while a blank one gives only AZero. For HyperbolaAxisY, an empty a gives
// HyperbolaAxesNotPositive and a blank one gives HyperbolaABlank. VerticalLine compares the end
// texts, so "1" and "1.0" differ. A fraction counts by its value, but 1/0 falls back to its
// leading number 1, so that Quadratic a passes.
INSTANTIATE_TEST_SUITE_P(
    Grapher, PlotChecks,
    ::testing::Values(
        CheckCase{"linearMissingMinimumStopsTheDomainChain", CurveFamily::Linear, boxes(u"", u"", u"1", u"0", u""),
                  {XMinEmpty}},
        CheckCase{"linearMissingMaximum", CurveFamily::Linear, boxes(u"-5", u"", u"1", u"0", u""),
                  {XMaxEmpty}},
        CheckCase{"linearMinimumAboveMaximum", CurveFamily::Linear, boxes(u"5", u"-5", u"1", u"0", u""),
                  {XMinAboveXMax}},
        CheckCase{"linearEqualEndsPass", CurveFamily::Linear, boxes(u"2", u"2", u"1", u"0", u""), {}},
        CheckCase{"linearSeveralProblemsInOnePress", CurveFamily::Linear, boxes(u"", u"5", u"", u"", u""),
                  {XMinEmpty, AEmpty,
                   BEmpty}},
        CheckCase{"linearBlankCoefficientIsFilled", CurveFamily::Linear, boxes(u"-5", u"5", u" ", u" ", u""), {}},
        CheckCase{"quadraticEmptyAAlsoReadsAsZero", CurveFamily::Quadratic, boxes(u"-5", u"5", u"", u"0", u"0"),
                  {AEmpty, AZero}},
        CheckCase{"quadraticAllCoefficientsEmpty", CurveFamily::Quadratic, boxes(u"-5", u"5", u"", u"", u""),
                  {AEmpty, BEmpty,
                   CEmpty, AZero}},
        CheckCase{"quadraticBlankAIsZero", CurveFamily::Quadratic, boxes(u"-5", u"5", u" ", u"0", u"0"),
                  {AZero}},
        CheckCase{"reciprocalSumAZero", CurveFamily::ReciprocalSum, boxes(u"-5", u"5", u"0", u"1", u""),
                  {AZero}},
        CheckCase{"circleRadiusZero", CurveFamily::Circle, boxes(u"", u"", u"0", u"0", u"0"), {RadiusNotPositive}},
        CheckCase{"circleRadiusNegative", CurveFamily::Circle, boxes(u"", u"", u"0", u"0", u"-2"),
                  {RadiusNotPositive}},
        CheckCase{"circleMissingRadius", CurveFamily::Circle, boxes(u"", u"", u"0", u"0", u""), {RadiusEmpty}},
        CheckCase{"circleIgnoresTheDomain", CurveFamily::Circle, boxes(u"", u"9", u"0", u"0", u"5"), {}},
        CheckCase{"ellipseEmptyMinimumReportedTwice", CurveFamily::Ellipse, boxes(u"", u"5", u"5", u"4", u""),
                  {XMinEmpty, XMinEmpty}},
        CheckCase{"ellipseNegativeA", CurveFamily::Ellipse, boxes(u"-5", u"5", u"-1", u"4", u""),
                  {EllipseANotPositive}},
        CheckCase{"ellipseZeroAFailsBothChains", CurveFamily::Ellipse, boxes(u"-5", u"5", u"0", u"4", u""),
                  {EllipseANotPositive, EllipseAZero}},
        CheckCase{"ellipseZeroBFailsBothChains", CurveFamily::Ellipse, boxes(u"-5", u"5", u"5", u"0", u""),
                  {EllipseBNotPositive, EllipseBZero}},
        CheckCase{"ellipseDomainBeyondA", CurveFamily::Ellipse, boxes(u"-5", u"6", u"5", u"4", u""),
                  {EllipseDomainBeyondA}},
        CheckCase{"ellipseComparesWholePartsOfTheDomain", CurveFamily::Ellipse, boxes(u"2.7", u"2.5", u"5", u"4", u""),
                  {XMinAboveXMax}},
        CheckCase{"hyperbolaEmptyAReadsAsZero", CurveFamily::HyperbolaAxisY, boxes(u"-5", u"5", u"", u"1", u""),
                  {HyperbolaAxesNotPositive}},
        CheckCase{"hyperbolaBlankA", CurveFamily::HyperbolaAxisY, boxes(u"-5", u"5", u" ", u"1", u""), {HyperbolaABlank}},
        CheckCase{"hyperbolaNegativeB", CurveFamily::HyperbolaAxisY, boxes(u"-5", u"5", u"1", u"-1", u""), {HyperbolaAxesNotPositive}},
        CheckCase{"parabolaRightNeedsPositiveA", CurveFamily::ParabolaRight, boxes(u"0", u"5", u"0", u" ", u" "),
                  {ParabolaANotPositive}},
        CheckCase{"parabolaRightNeedsNonNegativeMaximum", CurveFamily::ParabolaRight, boxes(u"-2", u"-1", u"1", u" ", u" "),
                  {ParabolaRightXMaxNegative}},
        CheckCase{"parabolaLeftNeedsNonPositiveMaximum", CurveFamily::ParabolaLeft, boxes(u"-5", u"1", u"1", u" ", u" "),
                  {ParabolaLeftXMaxPositive}},
        CheckCase{"verticalLineComparesTexts", CurveFamily::VerticalLine, boxes(u"1", u"1.0", u"1000000", u"100", u" "),
                  {VerticalLineEndsDiffer}},
        CheckCase{"pointChecksNothing", CurveFamily::Point, boxes(u"", u"", u"", u"", u""), {}},
        CheckCase{"sineHasNoChecksOfItsOwn", CurveFamily::Sine, boxes(u"-6.28", u"6.28", u"", u"", u""), {}},
        // A fraction reads as its value: 1/2 is not 0 and not 1, 0/5 is 0.
        CheckCase{"quadraticFractionA", CurveFamily::Quadratic, boxes(u"-5", u"5", u"1/2", u"0", u"0"), {}},
        CheckCase{"quadraticZeroFractionA", CurveFamily::Quadratic, boxes(u"-5", u"5", u"0/5", u"0", u"0"), {AZero}},
        CheckCase{"circleNegativeFractionRadius", CurveFamily::Circle, boxes(u"", u"", u"0", u"0", u"-1/2"),
                  {RadiusNotPositive}},
        // 1/2 > 1/3 although their leading numbers are 1 and 1.
        CheckCase{"fractionDomainCompared", CurveFamily::Linear, boxes(u"1/2", u"1/3", u"1", u"0", u""),
                  {XMinAboveXMax}},
        // Ellipse a = 9/2: the domain −5..5 lies beyond it.
        CheckCase{"ellipseFractionA", CurveFamily::Ellipse, boxes(u"-5", u"5", u"9/2", u"4", u""),
                  {EllipseDomainBeyondA}},
        // Not a fraction (÷0): its leading number, 1, as before.
        CheckCase{"zeroDenominatorReadsItsLeadingNumber", CurveFamily::Quadratic,
                  boxes(u"-5", u"5", u"1/0", u"0", u"0"), {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlotChecksDefaults, EveryFamilysDefaultsPass)
{
    for (int index = 0; index < kFamilyCount; ++index) {
        // Dereferences the result of familyAt, so every index below kFamilyCount must map to a
        // family.
        const CurveFamily family = *familyAt(index);
        if (family == CurveFamily::EqualScale) {
            continue;
        }
        const FamilyEntry& entry = catalogueEntry(family);
        // A box with no catalogue default reads as an empty string, the same as a box left
        // untouched.
        const auto text = [&entry](Box box) { return entry.boxes[static_cast<int>(box)].value_or(QString()); };
        const BoxTexts defaults{text(Box::XMin), text(Box::XMax), text(Box::A), text(Box::B), text(Box::C)};
        // The index is streamed so that a failure names the family by its position.
        EXPECT_TRUE(checkPlotInputs(family, defaults).empty()) << "family " << index;
    }
}

}  // namespace
}  // namespace molan::grapher
