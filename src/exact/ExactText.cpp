/*
 * Prints surds, complex values and π multiples in either notation through one code path; only the
 * symbols held in Signs change. A surd is written over the least common multiple of its
 * denominators, with each coefficient scaled to a whole number. The rational term comes first, and
 * the sum is bracketed before the denominator only when it has more than one term. Complex values
 * print the imaginary magnitude, so the sign can join the two parts.
 */
#include "ExactText.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace molan::exact {
namespace {

struct Signs {
    QString minus;
    QString root;         // before the radicand
    QString rootEnd;      // after it
    QString times;        // between a coefficient and a radical
    QString pi;
    QString timesPi;      // between a coefficient and π
    QString timesI;       // before i
};

const Signs& signsFor(Notation notation)
{
    // Textbook signs leave rootEnd, times, timesPi and timesI empty, so 2√3 and 3π are juxtaposed.
    // ASCII closes sqrt( and writes explicit stars.
    static const Signs textbook{QStringLiteral("\u2212"), QStringLiteral("√"), QString(), QString(),
                                QStringLiteral("π"),     QString(),            QString()};
    static const Signs ascii{QStringLiteral("-"), QStringLiteral("sqrt("), QStringLiteral(")"), QStringLiteral("*"),
                             QStringLiteral("pi"), QStringLiteral("*"), QStringLiteral("*")};
    return notation == Notation::Textbook ? textbook : ascii;
}

// Prints only the magnitude; each caller places the sign itself.
QString integerText(const Integer& value) { return QString::fromStdString(Integer(abs(value)).get_str()); }

// |coefficient|·√radicand for a whole coefficient, without its sign.
QString wholeTermText(const Integer& coefficient, const Integer& radicand, const Signs& signs)
{
    // Radicand 1 marks the rational term, which is printed as a bare number.
    if (radicand == 1) {
        return integerText(coefficient);
    }
    const QString radical = signs.root + integerText(radicand) + signs.rootEnd;
    // A coefficient of ±1 is left off a radical: √5, not 1√5.
    return abs(coefficient) == 1 ? radical : integerText(coefficient) + signs.times + radical;
}

// For √2/2 + 1/3, the lcm of 2 and 3 gives 6.
Integer commonDenominator(const Surd& value)
{
    Integer denominator(1);
    for (const auto& term : value.terms()) {
        denominator = lcm(denominator, term.second.get_den());
    }
    return denominator;
}

// The terms over their common denominator, rational part first: "1+√2", "−1+2√3".
QString numeratorText(const Surd& value, const Integer& denominator, const Signs& signs)
{
    QString text;
    bool first = true;
    // Rational part first, then the radicals from the largest radicand: 2−√3, (√6−√2)/4.
    std::vector<std::pair<Integer, Rational>> ordered(value.terms().rbegin(), value.terms().rend());
    // ordered holds terms() back to front. When its last entry has radicand 1, rotating right by
    // one moves that entry to the front: [(3, −1), (1, 2)] becomes [(1, 2), (3, −1)], which prints
    // 2−√3. Only surdText calls this, and only for a non-zero value, so ordered is never empty.
    if (ordered.back().first == 1) {
        std::rotate(ordered.rbegin(), ordered.rbegin() + 1, ordered.rend());
    }
    for (const auto& [radicand, coefficient] : ordered) {
        // Scales a coefficient to the common denominator: over 4, −1/2 becomes −1·(4/2) = −2.
        const Integer whole = coefficient.get_num() * (denominator / coefficient.get_den());
        // A negative term always carries its minus, and + goes only between terms, so a leading
        // positive term has no sign.
        if (sgn(whole) < 0) {
            text += signs.minus;
        } else if (!first) {
            text += u'+';
        }
        text += wholeTermText(whole, radicand, signs);
        first = false;
    }
    return text;
}

// The imaginary part's factor before i: "", "2", "(√3/2)".
QString imaginaryFactor(const Surd& magnitude, Notation notation)
{
    // A magnitude of exactly 1 prints as bare i, and a whole number as "2i". Anything else is
    // bracketed, as in (√3/2)i, so that i is not read as part of a denominator.
    if (magnitude.isRational() && magnitude.rationalPart() == 1) {
        return {};
    }
    if (magnitude.isRational() && magnitude.rationalPart().get_den() == 1) {
        return surdText(magnitude, notation) + signsFor(notation).timesI;
    }
    return u'(' + surdText(magnitude, notation) + u')' + signsFor(notation).timesI;
}

}  // namespace

QString surdText(const Surd& value, Notation notation)
{
    const Signs& signs = signsFor(notation);
    if (value.isZero()) {
        return QStringLiteral("0");
    }
    const Integer denominator = commonDenominator(value);
    const QString numerator = numeratorText(value, denominator, signs);
    if (denominator == 1) {
        return numerator;
    }
    const QString over = u'/' + integerText(denominator);
    // A single term needs no bracket: √2/2, but (√6−√2)/4.
    if (value.terms().size() == 1) {
        return numerator + over;
    }
    return u'(' + numerator + u')' + over;
}

QString complexText(const ExactComplex& value, Notation notation)
{
    if (value.im.isZero()) {
        return surdText(value.re, notation);
    }
    const Signs& signs = signsFor(notation);
    // The imaginary part is printed as a magnitude, and its sign joins the parts: 1−2i, not 1+−2i.
    const bool negative = value.im.sign() < 0;
    const QString imaginary = imaginaryFactor(negative ? -value.im : value.im, notation) + u'i';
    if (value.re.isZero()) {
        return (negative ? signs.minus : QString()) + imaginary;
    }
    return surdText(value.re, notation) + (negative ? signs.minus : QStringLiteral("+")) + imaginary;
}

QString piMultipleText(const Rational& multiple, Notation notation)
{
    const Signs& signs = signsFor(notation);
    if (sgn(multiple) == 0) {
        return QStringLiteral("0");
    }
    // For 3/4 this builds "3", then π, then "/4": 3π/4 (3*pi/4 in ASCII). A numerator of 1 is
    // dropped, so −1/2 gives −π/2.
    QString text = sgn(multiple) < 0 ? signs.minus : QString();
    const Integer numerator = abs(multiple.get_num());
    if (numerator != 1) {
        text += integerText(numerator) + signs.timesPi;
    }
    text += signs.pi;
    if (multiple.get_den() != 1) {
        text += u'/' + integerText(multiple.get_den());
    }
    return text;
}

bool isTooLong(QStringView textbookForm)
{
    // Counts √ signs, so it expects the textbook form; an ASCII form contains none.
    return textbookForm.size() > kLongestForm || textbookForm.count(u'√') > kMostRadicals;
}

}  // namespace molan::exact
