/*
 * Differentiates a parsed formula in x and writes the derivative back as formula text. fromNode
 * copies the FormulaNode tree into shared Terms and folds exponents without x into exact GMP
 * rationals. Differentiator applies the rules recursively and builds every result through
 * simplifying constructors (negate, multiply, divide, sum, raise), which keep one rational
 * coefficient in front of each term and add like terms. Writer spells the tree, and precedence
 * levels decide the brackets. A derivative that is undefined everywhere, built from jumps, or
 * impossible to write throws Failure, and derivativeText returns its problem instead of text.
 */
#include "Derivative.h"

#include "ExactSteps.h"
#include "Formula.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace molan::formula {
namespace {

using Rational = mpq_class;

// Terms are shared by pointer between the input tree and the derived trees, so nothing may change
// a Term once it has been handed out.
struct Term;
using T = std::shared_ptr<const Term>;

struct Term {
    // The kind decides which fields matter; Number is the default, so a bare make_shared<Term> is
    // the number 0.
    enum class Kind { Number, Variable, Constant, Negate, Add, Subtract, Multiply, Divide, Power, Apply, Abs };
    Kind kind = Kind::Number;
    Rational number;             // Number
    char16_t variable = u'x';    // Variable
    Constant constant = Constant::Pi;
    Function function = Function::Sin;
    double logBase = 10.0;       // Apply of Log
    QString logDigits;           // Apply of Log, as typed
    bool rootExponent = false;   // Power with a Number exponent p/q, odd q: real for negative bases
    T left;
    T right;
};

using Kind = Term::Kind;

// Thrown from deep in the recursion and caught only in derivativeText.
struct Failure {
    DerivativeProblem problem;
};

T number(const Rational& value)
{
    auto t = std::make_shared<Term>();
    t->number = value;
    return t;
}

T node(Kind kind, T left, T right = nullptr)
{
    auto t = std::make_shared<Term>();
    t->kind = kind;
    t->left = std::move(left);
    t->right = std::move(right);
    return t;
}

T applied(Function function, T argument)
{
    auto t = std::make_shared<Term>();
    t->kind = Kind::Apply;
    t->function = function;
    t->left = std::move(argument);
    return t;
}

// Only the letter x is the variable; any other letter is a parameter and is treated as a constant.
bool hasX(const Term& t)
{
    return (t.kind == Kind::Variable && t.variable == u'x') || (t.left && hasX(*t.left)) ||
           (t.right && hasX(*t.right));
}

// Counts every letter, x included; a part with a parameter cannot be judged undefined from one
// value of that parameter.
bool hasLetter(const Term& t)
{
    return t.kind == Kind::Variable || (t.left && hasLetter(*t.left)) || (t.right && hasLetter(*t.right));
}

// Decimal digits as typed ("2.50", "1.") read exactly; the double when they are not plain digits.
Rational decimal(const QString& digits, double value)
{
    // Plain means digits, at most one point, a minus only at the front, and not a lone sign or
    // point. For example "2.50" gives whole "250" and places 2, so 250/100 reduces to 5/2; "-.5"
    // gives whole "-5" and −1/2.
    const bool plain = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
    }) && digits.count(u'.') <= 1 && digits.lastIndexOf(u'-') <= 0 && digits != u"-" && digits != u"." && digits != u"-.";
    if (!plain) {
        // Converting a double to mpq is exact, so 0.1 typed in some other form becomes the binary
        // value nearest 0.1, not 1/10. Non-finite values become 0.
        return std::isfinite(value) ? Rational(value) : Rational(0);
    }
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point) + digits.mid(point + 1);
    const qsizetype places = point < 0 ? 0 : digits.size() - point - 1;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    Rational exact(mpz_class(whole.isEmpty() ? std::string("0") : whole.toStdString()), scale);
    exact.canonicalize();
    return exact;
}

