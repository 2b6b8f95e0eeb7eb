// For random small exact coefficients: the 精确值 line, read back, satisfies
// the equation exactly, and the decimal lines agree with it to their last
// digit (checked against long double arithmetic, not the program's).

#include "equations/core/CubicSolver.h"
#include "equations/core/LinearSystemSolver.h"
#include "equations/core/QuadraticSolver.h"
#include "exact/ExactReader.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>
#include <random>
#include <utility>

namespace molan::equations {
namespace {

using exact::ExactComplex;
using exact::Rational;
using exact::Surd;

// The values the 精确值 line gives, by name, read back from their text.
std::map<QString, ExactComplex> exactValues(const QString& log)
{
    std::map<QString, ExactComplex> values;
    for (const QString& line : log.split(QStringLiteral("\r\n"))) {
        if (!line.startsWith(QStringLiteral("精确值："))) {
            continue;
        }
        // mid(4) drops the four characters of "精确值：". Parts are split at the full-width comma, and
        // a part may chain names, as in x2=x3=value.
        for (const QString& part : line.mid(4).split(u'，')) {
            // The value starts after the last '='. Every name before it gets the same value.
            const qsizetype equals = part.lastIndexOf(u'=');
            const std::optional<exact::ExactForm> form = exact::readExactForm(part.mid(equals + 1));
            EXPECT_TRUE(form.has_value()) << part.toStdString();
            if (form) {
                // A root read back with a π factor fails the test.
                EXPECT_FALSE(form->timesPi);
                for (const QString& name : part.left(equals).split(u'=')) {
                    values[name] = form->z;
                }
            }
        }
    }
    return values;
}

// The number after "name=" on the line that starts so, as printed.
double decimalAfter(const QString& log, const QString& start)
{
    for (const QString& line : log.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(start)) {
            return line.mid(start.size()).toDouble();
        }
    }
    // A missing line is recorded as a failure, and 0 is returned so the caller can carry on.
    ADD_FAILURE() << "no line " << start.toStdString() << " in " << log.toStdString();
    return 0.0;
}

// Printed to 15 significant digits: within one unit of the last one.
void expectSameDecimal(double printed, long double reference, const QString& what)
{
    // scale is one unit in the 15th significant digit. For a reference of 0.0166…, floor(log10) is
    // −2, so the scale is 1E-16. A zero reference would make log10 infinite, so a tiny bound is
    // used instead.
    const long double scale = std::pow(10.0L, std::floor(std::log10(std::fabs(reference))) - 14);
    EXPECT_LE(std::fabs(printed - reference), reference == 0 ? 1e-300L : scale) << what.toStdString();
}

ExactComplex times(const ExactComplex& l, const ExactComplex& r)
{
    // (a+bi)(c+di) = (ac−bd) + (ad+bc)i, worked on Surd parts so that no rounding enters.
    return {l.re * r.re - l.im * r.im, l.re * r.im + l.im * r.re};
}

ExactComplex scaled(const ExactComplex& z, const Rational& k) { return {z.re * Surd(k), z.im * Surd(k)}; }

ExactComplex plus(const ExactComplex& l, const ExactComplex& r) { return {l.re + r.re, l.im + r.im}; }

class RandomExact : public ::testing::Test {
protected:
    Rational small()
    {
        // The numerator is drawn from −12 to 12 and the denominator from 1 to 4.
        Rational value(std::uniform_int_distribution<long>(-12, 12)(random_),
                       static_cast<unsigned long>(std::uniform_int_distribution<long>(1, 4)(random_)));
        // canonicalize reduces the fraction, for example 6/4 to 3/2, since GMP arithmetic expects
        // canonical rationals.
        value.canonicalize();
        return value;
    }
    Rational nonZero()
    {
        Rational value;
        // Draws again until the value is nonzero, so leading coefficients are never zero.
        while (sgn(value = small()) == 0) {
        }
        return value;
    }

