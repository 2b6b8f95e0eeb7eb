/*
 * Turns typed text into muparser-spelled tokens. tokenizeFormula refuses over-long text, folds
 * each character through plainChar into a copy of the same length (one QChar for one QChar), skips
 * a leading "y =" or "f(x) =", and hands the rest to Tokenizer. Because the copy has the same
 * length, every index into it is also an index into the typed text. Tokenizer moves at_ forward:
 * step picks number, letters, superscript or symbol by the current character. Each of these either
 * appends tokens through add or records a problem through fail. run stops at the first problem, so
 * the token list ends just before the fault.
 */
#include "FormulaTokens.h"

#include "base/FullWidth.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace molan::grapher {
namespace {

// One character as the tokenizer sees it: full-width forms, the typographic
// signs and capitals folded to plain ASCII; anything else unchanged.
QChar plainChar(QChar typed)
{
    // asciiTwin runs first, then the full-width block is shifted down: full-width 'Ａ' (0xFF21)
    // minus 0xFEE0 gives 0x41 'A'.
    char16_t code = asciiTwin(typed).unicode();
    if (code >= 0xFF01 && code <= 0xFF5E) {
        code = static_cast<char16_t>(code - 0xFEE0);  // the full-width ASCII block
    }
    switch (code) {
    case 0x3000: return QChar(u' ');                         // ideographic space
    case 0x2212: case 0x2013: return QChar(u'-');            // minus sign, en dash
    case 0x00D7: case 0x00B7: case 0x22C5: case 0x2219: return QChar(u'*');
    case 0x00F7: return QChar(u'/');
    default: break;
    }
    // Capitals are folded after the full-width shift, so full-width capitals also end up small.
    if (code >= u'A' && code <= u'Z') {
        code = static_cast<char16_t>(code - u'A' + u'a');
    }
    return QChar(code);
}

// typed is matched against the folded text; spelling is what the token carries for muparser.
struct Name {
    const char* typed;
    const char* spelling;
    TokenKind kind;
};

// Longer names first: at each letter the longest name that fits is taken, so
// "exp" is never e·x·p and "asin" never a·sin.
constexpr std::array<Name, 17> kNames{{
    {"arcsin", "asin", TokenKind::Function}, {"arccos", "acos", TokenKind::Function},
    {"arctan", "atan", TokenKind::Function}, {"asin", "asin", TokenKind::Function},
    {"acos", "acos", TokenKind::Function},   {"atan", "atan", TokenKind::Function},
    {"sqrt", "sqrt", TokenKind::Function},   {"sin", "sin", TokenKind::Function},
    {"cos", "cos", TokenKind::Function},     {"tan", "tan", TokenKind::Function},
    {"abs", "abs", TokenKind::Function},     {"exp", "exp", TokenKind::Function},
    {"log", "log", TokenKind::Function},     {"ln", "ln", TokenKind::Function},
    {"pi", "_pi", TokenKind::Constant},      {"e", "_e", TokenKind::Constant},
    {"x", "x", TokenKind::Variable},
}};

// Only a to z, because capitals are already folded; π and √ are handled as symbols instead.
bool isLetter(QChar c) { return c >= u'a' && c <= u'z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The ASCII digit a superscript stands for, or 0 when it is none.
char superscriptDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070: return '0';
    case 0x00B9: return '1';
    case 0x00B2: return '2';
    case 0x00B3: return '3';
    default: break;
    }
    // ⁴ to ⁹ are contiguous, so ⁷ (0x2077) gives '4' + 3 = '7'; ⁰ ¹ ² ³ lie elsewhere and are
    // listed one by one.
    if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079) {
        return static_cast<char>('4' + (c.unicode() - 0x2074));
    }
    return 0;
}
// The superscript minus only opens a power; on its own it is refused in superscript().
constexpr char16_t kSuperscriptMinus = 0x207B;

// Where the formula itself starts: after "y =" or "f(x) =" if the text opens so.
qsizetype formulaStart(const QString& plain)
{
    // Matched on the folded text, so "Ｙ＝" or "F(X)=" also count; for "f(x)=x" tokenizing starts at
    // 5.
    static const QRegularExpression prefix(QStringLiteral(R"(^\s*(y|f\s*\(\s*x\s*\))\s*=)"));
    const QRegularExpressionMatch match = prefix.match(plain);
    return match.hasMatch() ? match.capturedEnd() : 0;
}

class Tokenizer {
public:
    // text_ is a reference, so the string must outlive the Tokenizer. typedLength counts the whole
    // text, including any skipped prefix.
    explicit Tokenizer(const QString& plain) : text_(plain) { result_.typedLength = static_cast<int>(plain.size()); }

