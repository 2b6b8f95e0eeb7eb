/*
 * Turns typed formula text into tokens that keep their positions in the typed text.
 * tokenizeFormula refuses over-long text, then folds each character through plainChar into a plain
 * string of the same length, recording which letters were capitals. A Tokenizer then walks the
 * plain text from where the formula starts and sends each character to a number, letter-run,
 * superscript or symbol reader. Every reader appends through add and reports through fail, and the
 * first failure ends the walk with the tokens gathered so far. The vocabulary decides whether row
 * variables, relations, commas and single-letter parameters are accepted.
 */
#include "FormulaTokens.h"

#include "Parameters.h"

#include "base/FullWidth.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <span>
#include <cmath>

namespace molan::formula {
namespace {

// One character as the tokenizer sees it: full-width forms, the typographic
// signs, the input method's brackets and capitals folded to plain ASCII;
// anything else unchanged. Never changes the text's length, so positions hold.
QChar plainChar(QChar typed, bool* capital = nullptr)
{
    // The full-width shift is applied to the result of asciiTwin. For example, 0xFF21 minus 0xFEE0
    // gives 0x41, which the capital step below turns into 'a' with the capital flag set.
    char16_t code = asciiTwin(typed).unicode();
    if (code >= 0xFF01 && code <= 0xFF5E) {
        code = static_cast<char16_t>(code - 0xFEE0);  // the full-width ASCII block
    }
    switch (code) {
    // These code points become a plain space, which isBlank skips, so they only separate tokens.
    case 0x3000: case 0x00A0: case u'\r': case u'\n': return QChar(u' ');
    case 0x2212: case 0x2013: return QChar(u'-');            // minus sign, en dash
    case 0x00D7: case 0x00B7: case 0x22C5: case 0x2219: return QChar(u'*');
    case 0x00F7: return QChar(u'/');
    case 0x3010: case 0x3014: return QChar(u'[');            // 【 〔
    case 0x3011: case 0x3015: return QChar(u']');            // 】 〕
    default: break;
    }
    // Capitals are folded only after the switch. The early returns leave *capital untouched, which
    // tokenizeFormula has already set to false.
    const bool upper = code >= u'A' && code <= u'Z';
    if (upper) {
        code = static_cast<char16_t>(code - u'A' + u'a');
    }
    if (capital != nullptr) {
        *capital = upper;
    }
    return QChar(code);
}

// One spelling in the name table. function is read only for Function entries, constant only for
// Constant entries and variable only for Variable entries.
struct Name {
    const char* typed;
    TokenKind kind;
    Function function;
    Constant constant;
    char16_t variable = u'x';
};

// Longer names first: at each letter the first name that fits is taken, so
// "exp" is never e·x·p and "asin" never a·sin.
constexpr std::array<Name, 27> kNames{{
    {"arcsin", TokenKind::Function, Function::Asin, {}}, {"arccos", TokenKind::Function, Function::Acos, {}},
    {"arctan", TokenKind::Function, Function::Atan, {}}, {"floor", TokenKind::Function, Function::Floor, {}},
    {"asin", TokenKind::Function, Function::Asin, {}},   {"acos", TokenKind::Function, Function::Acos, {}},
    {"atan", TokenKind::Function, Function::Atan, {}},   {"sqrt", TokenKind::Function, Function::Sqrt, {}},
    {"cbrt", TokenKind::Function, Function::Cbrt, {}},   {"ceil", TokenKind::Function, Function::Ceil, {}},
    {"sin", TokenKind::Function, Function::Sin, {}},     {"cos", TokenKind::Function, Function::Cos, {}},
    {"tan", TokenKind::Function, Function::Tan, {}},     {"abs", TokenKind::Function, Function::Abs, {}},
    {"exp", TokenKind::Function, Function::Exp, {}},     {"log", TokenKind::Function, Function::Log, {}},
    {"ln", TokenKind::Function, Function::Ln, {}},       {"lg", TokenKind::Function, Function::Log, {}},
    {"omega", TokenKind::Variable, {}, {}, kOmega},  {"phi", TokenKind::Variable, {}, {}, kPhi},
    {"pi", TokenKind::Constant, {}, Constant::Pi},       {"e", TokenKind::Constant, {}, Constant::E},
    {"x", TokenKind::Variable, {}, {}, u'x'},
    // The variables of the explorer's other rows; only a row's vocabulary has them.
    {"theta", TokenKind::Variable, {}, {}, u'θ'}, {"y", TokenKind::Variable, {}, {}, u'y'},
    {"t", TokenKind::Variable, {}, {}, u't'},     {"r", TokenKind::Variable, {}, {}, u'r'},
}};

constexpr char16_t kTheta = 0x03B8;
constexpr char16_t kPhiSymbol = 0x03D5;  // ϕ, the other face of φ

// Only small ASCII letters count, because plainChar has already folded capitals.
bool isLetter(QChar c) { return c >= u'a' && c <= u'z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The ASCII digit a superscript stands for, or 0 when it is none.
char superscriptDigit(QChar c)
{
    // The superscripts 1, 2 and 3 lie outside the run that starts at 0x2074, so they are listed
    // one by one. The rest are consecutive, so 0x2075 gives '5'.
    switch (c.unicode()) {
    case 0x2070: return '0';
    case 0x00B9: return '1';
    case 0x00B2: return '2';
    case 0x00B3: return '3';
    default: break;
    }
    if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079) {
        return static_cast<char>('4' + (c.unicode() - 0x2074));
    }
    return 0;
}
constexpr char16_t kSuperscriptMinus = 0x207B;

char subscriptDigit(QChar c)
{
    return c.unicode() >= 0x2080 && c.unicode() <= 0x2089 ? static_cast<char>('0' + (c.unicode() - 0x2080)) : 0;
}

// Where the formula itself starts: after "y =" or "f(x) =" if the text opens
// so; a row reads its "y =" itself, since y may stand on either side there.
qsizetype formulaStart(const QString& plain, Vocabulary vocabulary)
{
    // The expressions are static, so they are compiled once. The row expression leaves "y =" to
    // the row reader. In "y = x^2", the function box starts at 3.
    static const QRegularExpression function(QStringLiteral(R"(^\s*(y|f\s*\(\s*x\s*\))\s*=)"));
    static const QRegularExpression row(QStringLiteral(R"(^\s*f\s*\(\s*x\s*\)\s*=)"));
    const QRegularExpressionMatch match = (vocabulary == Vocabulary::Function ? function : row).match(plain);
    return match.hasMatch() ? match.capturedEnd() : 0;
}

// Digits read as a double whatever the system's locale: a number too large
// to hold is refused, one too small to hold reads as 0.
std::optional<double> decimalValue(const QString& digits)
{
    bool ok = false;
    // The C locale fixes '.' as the decimal point, so "2.5" reads the same under a locale that
    // uses a comma.
    const double value = QLocale::c().toDouble(digits, &ok);
    if (!ok) {
        // A failed conversion whose value is infinite is refused. Any other failure reads as 0.
        return std::isinf(value) ? std::nullopt : std::optional<double>(0.0);
    }
    return value;
}

class Tokenizer {
public:
    // The Tokenizer keeps references to the text and the capital flags, so both must outlive run.
    // tokenizeFormula's locals do. plain has the typed length, because folding never changes
    // length.
    Tokenizer(const QString& plain, const std::vector<bool>& capitals, Vocabulary vocabulary)
        : text_(plain), capitals_(capitals), vocabulary_(vocabulary)
    {
        result_.typedLength = static_cast<int>(plain.size());
    }