// The exact value of a part without x that is a plain rational: 2, −1/3, 2·(1/3).
std::optional<Rational> rationalValue(const Term& t)
{
    // Only numbers, negation and the four operations fold. Division by an exact zero, any
    // constant, and any function give no value, so the exponent of x^π stays a term.
    if (t.kind == Kind::Number) {
        return t.number;
    }
    if (t.kind == Kind::Negate) {
        const auto a = rationalValue(*t.left);
        return a ? std::optional<Rational>(-*a) : std::nullopt;
    }
    if (t.kind != Kind::Add && t.kind != Kind::Subtract && t.kind != Kind::Multiply && t.kind != Kind::Divide) {
        return std::nullopt;
    }
    const auto a = rationalValue(*t.left);
    const auto b = rationalValue(*t.right);
    if (!a || !b) {
        return std::nullopt;
    }
    switch (t.kind) {
    case Kind::Add: return Rational(*a + *b);
    case Kind::Subtract: return Rational(*a - *b);
    case Kind::Multiply: return Rational(*a * *b);
    default:
        if (sgn(*b) == 0) {
            return std::nullopt;
        }
        return Rational(*a / *b);
    }
}

// The value of a part without x, by the steps the compiled formula takes.
double valueOf(const Term& t)
{
    using namespace steps;
    // Uses the same steps functions as the compiled formula, so a part is undefined here exactly
    // when it is undefined on the plot.
    switch (t.kind) {
    case Kind::Number: return t.number.get_d();
    case Kind::Variable: return 1.0;  // a parameter: some value
    case Kind::Constant: return t.constant == Constant::Pi ? M_PI : M_E;
    case Kind::Negate: return negate(valueOf(*t.left));
    case Kind::Add: return add(valueOf(*t.left), valueOf(*t.right));
    case Kind::Subtract: return subtract(valueOf(*t.left), valueOf(*t.right));
    case Kind::Multiply: return multiply(valueOf(*t.left), valueOf(*t.right));
    case Kind::Divide: return divide(valueOf(*t.left), valueOf(*t.right));
    case Kind::Abs: return absolute(valueOf(*t.left));
    case Kind::Power:
        if (t.rootExponent) {
            // An odd-root exponent goes in as numerator and denominator, so x^(2/3) keeps a real
            // value for negative x.
            return rootPower(valueOf(*t.left), t.right->number.get_num().get_d(), t.right->number.get_den().get_d());
        }
        return power(valueOf(*t.left), valueOf(*t.right));
    case Kind::Apply: break;
    }
    const double a = valueOf(*t.left);
    switch (t.function) {
    case Function::Sin: return sine(a);
    case Function::Cos: return cosine(a);
    case Function::Tan: return tangent(a);
    case Function::Asin: return arcsine(a);
    case Function::Acos: return arccosine(a);
    case Function::Atan: return arctangent(a);
    case Function::Sqrt: return squareRoot(a);
    case Function::Cbrt: return cubeRoot(a);
    case Function::Abs: return absolute(a);
    case Function::Exp: return exponential(a);
    case Function::Ln: return naturalLog(a);
    case Function::Log: return logarithm(a, t.logBase);
    case Function::Floor: return floorOf(a);
    case Function::Ceil: return ceilingOf(a);
    }
    return a;
}

// The read formula as terms, exponents without x folded where they are rational.
T fromNode(const FormulaNode& n)
{
    using NK = FormulaNode::Kind;
    auto t = std::make_shared<Term>();
    switch (n.kind) {
    case NK::Number: t->number = decimal(n.digits, n.value); break;
    case NK::Variable: t->kind = Kind::Variable; t->variable = n.variable; break;
    case NK::Constant: t->kind = Kind::Constant; t->constant = n.constant; break;
    case NK::Negate: t->kind = Kind::Negate; break;
    case NK::Add: t->kind = Kind::Add; break;
    case NK::Subtract: t->kind = Kind::Subtract; break;
    case NK::Multiply: t->kind = Kind::Multiply; break;
    case NK::Divide: t->kind = Kind::Divide; break;
    case NK::Power: t->kind = Kind::Power; break;
    case NK::Abs: t->kind = Kind::Abs; break;
    case NK::Apply:
        t->kind = Kind::Apply;
        t->function = n.function;
        // For Apply nodes the node's value is the logarithm's base; the typed digits are kept so
        // the base can be read exactly and written as typed.
        t->logBase = n.value;
        t->logDigits = n.digits;
        break;
    }
    if (n.left) {
        t->left = fromNode(*n.left);
    }
    if (n.right) {
        t->right = fromNode(*n.right);
    }
    // An exponent without x that folds to a rational becomes one Number: x^(1+1) becomes x^2.
    // Whether it was typed as an odd root is recorded first, from the node as read.
    if (t->kind == Kind::Power && !hasX(*t->right)) {
        if (const auto exponent = rationalValue(*t->right)) {
            t->rootExponent = oddRootExponent(*n.right).has_value();
            t->right = number(*exponent);
        }
    }
    return t;
}