    TokenizedFormula run(qsizetype start)
    {
        at_ = start;
        while (at_ < text_.size() && !result_.problem) {
            step();
        }
        // Moving result_ out leaves the Tokenizer empty, so run is meant for a single call.
        return std::move(result_);
    }

private:
    void step()
    {
        const QChar c = text_[at_];
        if (c == u' ' || c == u'\t') {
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

    // A run of digits and points, kept as typed: "1.2.3" fails at the second point (position 3,
    // length 1), and a lone "." fails. Digits too many for a finite double are refused as
    // NumberTooLarge.
    void number()
    {
        const qsizetype start = at_;
        bool point = false;
        while (at_ < text_.size() && (isDigit(text_[at_]) || text_[at_] == u'.')) {
            if (text_[at_] == u'.') {
                if (point) {
                    return fail(FormulaError::MalformedNumber, at_, 1);
                }
                point = true;
            }
            ++at_;
        }
        const QString digits = text_.mid(start, at_ - start);
        if (digits == u".") {
            return fail(FormulaError::MalformedNumber, start, 1);
        }
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            return fail(FormulaError::NumberTooLarge, start, at_ - start);
        }
        add(TokenKind::Number, start, digits.toStdString());
    }

    // A run of letters, split into the longest known names from the left.
    void letters()
    {
        // The run ends at the first non-letter, so "sin2" is split as sin | 2.
        qsizetype end = at_;
        while (end < text_.size() && isLetter(text_[end])) {
            ++end;
        }
        while (at_ < end) {
            const Name* found = nullptr;
            // The first entry that fits wins, so the order of kNames is what makes the longest
            // match win. "xexp" gives x, then exp rather than e.
            for (const Name& name : kNames) {
                const QLatin1StringView typed(name.typed);
                if (typed.size() <= end - at_ && QStringView(text_).mid(at_, typed.size()) == typed) {
                    found = &name;
                    break;
                }
            }
            if (found == nullptr) {
                // The error covers the rest of the run from the current letter: "xsec" fails at 1
                // with length 3.
                return fail(FormulaError::UnknownName, at_, end - at_);
            }
            add(found->kind, at_, found->spelling);
            at_ += QLatin1StringView(found->typed).size();
        }
    }

    // ² becomes ^2 and ⁻¹ becomes ^(-1).
    void superscript()
    {
        const qsizetype start = at_;
        const bool negative = text_[at_].unicode() == kSuperscriptMinus;
        if (negative) {
            ++at_;
        }
        std::string digits;
        while (at_ < text_.size() && superscriptDigit(text_[at_]) != 0) {
            digits += superscriptDigit(text_[at_]);
            ++at_;
        }
        if (digits.empty()) {
            return fail(FormulaError::MisplacedSymbol, start, 1);
        }
        add(TokenKind::Power, start, negative ? "^(-" + digits + ")" : "^" + digits);
    }

    void symbol(QChar c)
    {
        // Non-ASCII characters become 0, so they reach the default branch, where √ and π are
        // picked out.
        const char ascii = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : 0;
        switch (ascii) {
        case '+': case '-': case '*': case '/': case '^':
            add(TokenKind::Operator, at_, std::string(1, ascii));
            break;
        case '(': case '[': case '{':
            add(TokenKind::Open, at_, std::string(1, ascii));
            break;
        case ')': case ']': case '}':
            add(TokenKind::Close, at_, std::string(1, ascii));
            break;
        case '|':
            add(TokenKind::Bar, at_, "|");
            break;
        default:
            if (c.unicode() == 0x221A) {  // √
                add(TokenKind::Function, at_, "sqrt");
            } else if (c.unicode() == 0x03C0) {  // π
                add(TokenKind::Constant, at_, "_pi");
            } else {
                // An '=' reaching this point (the prefix is already skipped) is MisplacedSymbol;
                // any other character is UnknownCharacter.
                return fail(ascii == '=' ? FormulaError::MisplacedSymbol : FormulaError::UnknownCharacter, at_, 1);
            }
        }
        ++at_;
    }

    void add(TokenKind kind, qsizetype position, std::string spelling)
    {
        result_.tokens.push_back({kind, static_cast<int>(position), std::move(spelling)});
    }

    void fail(FormulaError error, qsizetype position, qsizetype length)
    {
        result_.problem = FormulaProblem{error, static_cast<int>(position), static_cast<int>(length)};
    }

    const QString& text_;
    qsizetype at_ = 0;
    TokenizedFormula result_;
};

}  // namespace

TokenizedFormula tokenizeFormula(const QString& typed)
{
    // Checked on the typed text before folding. The problem points at index kMaxFormulaLength with
    // length 1, and no tokens are produced.
    if (typed.size() > kMaxFormulaLength) {
        TokenizedFormula refused;
        refused.typedLength = static_cast<int>(typed.size());
        refused.problem = FormulaProblem{FormulaError::TooLong, kMaxFormulaLength, 1};
        return refused;
    }
    QString plain = typed;
    for (QChar& c : plain) {
        c = plainChar(c);
    }
    return Tokenizer(plain).run(formulaStart(plain));
}

}  // namespace molan::grapher