    TokenizedFormula run(qsizetype start)
    {
        at_ = start;
        // The walk stops as soon as a reader sets a problem, so no token is added after the first
        // fault.
        while (at_ < text_.size() && !result_.problem) {
            step();
        }
        // The result is moved out, so run is meant to be called only once on each Tokenizer.
        return std::move(result_);
    }

private:
    void step()
    {
        const QChar c = text_[at_];
        if (isBlank(c)) {
            ++at_;
        } else if (isDigit(c) || c == u'.') {
            number();
        } else if (isLetter(c)) {
            letters();
        } else if (superscriptDigit(c) != 0 || c.unicode() == kSuperscriptMinus) {
            superscript();
        } else {
            symbol(c);
        }
    }

    // Digits with at most one point, as a token or as a logarithm's base.
    std::optional<QString> digitsAt(qsizetype start)
    {
        // Only reads the digits and never moves at_; callers advance past them. In "1.2.3", the
        // fault is the second point, with length 1.
        qsizetype end = start;
        bool point = false;
        while (end < text_.size() && (isDigit(text_[end]) || text_[end] == u'.')) {
            if (text_[end] == u'.') {
                if (point) {
                    fail(FormulaError::MalformedNumber, end, 1);
                    return std::nullopt;
                }
                point = true;
            }
            ++end;
        }
        const QString digits = text_.mid(start, end - start);
        if (digits == u".") {
            fail(FormulaError::MalformedNumber, start, 1);
            return std::nullopt;
        }
        return digits;
    }