// ---- Building simplified terms ----

// c·rest, with c = 1 and rest the term itself when it has no number in front.
struct Split {
    Rational c;
    T rest;  // nullptr: the term is the number c
};

// Only a number on the left of a product counts as a coefficient: 3·x gives (3, x), −(2·x) gives
// (−2, x), 5 gives (5, null), and x·3 gives (1, x·3).
Split split(const T& t)
{
    if (t->kind == Kind::Number) {
        return {t->number, nullptr};
    }
    if (t->kind == Kind::Negate) {
        Split s = split(t->left);
        s.c = -s.c;
        return s;
    }
    if (t->kind == Kind::Multiply && t->left->kind == Kind::Number) {
        return {t->left->number, t->right};
    }
    return {Rational(1), t};
}

T negate(const T& t);

// The result always keeps its number in front as the left operand of a product, which is what
// split reads back. A zero coefficient or a missing rest gives a plain number.
T scaled(const Rational& c, const T& rest)
{
    if (!rest || sgn(c) == 0) {
        return number(rest ? Rational(0) : c);
    }
    if (c == 1) {
        return rest;
    }
    if (c == -1) {
        return node(Kind::Negate, rest);
    }
    return node(Kind::Multiply, number(c), rest);
}

T negate(const T& t)
{
    // The minus of a quotient goes above the bar, which is where sum looks for a sign.
    if (t->kind == Kind::Divide) {
        return node(Kind::Divide, negate(t->left), t->right);
    }
    const Split s = split(t);
    return scaled(-s.c, s.rest);
}

T divide(const T& a, const T& b);

// Quotients are lifted out first, so (a/b)·c becomes (a·c)/b and a product never holds a bar. Then
// coefficients are multiplied and the rests joined: 2x times 3sin(x) gives 6·(x·sin(x)).
T multiply(const T& a, const T& b)
{
    if (a->kind == Kind::Divide) {
        return divide(multiply(a->left, b), a->right);
    }
    if (b->kind == Kind::Divide) {
        return divide(multiply(a, b->left), b->right);
    }
    const Split x = split(a);
    const Split y = split(b);
    const Rational c = x.c * y.c;
    if (sgn(c) == 0) {
        return number(0);
    }
    T rest = !x.rest ? y.rest : !y.rest ? x.rest : node(Kind::Multiply, x.rest, y.rest);
    return scaled(c, rest);
}

T divide(const T& a, const T& b)
{
    const Split x = split(a);
    const Split y = split(b);
    // A zero numerator wins, before the denominator is looked at.
    if (sgn(x.c) == 0) {
        return number(0);
    }
    // An exact zero below the bar leaves the quotient with no value anywhere.
    if (sgn(y.c) == 0) {
        throw Failure{DerivativeProblem::Nowhere};
    }
    const Rational c = x.c / y.c;
    // A purely numeric denominator is folded into the coefficient: 4x/6 becomes (2/3)·x.
    if (!y.rest) {
        return scaled(c, x.rest ? x.rest : number(1));
    }
    // The number goes above the bar, the rest of it below: 2x/(3√x) is (2/3)·x/√x.
    const T above = x.rest ? scaled(Rational(c.get_num()), x.rest) : number(Rational(c.get_num()));
    // For 2x over 3√x, c is 2/3, so the numerator becomes 2·x and the denominator 3·√x.
    const T below = scaled(Rational(c.get_den()), y.rest);
    return node(Kind::Divide, above, below);
}

T raise(const T& base, const Rational& exponent, bool root)
{
    // u^1 is u itself and u^0 is 1, with no further check on the base.
    if (exponent == 1) {
        return base;
    }
    if (exponent == 0) {
        return number(1);
    }
    auto t = std::make_shared<Term>();
    t->kind = Kind::Power;
    t->left = base;
    t->right = number(exponent);
    t->rootExponent = root;
    return t;
}

