/*
 * Parses exact values by recursive descent. sum takes a leading minus and + or − between products;
 * product chains factors joined by *, / or plain juxtaposition; factor reads a bracket, a square
 * root, π, i or a whole number. Every value travels as a complex surd times a power of π, so
 * products add powers and quotients subtract them. readExactForm trims the text, requires the
 * reader to consume all of it, and accepts only a zero value or a π power of 0 or 1.
 */
#include "ExactReader.h"

#include <QString>

namespace molan::exact {
namespace {

// Deeper brackets than this are refused rather than followed.
constexpr int kDeepestBrackets = 32;
// Digit runs longer than this are refused, which bounds the size of any integer read.
constexpr qsizetype kLongestWholeNumber = 60;
// Products of sums multiply their terms; past this many a value is no textbook form.
constexpr std::size_t kMostTerms = 16;

// A value during reading: z · π^piPower.
struct Term {
    ExactComplex z;
    // The power can go negative while reading, as in 1/π. Only the final value must be at power 0
    // or 1.
    int piPower = 0;
};

std::optional<Term> multiply(const Term& l, const Term& r)
{
    // An operand with more than kMostTerms terms across its two parts is refused before
    // multiplying, since a product can multiply the term count.
    if (l.z.re.terms().size() + l.z.im.terms().size() > kMostTerms ||
        r.z.re.terms().size() + r.z.im.terms().size() > kMostTerms) {
        return std::nullopt;
    }
    // (a + bi)(c + di) = (ac − bd) + (ad + bc)i, and the π powers add.
    return Term{{l.z.re * r.z.re - l.z.im * r.z.im, l.z.re * r.z.im + l.z.im * r.z.re}, l.piPower + r.piPower};
}

std::optional<Term> divide(const Term& l, const Term& r)
{
    // Only a real divisor is accepted, so 1/(1+i) gives nothing. When dividedBy gives no surd for
    // either part, the whole quotient is refused.
    if (!r.z.im.isZero()) {
        return std::nullopt;
    }
    const std::optional<Surd> re = l.z.re.dividedBy(r.z.re);
    const std::optional<Surd> im = l.z.im.dividedBy(r.z.re);
    if (!re || !im) {
        return std::nullopt;
    }
    return Term{{*re, *im}, l.piPower - r.piPower};
}

bool isZero(const Term& t) { return t.z.re.isZero() && t.z.im.isZero(); }

class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    // Succeeds only when the sum uses the whole text. For "2^x", the sum stops after 2 with pos_
    // at 1, so nothing is returned.
    std::optional<Term> whole()
    {
        std::optional<Term> value = sum();
        if (!value || pos_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    // Advances past word only on a match; otherwise pos_ is untouched, so callers can try
    // alternatives in turn. Spaces are never skipped, so an inner space ends the reading and the
    // whole text is refused.
    bool take(QStringView word)
    {
        if (QStringView(text_).mid(pos_).startsWith(word)) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    // Both the hyphen and U+2212 count as minus, matching the two printings.
    bool takeMinus() { return take(u"-") || take(u"\u2212"); }

    std::optional<Term> sum()
    {
        // A leading minus negates only the first product: "−1+2" is (−1) + 2.
        const bool negative = takeMinus();
        std::optional<Term> value = product();
        if (!value) {
            return std::nullopt;
        }
        if (negative) {
            value->z = {-value->z.re, -value->z.im};
        }
        for (;;) {
            const bool plus = take(u"+");
            if (!plus && !takeMinus()) {
                return value;
            }
            std::optional<Term> next = product();
            if (!next) {
                return std::nullopt;
            }
            // Only like terms add: 1 + π is not a form this reads.
            if (isZero(*value)) {
                // A zero total takes on the next term's π power, so "0+π" reads as π. A zero next
                // term passes whatever its power.
                value->piPower = next->piPower;
            } else if (!isZero(*next) && next->piPower != value->piPower) {
                return std::nullopt;
            }
            value->z.re += plus ? next->z.re : -next->z.re;
            value->z.im += plus ? next->z.im : -next->z.im;
        }
    }

    // Looks ahead without consuming anything, which lets "2√3" and "3π" multiply without a star. A
    // plus or minus never starts a factor, so "2−3" stays a difference.
    bool factorFollows() const
    {
        if (pos_ >= text_.size()) {
            return false;
        }
        const QChar c = text_[pos_];
        return c == u'(' || c == u'√' || c == u'π' || c == u'i' || c.isDigit() || QStringView(text_).mid(pos_).startsWith(u"sqrt") ||
               QStringView(text_).mid(pos_).startsWith(u"pi");
    }

    std::optional<Term> product()
    {
        std::optional<Term> value = factor();
        // Factors fold left to right: "3π/4" is (3·π)/4, and "1/2√3" is (1/2)·√3. A failed step
        // leaves value empty, which ends the loop.
        while (value) {
            if (take(u"*")) {
                const std::optional<Term> next = factor();
                value = next ? multiply(*value, *next) : std::nullopt;
            } else if (take(u"/")) {
                const std::optional<Term> next = factor();
                value = next ? divide(*value, *next) : std::nullopt;
            } else if (factorFollows()) {
                const std::optional<Term> next = factor();
                value = next ? multiply(*value, *next) : std::nullopt;
            } else {
                return value;
            }
        }
        return std::nullopt;
    }

    std::optional<Integer> wholeNumber()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
            ++pos_;
        }
        // An empty run, as after a bare "√", gives nothing, and so does a run over
        // kLongestWholeNumber digits.
        if (pos_ == start || pos_ - start > kLongestWholeNumber) {
            return std::nullopt;
        }
        // Base 10 always: a leading 0 must not make it octal.
        return Integer(text_.mid(start, pos_ - start).toStdString(), 10);
    }

    std::optional<Term> squareRoot(const std::optional<Term>& radicand)
    {
        // The radicand must be a real rational free of π, so √(1+√2) and √π give nothing. Nothing
        // is also returned when squareRootOf gives nothing.
        if (!radicand || radicand->piPower != 0 || !radicand->z.im.isZero() || !radicand->z.re.isRational()) {
            return std::nullopt;
        }
        const std::optional<Surd> root = Surd::squareRootOf(radicand->z.re.rationalPart());
        if (!root) {
            return std::nullopt;
        }
        return Term{{*root, Surd()}, 0};
    }

    std::optional<Term> bracketed()
    {
        // depth_ is restored after the inner sum, so only nesting is limited, not how many
        // brackets follow one another. "sqrt(" and "√(" count too.
        if (++depth_ > kDeepestBrackets) {
            return std::nullopt;
        }
        std::optional<Term> inner = sum();
        --depth_;
        if (!inner || !take(u")")) {
            return std::nullopt;
        }
        return inner;
    }

    std::optional<Term> factor()
    {
        if (take(u"(")) {
            return bracketed();
        }
        if (take(u"sqrt(")) {
            return squareRoot(bracketed());
        }
        // After √ comes either a bracketed radicand or a digit run, so "√12" reads all of 12, and
        // "√2π" is √2 times π.
        if (take(u"√")) {
            if (take(u"(")) {
                return squareRoot(bracketed());
            }
            const std::optional<Integer> radicand = wholeNumber();
            return radicand ? squareRoot(Term{{Surd(Rational(*radicand)), Surd()}, 0}) : std::nullopt;
        }
        if (take(u"π") || take(u"pi")) {
            return Term{{Surd(1), Surd()}, 1};
        }
        if (take(u"i")) {
            return Term{{Surd(), Surd(1)}, 0};
        }
        const std::optional<Integer> number = wholeNumber();
        if (!number) {
            return std::nullopt;
        }
        return Term{{Surd(Rational(*number)), Surd()}, 0};
    }

    // text_ is a reference, so the reader must not outlive its string; readExactForm keeps the
    // trimmed copy alive for the whole call.
    const QString& text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<ExactForm> readExactForm(QStringView text)
{
    // The limit is checked on the untrimmed text, before any parsing.
    if (text.size() > kLongestReadText) {
        return std::nullopt;
    }
    const QString trimmed = text.trimmed().toString();
    const std::optional<Term> value = Reader(trimmed).whole();
    if (!value) {
        return std::nullopt;
    }
    // A zero value returns the default form whatever π power it carried, so "0π" and "π−π" both
    // read as plain 0.
    if (isZero(*value)) {
        return ExactForm{};
    }
    // Any other power, as from "π*π" or "1/π", is refused.
    if (value->piPower != 0 && value->piPower != 1) {
        return std::nullopt;
    }
    return ExactForm{value->z, value->piPower == 1};
}

}  // namespace molan::exact