    void number()
    {
        const qsizetype start = at_;
        const std::optional<QString> digits = digitsAt(start);
        if (!digits) {
            return;
        }
        at_ = start + digits->size();
        const std::optional<double> value = decimalValue(*digits);
        if (!value) {
            // The fault covers every digit of the number that is too large.
            return fail(FormulaError::NumberTooLarge, start, at_ - start);
        }
        FormulaToken& token = add(TokenKind::Number, start, at_ - start);
        token.value = *value;
        token.digits = *digits;
    }

    // A run of letters, split into the known names from the left. Letters
    // that make no name are reported together with a function name they are
    // glued to, so "sinh" is named whole.
    void letters()
    {
        qsizetype end = at_;
        while (end < text_.size() && isLetter(text_[end])) {
            ++end;
        }
        // The start of the last function name in this run, or -1 once a non-function name follows
        // it. It lets unknown letters be reported together with the function they are glued to.
        qsizetype lastFunctionStart = -1;
        while (at_ < end) {
            const Name* found = nullptr;
            // When a capital stands before a function name, an empty table is searched. Nothing
            // matches, so the letter falls to the parameter branch below.
            for (const Name& name : capitalBeforeName(end) ? std::span<const Name>() : std::span(kNames)) {
                const QLatin1StringView typed(name.typed);
                // Variables other than x are known only in a row. In a function box, "y" finds no
                // name and fails as UnknownName.
                const bool known =
                    name.kind != TokenKind::Variable || name.variable == u'x' || vocabulary_ == Vocabulary::Row;
                // T and R are parameters, not the variables t and r
                const bool capitalVariable = typed.size() == 1 && (name.variable == u't' || name.variable == u'r') &&
                                             capitals_[static_cast<std::size_t>(at_)];
                // Table order decides the match, so the longer spellings listed first win. For
                // example, "asin" is never read as a·sin.
                if (known && !capitalVariable && typed.size() <= end - at_ &&
                    QStringView(text_).mid(at_, typed.size()) == typed) {
                    found = &name;
                    break;
                }
            }
            // In "Asin x", the 'A' becomes the parameter A, and the next pass reads "sin".
            if (found == nullptr && vocabulary_ == Vocabulary::Row && lastFunctionStart < 0) {
                // A single letter of a row is a parameter; one glued to a function name is still a fault.
                const char16_t small = text_[at_].unicode();
                const bool capital = capitals_[static_cast<std::size_t>(at_)];
                // Restores the capital, so A and a stay two different parameters.
                add(TokenKind::Variable, at_, 1).variable =
                    capital ? static_cast<char16_t>(small - u'a' + u'A') : small;
                ++at_;
                continue;
            }
            if (found == nullptr) {
                // In "sinh", "sin" is matched at 0, then 'h' matches nothing, so the fault covers
                // positions 0 to 4. The same happens in a row, because lastFunctionStart is set.
                const qsizetype from = lastFunctionStart >= 0 ? lastFunctionStart : at_;
                return fail(FormulaError::UnknownName, from, end - from);
            }
            const qsizetype length = QLatin1StringView(found->typed).size();
            FormulaToken& token = add(found->kind, at_, length);
            token.function = found->function;
            token.constant = found->constant;
            token.variable = found->variable;
            lastFunctionStart = found->kind == TokenKind::Function ? at_ : -1;
            at_ += length;
            // Every log starts with base 10. A base can follow only when "log" ends the letter
            // run, since digits, '_' and subscripts are not letters. logBase returns false only
            // after a fault has been set.
            if (found->kind == TokenKind::Function && found->function == Function::Log) {
                token.value = 10.0;
                token.digits = QStringLiteral("10");
                const bool spelledLog = length == 3;  // "log" may carry a base, "lg" not
                if (at_ == end && spelledLog && !logBase(token)) {
                    return;
                }
            }
        }
    }