bool same(const T& a, const T& b)
{
    if (!a || !b) {
        return a == b;
    }
    // Structural equality, compared field by field down both subtrees; logDigits is not compared.
    return a->kind == b->kind && a->number == b->number && a->variable == b->variable &&
           a->constant == b->constant && a->function == b->function && a->logBase == b->logBase &&
           a->rootExponent == b->rootExponent && same(a->left, b->left) && same(a->right, b->right);
}

// The terms of a sum, each as c·rest with like terms added (x − x is gone),
// and the numbers added into one put last.
void collect(const T& t, const Rational& sign, std::vector<Split>& terms, Rational& constant)
{
    // Nested sums and differences are flattened; the right side of a subtraction flips the sign of
    // all its terms.
    if (t->kind == Kind::Add || t->kind == Kind::Subtract) {
        collect(t->left, sign, terms, constant);
        collect(t->right, t->kind == Kind::Add ? sign : Rational(-sign), terms, constant);
        return;
    }
    // A quotient is kept whole, with coefficient 1, because its number sits inside the numerator,
    // not in front.
    const Split s = t->kind == Kind::Divide ? Split{Rational(1), t} : split(t);
    if (!s.rest) {
        constant += sign * s.c;
        return;
    }
    // Like terms are found by structure: in x − x, the second x meets the first and brings its
    // coefficient to 0, and that term is dropped below.
    for (Split& term : terms) {
        if (same(term.rest, s.rest)) {
            term.c += sign * s.c;
            return;
        }
    }
    terms.push_back({sign * s.c, s.rest});
}

T sum(const T& a, const T& b, int sign)
{
    std::vector<Split> terms;
    Rational constant(0);
    collect(a, Rational(1), terms, constant);
    collect(b, Rational(sign), terms, constant);
    T result;
    const auto append = [&result](const T& term) {
        if (!result) {
            result = term;
            return;
        }
        // A term with a minus in front is subtracted: x − 2, not x + −2.
        const Split parts = term->kind == Kind::Divide ? split(term->left) : split(term);
        if (sgn(parts.c) < 0) {
            result = node(Kind::Subtract, result, negate(term));
        } else {
            result = node(Kind::Add, result, term);
        }
    };
    std::erase_if(terms, [](const Split& term) { return sgn(term.c) == 0; });
    // 1 − x², not −x² + 1: a positive number goes first rather than a minus.
    const bool numberFirst = sgn(constant) > 0 && !terms.empty() && sgn(terms.front().c) < 0;
    if (numberFirst) {
        append(number(constant));
    }
    for (const Split& term : terms) {
        append(multiply(number(term.c), term.rest));
    }
    // The constant goes last unless it already went first. It is also written when every term
    // cancelled, so x − x gives 0 rather than nothing.
    if (!numberFirst && (sgn(constant) != 0 || !result)) {
        append(number(constant));
    }
    return result;
}

T add(const T& a, const T& b) { return sum(a, b, 1); }
T subtract(const T& a, const T& b) { return sum(a, b, -1); }

// ---- Differentiation ----

class Differentiator {
public:
    // Each part without x has derivative 0, but it is checked first, so a constant with no value
    // still makes the whole derivative fail. For x^2 the power rule gives 2·x^1, and raise turns
    // that into 2x.
    T derive(const T& t)
    {
        if (!hasX(*t)) {
            check(t);
            return number(0);
        }
        switch (t->kind) {
        case Kind::Variable: return number(1);
        case Kind::Negate: return negate(derive(t->left));
        case Kind::Add: return add(derive(t->left), derive(t->right));
        case Kind::Subtract: return subtract(derive(t->left), derive(t->right));
        case Kind::Multiply: return product(t->left, t->right);
        case Kind::Divide: return quotient(t->left, t->right);
        case Kind::Power: return power(*t);
        // |u|′ = u/|u| · u′, which has no value where u = 0, as the derivative of |x| has none at
        // 0.
        case Kind::Abs: return multiply(divide(t->left, node(Kind::Abs, t->left)), derive(t->left));
        case Kind::Apply: return multiply(outer(*t), derive(t->left));
        default: break;
        }
        return number(0);
    }

private:
    // A factor without x is kept as a multiplier instead of being differentiated, so (3x)′ is 3,
    // not 0·x + 3·1.
    T product(const T& u, const T& v)
    {
        if (!hasX(*u)) {
            check(u);
            return multiply(u, derive(v));
        }
        if (!hasX(*v)) {
            check(v);
            return multiply(v, derive(u));
        }
        return add(multiply(derive(u), v), multiply(u, derive(v)));
    }