    // A fixed seed, so every run checks the same equations.
    std::mt19937 random_{20261213};
};

TEST_F(RandomExact, QuadraticRootsSatisfyTheEquation)
{
    for (int round = 0; round < 300; ++round) {
        const Rational a = nonZero(), b = small(), c = small();
        // ExactLine::On asks for the 精确值 line, which is read back below.
        const Solution solution = solveQuadratic(1, {a.get_d(), b.get_d(), c.get_d()},
                                                 std::array<Rational, 3>{a, b, c}, ExactLine::On);
        const std::map<QString, ExactComplex> roots = exactValues(solution.text);
        ASSERT_FALSE(roots.empty()) << solution.text.toStdString();
        for (const auto& [name, x] : roots) {
            // Checks a·x² + b·x + c exactly, in both the real and imaginary parts.
            const ExactComplex value = plus(plus(scaled(times(x, x), a), scaled(x, b)), {Surd(c), Surd()});
            EXPECT_TRUE(value.re.isZero() && value.im.isZero()) << solution.text.toStdString();
        }
        // The decimal lines against the formula in long double.
        const long double la = a.get_d(), lb = b.get_d(), lc = c.get_d();
        const long double discriminant = lb * lb - 4 * la * lc;
        // The comparison uses the full-width ＞ as the log prints it. Only distinct real roots are
        // compared as decimals.
        if (solution.text.contains(QStringLiteral("∵△＞0"))) {
            // x1 takes +√△ and x2 takes −√△.
            for (const auto& [name, sign] : {std::pair{QStringLiteral("x1="), 1}, std::pair{QStringLiteral("x2="), -1}}) {
                expectSameDecimal(decimalAfter(solution.text, name), (-lb + sign * std::sqrt(discriminant)) / (2 * la),
                                  solution.text);
            }
        }
    }
}

TEST_F(RandomExact, CubicRootsWithARationalRootSatisfyTheEquation)
{
    for (int round = 0; round < 200; ++round) {
        // (x − r)(p x² + q x + s): always a rational root.
        const Rational r = small(), p = nonZero(), q = small(), s = small();
        // (x − r)(p x² + q x + s) expands to p x³ + (q − r p) x² + (s − r q) x − r s.
        const std::array<Rational, 4> k{p, Rational(q - r * p), Rational(s - r * q), Rational(-r * s)};
        const Solution solution =
            solveCubic(1, {k[0].get_d(), k[1].get_d(), k[2].get_d(), k[3].get_d()}, k, ExactLine::On);
        const std::map<QString, ExactComplex> roots = exactValues(solution.text);
        ASSERT_FALSE(roots.empty()) << solution.text.toStdString();
        for (const auto& [name, x] : roots) {
            ExactComplex value{Surd(k[0]), Surd()};
            // Horner's rule: ((k0·x + k1)·x + k2)·x + k3.
            for (std::size_t i = 1; i < 4; ++i) {
                value = plus(times(value, x), {Surd(k[i]), Surd()});
            }
            EXPECT_TRUE(value.re.isZero() && value.im.isZero()) << name.toStdString() << solution.text.toStdString();
        }
    }
}

TEST_F(RandomExact, SystemSolutionsSatisfyBothEquations)
{
    for (int round = 0; round < 200; ++round) {
        const std::array<Rational, 6> k{small(), small(), small(), small(), small(), small()};
        const Solution solution = solveTwoEquations(
            1, {k[0].get_d(), k[1].get_d(), k[2].get_d(), k[3].get_d(), k[4].get_d(), k[5].get_d()}, k, ExactLine::On);
        const std::map<QString, ExactComplex> xy = exactValues(solution.text);
        // The system is k0·x + k1·y = k2 and k3·x + k4·y = k5. With a zero determinant, no exact
        // values may be printed.
        const Rational d = k[0] * k[4] - k[1] * k[3];
        ASSERT_EQ(xy.size(), sgn(d) == 0 ? 0u : 2u) << solution.text.toStdString();
        if (sgn(d) == 0) {
            continue;
        }
        // The solutions are rational, so only the rational part of each real Surd is taken.
        const Rational x = xy.at(QStringLiteral("x")).re.rationalPart();
        const Rational y = xy.at(QStringLiteral("y")).re.rationalPart();
        EXPECT_EQ(k[0] * x + k[1] * y, k[2]);
        EXPECT_EQ(k[3] * x + k[4] * y, k[5]);
        const long double ld = static_cast<long double>(k[0].get_d()) * k[4].get_d() -
                               static_cast<long double>(k[1].get_d()) * k[3].get_d();
        // Cramer's rule: x = (k2·k4 − k1·k5)/d, worked in long double.
        const long double ldx = static_cast<long double>(k[2].get_d()) * k[4].get_d() -
                                static_cast<long double>(k[1].get_d()) * k[5].get_d();
        // Takes the first line starting with "x=". value(0) gives an empty line if there is none,
        // which reads as 0.
        const QString line = solution.text.split(QStringLiteral("\r\n")).filter(QRegularExpression(QStringLiteral("^x="))).value(0);
        expectSameDecimal(line.mid(line.lastIndexOf(u'=') + 1).toDouble(), ldx / ld, solution.text);
    }
}

}  // namespace
}  // namespace molan::equations