    // "Asin x" in a row is A·sin x, as a textbook writes A sin(ωx + φ): a
    // capital before a function name typed in small letters is a parameter.
    bool capitalBeforeName(qsizetype end) const
    {
        // Applies only in a row, to a capital followed by a small letter in the same run where a
        // function name begins. Two capitals, as in "AB", never qualify.
        const qsizetype next = at_ + 1;
        if (vocabulary_ != Vocabulary::Row || !capitals_[static_cast<std::size_t>(at_)] || next >= end ||
            capitals_[static_cast<std::size_t>(next)]) {
            return false;
        }
        return std::any_of(kNames.begin(), kNames.end(), [&](const Name& name) {
            const QLatin1StringView typed(name.typed);
            return name.kind == TokenKind::Function && typed.size() <= end - next &&
                   QStringView(text_).mid(next, typed.size()) == typed;
        });
    }

    // The base glued to "log": log2, log_2, log₂. Without one, log is base 10.
    bool logBase(FormulaToken& log)
    {
        QString digits;
        qsizetype after = at_;
        if (after < text_.size() && (isDigit(text_[after]) || text_[after] == u'.')) {
            const std::optional<QString> typed = digitsAt(after);
            if (!typed) {
                return false;
            }
            digits = *typed;
            after += digits.size();
        } else if (after < text_.size() && text_[after] == u'_') {
            const std::optional<qsizetype> end = underscoreBase(after, digits);
            if (!end) {
                // digitsAt may already have reported a malformed number. Otherwise the underscore
                // itself is reported, as in "log_x" or "log_(2".
                if (!result_.problem) {
                    fail(FormulaError::MisplacedSymbol, after, 1);
                }
                return false;
            }
            after = *end;
        } else {
            while (after < text_.size() && subscriptDigit(text_[after]) != 0) {
                digits += QChar::fromLatin1(subscriptDigit(text_[after]));
                ++after;
            }
        }
        if (digits.isEmpty()) {
            // Without a base, the token keeps base 10 and its length of three.
            return true;
        }
        const std::optional<double> base = decimalValue(digits);
        if (!base) {
            // The fault spans from just after "log" to the end of the base.
            fail(FormulaError::NumberTooLarge, at_, after - at_);
            return false;
        }
        log.value = *base;
        log.digits = digits;
        // The log token grows to cover its base, so "log_2" is one token at position 0 with length
        // 5.
        log.length = static_cast<int>(after - log.position);
        at_ = after;
        return true;
    }