    T quotient(const T& u, const T& v)
    {
        if (!hasX(*v)) {
            check(v);
            // A denominator without letters that evaluates to exactly 0, like x/(1 − 1), leaves f
            // undefined everywhere.
            if (!hasLetter(*v) && valueOf(*v) == 0.0) {
                throw Failure{DerivativeProblem::Nowhere};
            }
            return divide(derive(u), v);
        }
        const T square = raise(v, 2, false);
        if (!hasX(*u)) {
            check(u);
            // Reciprocal rule for c/v: −c·v′/v², without the u′·v term, which would be zero.
            return negate(divide(multiply(u, derive(v)), square));
        }
        return divide(subtract(multiply(derive(u), v), multiply(u, derive(v))), square);
    }

    T power(const Term& t)
    {
        const T& u = t.left;
        const T& v = t.right;
        if (!hasX(*v)) {
            check(v);
            if (v->kind == Kind::Number) {
                const Rational r = v->number;
                // r·u^(r−1)·u′ with exact r, keeping the odd-root flag: (x^(1/3))′ is
                // (1/3)·x^(−2/3), real on both sides of 0.
                return multiply(multiply(number(r), raise(u, r - 1, t.rootExponent)), derive(u));
            }
            // An exponent without x that is not rational (π, a parameter) gets v·u^(v−1)·u′ with
            // the exponent left as a term.
            return multiply(multiply(v, node(Kind::Power, u, subtract(v, number(1)))), derive(u));
        }
        const T self = std::make_shared<Term>(t);
        if (!hasX(*u)) {
            check(u);
            // (e^v)′ is e^v·v′ with no ln e factor; any other base a gives a^v·ln a·v′.
            if (u->kind == Kind::Constant && u->constant == Constant::E) {
                return multiply(self, derive(v));
            }
            return multiply(multiply(self, applied(Function::Ln, u)), derive(v));
        }
        // u^v = e^(v ln u): (u^v)′ = u^v·(v′ ln u + v u′/u)
        // v u′/u is u′ for x^x: ln u in the other term keeps u = 0 out all the same.
        const T ratio = same(u, v) ? derive(u) : divide(multiply(v, derive(u)), u);
        return multiply(self, add(multiply(derive(v), applied(Function::Ln, u)), ratio));
    }

    // The outer function's derivative at the argument.
    static T outer(const Term& t)
    {
        const T& u = t.left;
        const T one = number(1);
        switch (t.function) {
        case Function::Sin: return applied(Function::Cos, u);
        case Function::Cos: return negate(applied(Function::Sin, u));
        // Each case returns f′ at u; derive multiplies by u′ for the chain rule.
        case Function::Tan: return divide(one, raise(applied(Function::Cos, u), 2, false));
        case Function::Asin: return divide(one, applied(Function::Sqrt, subtract(one, raise(u, 2, false))));
        case Function::Acos: return negate(divide(one, applied(Function::Sqrt, subtract(one, raise(u, 2, false)))));
        case Function::Atan: return divide(one, add(one, raise(u, 2, false)));
        case Function::Sqrt: return divide(one, multiply(number(2), applied(Function::Sqrt, u)));
        case Function::Cbrt: return divide(one, multiply(number(3), raise(applied(Function::Cbrt, u), 2, false)));
        case Function::Abs: return divide(u, node(Kind::Abs, u));
        case Function::Exp: return applied(Function::Exp, u);
        // 1/u is built over (√u)², so the derivative has no value where ln u has none.
        case Function::Ln: return divide(one, positiveOnly(u));
        case Function::Log: {
            // If steps::logarithm gives no finite value at 2 for this base, log with this base is
            // undefined for every argument.
            if (!std::isfinite(steps::logarithm(2.0, t.logBase))) {
                throw Failure{DerivativeProblem::Nowhere};
            }
            auto base = std::make_shared<Term>();
            // The base is read from its typed digits, so log_2.5 gives ln(5/2) exactly.
            base->number = decimal(t.logDigits, t.logBase);
            return divide(one, multiply(positiveOnly(u), applied(Function::Ln, base)));
        }
        case Function::Floor:
        case Function::Ceil: break;
        }
        // Floor and ceil fall through to here: their derivative is refused because of the jumps.
        throw Failure{DerivativeProblem::Jumps};
    }

    // u where u > 0, undefined elsewhere: 1/u alone would have values where ln u has none.
    static T positiveOnly(const T& u) { return raise(applied(Function::Sqrt, u), 2, false); }

    // A part without x that has no value leaves f without one anywhere. With a
    // parameter in it, it may have one for other values of the parameter.
    static void check(const T& constant)
    {
        if (!hasLetter(*constant) && !std::isfinite(valueOf(*constant))) {
            throw Failure{DerivativeProblem::Nowhere};
        }
    }
};

// ---- Writing the row ----

enum Level { SumLevel = 1, ProductLevel = 2, SignLevel = 3, PowerLevel = 4, AtomLevel = 5 };

// A rational has a finite decimal form exactly when its reduced denominator has no prime factors
// but 2 and 5: 1/8 has, 1/3 has not.
bool terminates(const Rational& r)
{
    mpz_class d = r.get_den();
    for (const unsigned long p : {2UL, 5UL}) {
        while (mpz_divisible_ui_p(d.get_mpz_t(), p) != 0) {
            d /= p;
        }
    }
    return d == 1;
}

// The loop ends only for a terminating value, and every caller checks that first. For 5/8 the
// scale reaches 1000 with 3 places, so the digits are "625", padded to "0625" and pointed to
// "0.625".
QString decimalText(const Rational& r)
{
    const bool negative = sgn(r) < 0;
    const Rational m = abs(r);
    mpz_class scale(1);
    int places = 0;
    while (Rational(m * scale).get_den() != 1) {
        scale *= 10;
        ++places;
    }
    const std::string digits = mpz_class(m.get_num() * scale / m.get_den()).get_str();
    QString text = QString::fromStdString(digits);
    if (places > 0) {
        text = text.rightJustified(places + 1, u'0');
        text.insert(text.size() - places, u'.');
    }
    return negative ? u'-' + text : text;
}

class Writer {
public:
    // A term is bracketed when its own level is below what its position needs: a sum (level 1)
    // written as a factor (level 2) becomes (x+1).
    QString write(const T& t, int level)
    {
        const auto [text, own] = spell(t);
        return own < level ? u'(' + text + u')' : text;
    }

private:
    std::pair<QString, int> spell(const T& t)
    {
        switch (t->kind) {
        case Kind::Number: return numberText(t->number);
        case Kind::Variable: return {QString(QChar(t->variable)), AtomLevel};
        case Kind::Constant: return {t->constant == Constant::Pi ? QStringLiteral("π") : QStringLiteral("e"), AtomLevel};
        // The operand is written at product level, so −2x stays bare but −(x+1) keeps its
        // brackets.
        case Kind::Negate: return {u'-' + write(t->left, ProductLevel), SignLevel};
        // The right side needs product level, so a sum there is always bracketed: x−(y−z) keeps
        // its meaning.
        case Kind::Add: return {write(t->left, SumLevel) + u'+' + write(t->right, ProductLevel), SumLevel};
        case Kind::Subtract: return {write(t->left, SumLevel) + u'-' + write(t->right, ProductLevel), SumLevel};
        case Kind::Multiply: return product(*t);
        case Kind::Divide:
            // The denominator needs power level, so a product below the bar is bracketed: x/(3√x),
            // not x/3√x.
            return {write(t->left, ProductLevel) + u'/' + write(t->right, PowerLevel), ProductLevel};
        case Kind::Power: return powerText(*t);
        case Kind::Abs: return {u'|' + write(t->left, 0) + u'|', AtomLevel};
        case Kind::Apply: return application(*t);
        }
        return {};
    }

    static std::pair<QString, int> numberText(const Rational& r)
    {
        const int level = sgn(r) < 0 ? SignLevel : AtomLevel;
        if (terminates(r)) {
            return {decimalText(r), level};
        }
        // A non-terminating number is written p/q at product level, so it is bracketed as a factor
        // or an exponent: (1/3)x.
        return {QString::fromStdString(r.get_str()), ProductLevel};
    }