    // The base after "log_": digits, or digits in ( ) or { } as log_(2) and
    // log_{2} are written; the end of the base, or nothing when there is none.
    std::optional<qsizetype> underscoreBase(qsizetype underscore, QString& digits)
    {
        qsizetype at = underscore + 1;
        QChar closing;
        if (at < text_.size() && (text_[at] == u'(' || text_[at] == u'{')) {
            // The closing bracket must match the opener, so "log_(2}" has no base.
            closing = text_[at] == u'(' ? QChar(u')') : QChar(u'}');
            ++at;
        }
        if (at >= text_.size() || !(isDigit(text_[at]) || text_[at] == u'.')) {
            return std::nullopt;
        }
        const std::optional<QString> typed = digitsAt(at);
        if (!typed) {
            return std::nullopt;
        }
        digits = *typed;
        at += typed->size();
        if (!closing.isNull()) {
            if (at >= text_.size() || text_[at] != closing) {
                return std::nullopt;
            }
            ++at;
        }
        return at;
    }

    // ² becomes an exponent 2 and ⁻¹ an exponent -1.
    void superscript()
    {
        const qsizetype start = at_;
        const bool negative = text_[at_].unicode() == kSuperscriptMinus;
        if (negative) {
            ++at_;
        }
        QString digits;
        while (at_ < text_.size() && superscriptDigit(text_[at_]) != 0) {
            digits += QChar::fromLatin1(superscriptDigit(text_[at_]));
            ++at_;
        }
        if (digits.isEmpty()) {
            // A lone superscript minus with no digits after it is reported as misplaced.
            return fail(FormulaError::MisplacedSymbol, start, 1);
        }
        const std::optional<double> value = decimalValue(digits);
        if (!value) {
            return fail(FormulaError::NumberTooLarge, start, at_ - start);
        }
        FormulaToken& token = add(TokenKind::Power, start, at_ - start);
        // For "x⁻¹", the Power token gets value -1, digits "-1" and length 2.
        token.value = negative ? -*value : *value;
        token.digits = negative ? QStringLiteral("-") + digits : digits;
    }

    void symbol(QChar c)
    {
        // Characters outside ASCII become 0 and fall through to special.
        const char ascii = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : 0;
        switch (ascii) {
        case '+': case '-': case '*': case '/': case '^':
            add(TokenKind::Operator, at_, 1).symbol = ascii;
            break;
        case '(': case '[': case '{':
            add(TokenKind::Open, at_, 1).symbol = ascii;
            break;
        case ')': case ']': case '}':
            add(TokenKind::Close, at_, 1).symbol = ascii;
            break;
        case '|':
            add(TokenKind::Bar, at_, 1);
            break;
        case '=': case '<': case '>': case ',':
            if (vocabulary_ == Vocabulary::Row) {
                return rowSymbol(ascii);
            }
            // Outside a row, '=' ends as MisplacedSymbol, while '<', '>' and ',' end as
            // UnknownCharacter.
            return special(c, ascii);
        default:
            return special(c, ascii);
        }
        // Only the cases that break reach this line. Branches that return either move at_
        // themselves or set a fault.
        ++at_;
    }

    // = < > <= >= and the comma of a row.
    void rowSymbol(char ascii)
    {
        if (ascii == ',') {
            add(TokenKind::Comma, at_, 1);
            ++at_;
            return;
        }
        // '=' never joins a following character, so "==" gives two Equal tokens, while "<=" gives
        // one LessEqual token of length 2.
        const bool orEqual = ascii != '=' && at_ + 1 < text_.size() && text_[at_ + 1] == u'=';
        Relation relation = Relation::Equal;
        if (ascii == '<') {
            relation = orEqual ? Relation::LessEqual : Relation::Less;
        } else if (ascii == '>') {
            relation = orEqual ? Relation::GreaterEqual : Relation::Greater;
        }
        const qsizetype length = orEqual ? 2 : 1;
        add(TokenKind::Relation, at_, length).relation = relation;
        at_ += length;
    }