    std::pair<QString, int> product(const Term& t)
    {
        // A number in front is written against what follows: 3x^2, 2sin(x), (1/3)x^(-2/3).
        if (t.left->kind == Kind::Number) {
            const QString factor = factorText(t.right);
            const Rational& c = t.left->number;
            const QString coefficient = (sgn(c) < 0 ? QStringLiteral("-") : QString()) + write(number(abs(c)), AtomLevel);
            // A star separates two numbers that would run together: 2*3^x rather than 23^x.
            const bool digitNext = factor.front().isDigit() || factor.front() == u'.';
            return {coefficient + (digitNext ? QStringLiteral("*") : QString()) + factor, ProductLevel};
        }
        return {write(t.left, ProductLevel) + u'*' + factorText(t.right), ProductLevel};
    }

    // A factor after another: a sign or a sum in brackets, a product as it is (2x*sin(x)).
    QString factorText(const T& t)
    {
        const bool signedFactor = t->kind == Kind::Negate || (t->kind == Kind::Number && sgn(t->number) < 0);
        // A signed factor is bracketed so no two signs meet: x*(-2) rather than x*-2.
        return signedFactor ? u'(' + write(t, 0) + u')' : write(t, ProductLevel);
    }

    std::pair<QString, int> powerText(const Term& t)
    {
        const T& e = t.right;
        // Letters, constants, |…| and non-negative terminating numbers stay bare as a base; all
        // other bases are bracketed, as in (x+1)^2, (1/3)^x and (sin(x))^2.
        const bool atomBase = t.left->kind == Kind::Variable || t.left->kind == Kind::Constant ||
                              t.left->kind == Kind::Abs ||
                              (t.left->kind == Kind::Number && sgn(t.left->number) >= 0 && terminates(t.left->number));
        const QString base = atomBase ? write(t.left, 0) : u'(' + write(t.left, 0) + u')';
        QString exponent;
        if (e->kind == Kind::Number) {
            const Rational& r = e->number;
            // Positive integers are bare (x^2). Negative integers and terminating non-roots become
            // bracketed decimals: x^(-1), x^(0.5). Odd roots and even denominators become
            // bracketed fractions: x^(-2/3), x^(1/6).
            if (r.get_den() == 1 && sgn(r) > 0) {
                exponent = decimalText(r);
            } else if (r.get_den() == 1 || (!t.rootExponent && terminates(r))) {
                exponent = u'(' + decimalText(r) + u')';
            } else if (t.rootExponent || mpz_even_p(r.get_den().get_mpz_t()) != 0) {
                exponent = u'(' + QString::fromStdString(r.get_str()) + u')';
            } else {
                throw Failure{DerivativeProblem::Unwritable};  // p/q would read as an odd root
            }
        } else {
            exponent = write(e, AtomLevel);
        }
        return {base + u'^' + exponent, PowerLevel};
    }

    std::pair<QString, int> application(const Term& t)
    {
        const QString argument = u'(' + write(t.left, 0) + u')';
        const bool bare = t.left->kind == Kind::Variable;
        switch (t.function) {
        // √x is written bare when its argument is a single letter; anything else is bracketed, as
        // in √(x+1).
        case Function::Sqrt: return {u'√' + (bare ? write(t.left, 0) : argument), AtomLevel};
        case Function::Cbrt: return {u'∛' + (bare ? write(t.left, 0) : argument), AtomLevel};
        case Function::Log:
            // Base 10 is written lg; any other base keeps its digits as typed after log_.
            if (t.logBase == 10.0) {
                return {QStringLiteral("lg") + argument, AtomLevel};
            }
            return {QStringLiteral("log_") + t.logDigits + argument, AtomLevel};
        default: break;
        }
        // The table is indexed by the Function value, so its order must follow that enum's order.
        static const char* const names[] = {"sin", "cos", "tan", "arcsin", "arccos", "arctan", "√",
                                            "∛",   "abs", "exp", "ln",     "lg",     "floor",  "ceil"};
        return {QString::fromUtf8(names[static_cast<int>(t.function)]) + argument, AtomLevel};
    }
};

}  // namespace

DerivativeResult derivativeText(const FormulaNode& root)
{
    // A Failure from reading, deriving or writing becomes the result's problem; other exceptions
    // are not caught here.
    try {
        const T f = fromNode(root);
        const T d = Differentiator().derive(f);
        // Written at level 0, so the whole derivative is never wrapped in brackets.
        return Writer().write(d, 0);
    } catch (const Failure& failure) {
        return failure.problem;
    }
}

}  // namespace molan::formula