    void special(QChar c, char ascii)
    {
        switch (c.unicode()) {
        case 0x221A: add(TokenKind::Function, at_, 1).function = Function::Sqrt; break;  // √
        case 0x221B: add(TokenKind::Function, at_, 1).function = Function::Cbrt; break;  // ∛
        case 0x03C0: add(TokenKind::Constant, at_, 1).constant = Constant::Pi; break;     // π
        case kTheta: case kOmega: case kPhi: case kPhiSymbol:
            if (vocabulary_ != Vocabulary::Row) {
                return fail(FormulaError::UnknownCharacter, at_, 1);
            }
            // ϕ is stored as kPhi, so both ways of writing phi name the same parameter.
            add(TokenKind::Variable, at_, 1).variable = c.unicode() == kPhiSymbol ? kPhi : c.unicode();
            break;
        case 0x2264: case 0x2266:  // ≤ ≦
        case 0x2265: case 0x2267:  // ≥ ≧
            if (vocabulary_ != Vocabulary::Row) {
                return fail(FormulaError::UnknownCharacter, at_, 1);
            }
            add(TokenKind::Relation, at_, 1).relation =
                c.unicode() == 0x2264 || c.unicode() == 0x2266 ? Relation::LessEqual : Relation::GreaterEqual;
            break;
        case 0x2026: {  // …… of a Chinese keyboard's Shift+6 stands for ^
            const qsizetype length = at_ + 1 < text_.size() && text_[at_ + 1].unicode() == 0x2026 ? 2 : 1;
            add(TokenKind::Operator, at_, length).symbol = '^';
            at_ += length;
            return;
        }
        default: {
            // A surrogate pair is reported as one character of length 2, so the mark covers the
            // whole symbol.
            const qsizetype length = c.isHighSurrogate() && at_ + 1 < text_.size() && text_[at_ + 1].isLowSurrogate() ? 2 : 1;
            return fail(ascii == '=' ? FormulaError::MisplacedSymbol : FormulaError::UnknownCharacter, at_, length);
        }
        }
        ++at_;
    }

    // The returned reference points into the token vector and holds only until the next add.
    // Callers therefore set the fields at once.
    FormulaToken& add(TokenKind kind, qsizetype position, qsizetype length)
    {
        FormulaToken token;
        token.kind = kind;
        token.position = static_cast<int>(position);
        token.length = static_cast<int>(length);
        result_.tokens.push_back(token);
        return result_.tokens.back();
    }

    void fail(FormulaError error, qsizetype position, qsizetype length)
    {
        // A later fail would overwrite the first problem, which is why logBase checks for an
        // existing problem before failing.
        result_.problem = FormulaProblem{error, static_cast<int>(position), static_cast<int>(length)};
    }

    const QString& text_;
    const std::vector<bool>& capitals_;  // letters typed as capitals, which stay parameters of their own
    Vocabulary vocabulary_;
    qsizetype at_ = 0;
    TokenizedFormula result_;
};

}  // namespace

TokenizedFormula tokenizeFormula(const QString& typed, Vocabulary vocabulary)
{
    // Over-long text gets no tokens. The problem is placed at kMaxFormulaLength with length 1.
    if (typed.size() > kMaxFormulaLength) {
        TokenizedFormula refused;
        refused.typedLength = static_cast<int>(typed.size());
        refused.problem = FormulaProblem{FormulaError::TooLong, kMaxFormulaLength, 1};
        return refused;
    }
    QString plain = typed;
    std::vector<bool> capitals(static_cast<std::size_t>(typed.size()));
    for (qsizetype i = 0; i < plain.size(); ++i) {
        bool capital = false;
        plain[i] = plainChar(plain[i], &capital);
        capitals[static_cast<std::size_t>(i)] = capital;
    }
    // Positions in plain match positions in typed, so every token and fault points into the
    // student's own text.
    return Tokenizer(plain, capitals, vocabulary).run(formulaStart(plain, vocabulary));
}

}  // namespace molan::formula
